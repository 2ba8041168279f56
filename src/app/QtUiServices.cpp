#include "app/QtUiServices.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MessageDialog.h"
#include "app/OKDialog.h"
#include "app/ShellTexts.h"
#include "prefs_dialog/FirstLaunchChooser.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QUrl>

namespace {

// The visible window in front, over which sheets and file dialogs appear.
QWidget *frontWindow()
{
    if (!App::instance())
        return nullptr;
    QWidget *front = App().Window(0);
    return front && front->isVisible() ? front : nullptr;
}

// Qt's file model writes dates and sizes in the desktop's locale ("4 May 2026"
// on a desktop set to English or to none), not in the program's: the dialog
// shows them in the program's German instead.
class ProgramLocaleFiles : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        // The columns of QFileSystemModel: name, size, type, date modified.
        if (index.column() == 1 && !files->isDir(file))
            return QLocale().formattedDataSize(files->size(file));
        if (index.column() == 3)
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

QString chooseFile(const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    const std::unique_ptr<QFileDialog> dialog = QtUiServices::newFileDialog(request, mode);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().constFirst();
}

} // namespace

std::unique_ptr<QFileDialog> QtUiServices::newFileDialog(const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    auto dialog = std::make_unique<QFileDialog>(frontWindow(), request.title, request.initialFolder,
                                                FileTypes::nameFilterFor(request.typeName));
    // Qt's own dialog: it takes the prompt, and it looks the same on every
    // desktop.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setProxyModel(new ProgramLocaleFiles(dialog.get()));
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // A name typed without extension gets the type's, so that the file is
    // found again by the dialogs that offer only that type.
    const QString extension = FileTypes::extensionFor(request.typeName);
    if (mode == QFileDialog::AcceptSave && !extension.isEmpty())
        dialog->setDefaultSuffix(extension.mid(1));
    if (!request.suggestedName.isEmpty())
        dialog->selectFile(request.suggestedName);
    if (!request.prompt.isEmpty()) {
        if (auto *grid = qobject_cast<QGridLayout *>(dialog->layout())) {
            auto *prompt = new QLabel(request.prompt, dialog.get());
            prompt->setWordWrap(true);
            grid->addWidget(prompt, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    return dialog;
}

void QtUiServices::msgBox(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, ShellTexts::DialogTitle, text, QMessageBox::Ok, frontWindow());
    box.exec();
}

void QtUiServices::showOKDialog(const QString &header, const QString &text, const QString &caption)
{
    OKDialog dialog;
    dialog.InitOKDialog(header, text, caption);
    dialog.exec();
}

void QtUiServices::showOKSheetDialog(const QString &header, const QString &text, const QString &caption)
{
    QWidget *front = frontWindow();
    OKSheetDialog sheet(header, text, caption, front);
    sheet.setWindowModality(front ? Qt::WindowModal : Qt::ApplicationModal);
    sheet.exec();
}

int QtUiServices::showMessageDialog(const MessageDialogRequest &request)
{
    MessageDialog dialog(request, request.window);
    dialog.setWindowModality(request.window ? Qt::WindowModal : Qt::ApplicationModal);
    dialog.exec();
    return dialog.answer();
}

QString QtUiServices::chooseOpenFile(const FileDialogRequest &request)
{
    return chooseFile(request, QFileDialog::AcceptOpen);
}

QString QtUiServices::chooseSaveFile(const FileDialogRequest &request)
{
    return chooseFile(request, QFileDialog::AcceptSave);
}

void QtUiServices::showModal(QDialog &dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.exec();
}

void QtUiServices::beep()
{
    QApplication::beep();
}

void QtUiServices::openUrl(const QString &url)
{
    QDesktopServices::openUrl(QUrl(url));
}

void QtUiServices::showFirstLaunchChooser()
{
    FirstLaunchChooser chooser;
    chooser.exec();
}

bool QtUiServices::showPrintDialog(QPrinter &printer)
{
    QPrintDialog dialog(&printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}
