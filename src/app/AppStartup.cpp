// Start-up: from the application's Open event to the sentence window.
#include "app/App.h"

#include "app/ShellTexts.h"
#include "app/UiServices.h"
#include "sentence_window/SentenceWindow.h"

void App::Event_Open()
{
    // The preferences compare their stored version with this record, so it
    // comes first.
    pVersionInfo = std::make_unique<VersionInfo>();
    pPrefs = ReadPrefs();
    if (!pPrefs)
        pPrefs = std::make_unique<PreferencesClass>();
    // The chooser stores the chosen country's database name in pPrefs, so
    // handleStartUp opens that one.
    if (pFirstLaunchNewVersion)
        ShowFirstLaunchChooser();
    handleStartUp();
}

void App::ShowFirstLaunchChooser()
{
    ui().showFirstLaunchChooser();
}

void App::handleStartUp()
{
    pIsStartingUp = true;
    // The sentence window's controls are built while the database connects;
    // its lists are filled once the database is there.
    if (OpenSentenceDBwithName(pPrefs ? pPrefs->GetSentencesDBName() : QString(), [] { SentenceWindow::build(); })) {
        SentenceWindow::instance()->Show();
        m_started = true;
    } else {
        // Without a database there is nothing to show: the window the
        // teacher never saw goes again.
        SentenceWindow::discardUnopened();
        ShowOKDialog(ShellTexts::DatabaseNotFoundHeader, ShellTexts::DatabaseNotFoundText, QString());
        DoQuit();
    }
    pIsStartingUp = false;
}
