// The preferences dialog from its loading to "Sichern" or "Abbrechen": the
// stored values shown, the font and size lists, the database choice, its
// folder, the Du-form note and the hidden target-program choice.
#include "prefs_dialog/PrefsDialog.h"

#include "app/App.h"
#include "app/UiServices.h"
#include "sentence_window/SentenceWindowTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QRadioButton>
#include <QUrl>

void PrefsDialog::Event_Open()
{
    pDBChanged = false;
    if (!App::instance() || !App().pPrefs)
        return;
    const PreferencesClass &prefs = *App().pPrefs;
    m_customTransferRadioButton->setChecked(prefs.GetConnectionType() == PreferencesClass::ConnectCustom);
    m_genericTransferRadioButton->setChecked(prefs.GetConnectionType() == PreferencesClass::ConnectGeneric);
    InitFontPopUp(prefs.GetListFontName());
    InitFSizePopUp(prefs.GetListFontSize());
    pProcCreator = prefs.GetTargetProcessCreator();
    pProcName = prefs.GetTargetProcessName();
    pLinkLocked = prefs.GetLinkLocked();
    pSentencesDBName = prefs.GetSentencesDBName();
    SetSentenceDBNameField(App().GetFilenameFromPath(pSentencesDBName));
    SetSentenceDBPathField(pSentencesDBName);
    SetTargetProcNameField(pProcName);
    // The box then agrees with the stored choice, so no note comes up.
    m_useDuCheckBox->setChecked(prefs.GetUseDu());
}

void PrefsDialog::InitFontPopUp(const QString &fontName)
{
    m_fontPopupMenu->clear();
    int stored = -1;
    for (const QString &family : QFontDatabase::families()) {
        m_fontPopupMenu->addItem(family);
        if (family == fontName)
            stored = m_fontPopupMenu->count() - 1;
    }
    m_fontPopupMenu->addItem(SentenceWindowTexts::SystemFontName);
    // A font that is not installed (any more) shows as the system font.
    m_fontPopupMenu->setCurrentIndex(stored >= 0 ? stored : m_fontPopupMenu->count() - 1);
}

void PrefsDialog::InitFSizePopUp(qint64 size)
{
    int stored = 0;
    for (int row = 0; row < m_fSizePopupMenu->count(); ++row) {
        if (m_fSizePopupMenu->itemText(row).toLongLong() == size)
            stored = row;
    }
    m_fSizePopupMenu->setCurrentIndex(stored);
}

void PrefsDialog::SetTargetProcNameField(const QString &name)
{
    m_targetProcessName->setText(name);
}

void PrefsDialog::SetSentenceDBNameField(const QString &name)
{
    m_sentencesDBNameStaticText->setText(name);
}

void PrefsDialog::SetSentenceDBPathField(const QString &path)
{
    m_sentencesDBPathStaticText->setText(path);
}

void PrefsDialog::SetSentenceDB(const QString &file)
{
    if (file.isEmpty())
        return;
    const QFileInfo info(file);
    const QString nativePath = QDir::toNativeSeparators(info.absoluteFilePath());
    SetSentenceDBNameField(info.fileName());
    SetSentenceDBPathField(nativePath);
    pSentencesDBName = nativePath;
    pDBChanged = true;
}

void PrefsDialog::SelectDBButton_Action()
{
    // The chooser takes phrasing databases only.
    SetSentenceDB(App().ChooseDB());
}

void PrefsDialog::Canvas1_MouseDown()
{
    const QString path = m_sentencesDBPathStaticText->text();
    if (path.isEmpty())
        return;
    // A bare file name is the database start-up found in the working folder
    // or among the databases that come with the program.
    const QString found = App().FindSentenceDB(path);
    const QString folder = QFileInfo(found.isEmpty() ? path : found).absolutePath();
    if (QFileInfo(folder).isDir())
        App().ui().openUrl(QUrl::fromLocalFile(folder).toString());
}

void PrefsDialog::UseDuCheckBox_Action()
{
    if (m_useDuCheckBox->isChecked() && App().pPrefs && !App().pPrefs->GetUseDu())
        App().ShowOKSheetDialog(PrefsDialogTexts::DuNoteTitle, PrefsDialogTexts::DuNoteText,
                                PrefsDialogTexts::DuNoteCaption);
}

void PrefsDialog::SelectTargetButton_Action()
{
    if (!App().SelectTargetApp() || !App().pPrefs)
        return;
    pProcCreator = App().pPrefs->GetTargetProcessCreator();
    pProcName = App().pPrefs->GetTargetProcessName();
    SetTargetProcNameField(pProcName);
    pLinkLocked = true;
}
