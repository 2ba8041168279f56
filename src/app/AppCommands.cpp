// The application's menu commands, its share of the menu enabling, and the
// documents handed to the program.
#include "app/App.h"

#include "app/AboutDialog.h"
#include "app/CommandTexts.h"
#include "app/FileTypes.h"
#include "app/Menu.h"
#include "app/UiServices.h"
#include "conduct/HeadRatingWindow.h"
#include "prefs_dialog/PrefsDialog.h"
#include "sentence_window/SentenceWindow.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// A new conduct-grade window in front, reading the student of the document.
void openStudentWindow(const QString &path)
{
    auto *window = new HeadRatingWindow;
    window->f = path;
    window->openDocument(window->f);
    window->Show();
}

} // namespace

void App::_ApplicationAddMenuHandlers()
{
    class Menu &menu = Menu();
    const auto bind = [this, &menu](const char *itemName, bool (App::*handler)()) {
        menu.bind(this, QString::fromLatin1(itemName), [this, handler] { return (this->*handler)(); });
    };
    bind("AboutMenuItem", &App::_AboutMenuItem_Action);
    bind("EditPrefsMenuItem", &App::_EditPrefsMenuItem_Action);
    bind("AppleWWWSupport", &App::_AppleWWWSupport_Action);
    bind("FileImportTabText", &App::_FileImportTabText_Action);
    bind("FileQuit", &App::_FileQuit_Action);
    bind("Search4UpdatesItem", &App::_Search4UpdatesItem_Action);
    bind("kFileMenuSNew", &App::_kFileMenuSNew_Action);
    bind("kFileMenuSchueleroeffnen", &App::_kFileMenuSchueleroeffnen_Action);
    menu.bind(this, QStringLiteral("kFileMenuFormulierungshilfenoeffnen"), [this] {
        const QAction *item = Menu().item(QStringLiteral("kFileMenuFormulierungshilfenoeffnen"));
        return _kFileMenuFormulierungshilfenoeffnen_Action(item ? item->data().toInt() : 0);
    });
    bind("kFileMenuClose", &App::_kFileMenuClose_Action);
    menu.bindEnableMenuItems(this, [this] { Event_EnableMenuItems(); });
}

void App::Event_EnableMenuItems()
{
    AboutMenuItem()->setEnabled(true);
    EditPrefsMenuItem()->setEnabled(true);
    AppleWWWSupport()->setEnabled(true);
    // The import replaces the phrasing database and ends the program; it is
    // a tool of the makers, not a command for teachers.
    FileImportTabText()->setEnabled(false);
    Search4UpdatesItem()->setEnabled(true);
}

bool App::_AboutMenuItem_Action()
{
    AboutDialog *about = AboutDialog::instance();
    about->show();
    about->raise();
    about->activateWindow();
    return false;
}

bool App::_EditPrefsMenuItem_Action()
{
    PrefsDialog::instance()->Show();
    return false;
}

bool App::_AppleWWWSupport_Action()
{
    ShowSupportPage();
    return false;
}

bool App::_FileImportTabText_Action()
{
    ImportSentencesFromTabDelimFile();
    return false;
}

bool App::_FileQuit_Action()
{
    DoQuit();
    return false;
}

bool App::_Search4UpdatesItem_Action()
{
    Search4Updates();
    return false;
}

bool App::_kFileMenuSNew_Action()
{
    auto *window = new HeadRatingWindow;
    window->Show();
    window->initListBox();
    return true;
}

bool App::_kFileMenuSchueleroeffnen_Action()
{
    // With the Alt (Option) key held, older student documents and any other
    // file can be picked too.
    const bool everyFile = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
    FileDialogRequest request;
    request.typeName = everyFile ? QString() : FileTypes::ZotraSchueler2XML().Name;
    const QString chosen = ui().chooseOpenFile(request);
    if (!chosen.isEmpty())
        openStudentWindow(chosen);
    return true;
}

bool App::_kFileMenuFormulierungshilfenoeffnen_Action(int)
{
    SentenceWindow::instance()->Show();
    return true;
}

bool App::_kFileMenuClose_Action()
{
    DoCloseWindow();
    return true;
}

void App::Event_OpenDocument(const QString &path)
{
    const QString type = FileTypes::typeNameForFile(path);
    if (type == FileTypes::ZotraSchueler1XML().Name || type == FileTypes::ZotraSchueler2XML().Name) {
        openStudentWindow(path);
        return;
    }
    if (type == FileTypes::VintrelDatabase().Name || type == FileTypes::VintrelNewdatabase().Name) {
        // A file that only carries the extension must not replace the
        // working database nor its name in the preferences.
        if (!AcceptSentenceDB(path))
            return;
        // The dialog is fetched anew for each step: the same open instance,
        // or a new one if a step has closed it.
        PrefsDialog::instance()->Show();
        PrefsDialog::instance()->SetSentenceDB(path);
        // Announced only when it did open (it may have gone meanwhile).
        if (PrefsDialog::instance()->SaveSettings())
            ui().msgBox(CommandTexts::CurrentDatabase + CommandTexts::EndOfLine + QFileInfo(path).fileName());
        return;
    }
    ui().msgBox(CommandTexts::CantOpenFileOfType + type);
}
