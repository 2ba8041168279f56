// Draws the criteria list of a conduct-grade window on a phrasing database
// (the sample catalogue) into pictures for looking at: light, light with the
// window inactive, and dark, each without and with the keyboard focus in the
// list, which then shows its focus ring and marks its current row. What the
// list must show is asserted by the painting tests; these pictures are for
// the eye.
//
//   build/tools/criteria-pictures <database> <folder>
//
// Run with QT_SCALE_FACTOR=2 for the pictures at twice the pixel ratio.
#include "app/App.h"
#include "app/ExtendedEditField.h"
#include "app/UiServices.h"
#include "conduct/HeadRatingWindow.h"
#include "listbox/KopfnotenListBox.h"
#include "listbox/RatingCell.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPalette>
#include <QTextStream>

#include <memory>

namespace {

// Asks nobody: a message meant for a user goes to the error output.
class QuietUiServices : public UiServices {
public:
    void msgBox(const QString &text) override { say(text); }
    void showOKDialog(const QString &header, const QString &text, const QString &) override { say(header, text); }
    void showOKSheetDialog(const QString &header, const QString &text, const QString &) override { say(header, text); }
    int showMessageDialog(const MessageDialogRequest &request) override
    {
        say(request.message, request.explanation);
        return request.cancelCaption.isEmpty() ? 1 : -1;
    }
    QString chooseOpenFile(const FileDialogRequest &) override { return QString(); }
    QString chooseSaveFile(const FileDialogRequest &) override { return QString(); }
    void beep() override {}
    void openUrl(const QString &) override {}

private:
    static void say(const QString &text, const QString &more = QString())
    {
        QTextStream(stderr) << text << ' ' << more << '\n';
    }
};

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(50, 50, 50));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    return dark;
}

// Opens the first two categories, rates the criteria in turn and selects a
// few rows, so that every kind of row and cell is in the pictures.
void prepare(KopfnotenListBox &list)
{
    list.setExpanded(2, true);
    list.setExpanded(1, true);
    int rating = 0;
    for (qint64 row = 0; row < list.ListCount(); ++row)
        if (auto cell = std::dynamic_pointer_cast<RatingCell>(list.cellObject(row, KopfnotenListBox::RatingColumn)))
            cell->setRating(rating++ % 6);
    list.setSelected(2, true);
    list.setSelected(4, true);
    list.setSelected(0, true);
}

// Makes the row current; the rows selected stay so, and no other.
void makeCurrent(KopfnotenListBox &list, qint64 row)
{
    const QList<qint64> selected = list.SelectedRows();
    list.setListIndex(row);
    list.setSelected(row, selected.contains(row));
    for (const qint64 kept : selected)
        list.setSelected(kept, true);
}

// The list with a margin of its window around it, where its focus ring shows.
bool save(KopfnotenListBox &list, const QDir &folder, const QString &name)
{
    QCoreApplication::processEvents();
    const QString file =
        folder.filePath(QStringLiteral("%1-%2x.png").arg(name, QString::number(list.devicePixelRatioF())));
    QWidget *window = list.window();
    const QRect around(list.mapTo(window, QPoint(0, 0)), list.size());
    if (window->grab(around.adjusted(-6, -6, 6, 6)).save(file))
        return true;
    QTextStream(stderr) << "cannot write " << file << '\n';
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: criteria-pictures <database> <folder>\n";
        return 2;
    }
    const QDir folder(arguments.at(2));
    QuietUiServices ui;
    class App app(ui);
    if (!app.OpenSentenceDBwithName(QFileInfo(arguments.at(1)).absoluteFilePath())) {
        QTextStream(stderr) << "cannot open " << arguments.at(1) << '\n';
        return 1;
    }

    auto *window = new HeadRatingWindow;
    window->resize(640, 560);
    window->Show();
    window->initListBox();
    KopfnotenListBox &list = *window->KatListBox();
    prepare(list);

    bool written = save(list, folder, QStringLiteral("criteria-light"));
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    written = save(list, folder, QStringLiteral("criteria-light-inactive")) && written;
    QApplication::setActiveWindow(window);
    // The focus in the list, on a selected row and on one that is not.
    list.setFocus(Qt::TabFocusReason);
    makeCurrent(list, 3);
    written = save(list, folder, QStringLiteral("criteria-light-focused")) && written;
    makeCurrent(list, 2);
    written = save(list, folder, QStringLiteral("criteria-light-focused-selected")) && written;
    QApplication::setPalette(darkPalette());
    written = save(list, folder, QStringLiteral("criteria-dark-focused-selected")) && written;
    makeCurrent(list, 3);
    written = save(list, folder, QStringLiteral("criteria-dark-focused")) && written;
    window->PrenameEditField()->setFocus(Qt::TabFocusReason);
    written = save(list, folder, QStringLiteral("criteria-dark")) && written;
    delete window;
    return written ? 0 : 1;
}
