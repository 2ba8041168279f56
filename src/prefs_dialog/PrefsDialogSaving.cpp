// "Sichern": the dialog's values become the preferences, the sentence window
// follows them at once, and a new database file or Du form is opened.
#include "prefs_dialog/PrefsDialog.h"

#include "app/App.h"
#include "sentence_window/SentenceWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace {

void reloadSentenceWindow(SentenceWindow &window, const PreferencesClass &prefs)
{
    if (window.getContent(prefs.GetLastClass()))
        window.updateSentence2Number();
}

} // namespace

void PrefsDialog::SaveButton_Action()
{
    SaveSettings();
}

bool PrefsDialog::SaveSettings()
{
    bool databaseOpened = true;
    if (App::instance() && App().pPrefs) {
        class App &app = App();
        PreferencesClass &prefs = *app.pPrefs;
        copyControlsIntoPreferences();
        // A file that cannot be written has been said; the values still hold
        // for this run, and a second attempt would only say it again.
        const bool prefsSaved = app.SavePrefs(prefs);

        SentenceWindow *sentenceWindow = SentenceWindow::instance();
        sentenceWindow->UpdateListFont();
        sentenceWindow->ShowTargetProcessName();
        prefs.SetLinkLocked(true);
        app.SetLinkLock(sentenceWindow->LockBevelButton(), prefs.GetLinkLocked());

        const bool duChanged = prefs.GetUseDu() != m_useDuCheckBox->isChecked();
        if (duChanged) {
            prefs.SetUseDu(m_useDuCheckBox->isChecked());
            if (prefsSaved)
                app.SavePrefs(prefs);
        }
        if (pDBChanged || duChanged) {
            databaseOpened = reopenDatabase();
            // A refused file leaves the database in use, which still has to
            // show the lists in the Du form now chosen.
            if (databaseOpened || duChanged)
                reloadSentenceWindow(*sentenceWindow, prefs);
        }
    }
    close();
    return databaseOpened;
}

void PrefsDialog::copyControlsIntoPreferences()
{
    PreferencesClass &prefs = *App().pPrefs;
    if (m_customTransferRadioButton->isChecked())
        prefs.SetConnectionType(PreferencesClass::ConnectCustom);
    else if (m_genericTransferRadioButton->isChecked())
        prefs.SetConnectionType(PreferencesClass::ConnectGeneric);
    prefs.SetListFontName(m_fontPopupMenu->currentText());
    prefs.SetListFontSize(qint64(m_fSizePopupMenu->currentText().toDouble()));
    prefs.SetTargetProcessCreator(pProcCreator);
    prefs.SetTargetProcessname(pProcName);
    prefs.SetSentencesDBName(pSentencesDBName);
}

bool PrefsDialog::reopenDatabase()
{
    class App &app = App();
    // The database in use stays open until the new one has opened: when it
    // does not, the opening has said why, and the program goes on with the
    // working database under its stored name.
    const std::shared_ptr<SentenceDatabase> previous = app.pSentenceDB;
    if (!app.OpenSentenceDBwithName(app.pPrefs->pSentencesDBName))
        return false;
    if (previous && previous != app.pSentenceDB) {
        previous->Commit();
        previous->Close();
    }
    hide();
    return true;
}
