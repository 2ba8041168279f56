#include "prefs_dialog/PrefsDialog.h"

#include "app/App.h"
#include "sentence_window/SentenceWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

QPointer<PrefsDialog> PrefsDialog::s_instance;

PrefsDialog *PrefsDialog::instance()
{
    if (!s_instance)
        s_instance = new PrefsDialog;
    return s_instance;
}

PrefsDialog *PrefsDialog::existing()
{
    return s_instance;
}

PrefsDialog::PrefsDialog()
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("PrefsDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(PrefsDialogTexts::Title);
    setFixedSize(465, 526);

    m_sentencesDBNameStaticText = new QLabel(this);
    m_sentencesDBNameStaticText->setObjectName(QStringLiteral("SentencesDBNameStaticText"));
    m_sentencesDBNameStaticText->setGeometry(100, 40, 244, 22);
    m_sentencesDBPathStaticText = new QLabel(this);
    m_sentencesDBPathStaticText->setObjectName(QStringLiteral("SentencesDBPathStaticText"));
    m_sentencesDBPathStaticText->setGeometry(56, 70, 377, 14);
    m_sentencesDBPathStaticText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Event_Open();
    if (App::instance())
        App().RegisterWindow(this);
}

PrefsDialog::~PrefsDialog() = default;

void PrefsDialog::Event_Open()
{
    pDBChanged = false;
    if (!App::instance() || !App().pPrefs)
        return;
    const PreferencesClass &prefs = *App().pPrefs;
    pProcCreator = prefs.GetTargetProcessCreator();
    pProcName = prefs.GetTargetProcessName();
    pLinkLocked = prefs.GetLinkLocked();
    pSentencesDBName = prefs.GetSentencesDBName();
    SetSentenceDBNameField(App().GetFilenameFromPath(pSentencesDBName));
    SetSentenceDBPathField(pSentencesDBName);
}

void PrefsDialog::Show()
{
    show();
    raise();
    activateWindow();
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
    SetSentenceDBNameField(info.fileName());
    SetSentenceDBPathField(QDir::toNativeSeparators(info.absoluteFilePath()));
    pSentencesDBName = QDir::toNativeSeparators(info.absoluteFilePath());
    pDBChanged = true;
}

void PrefsDialog::SaveSettings()
{
    if (App::instance() && App().pPrefs) {
        class App &app = App();
        PreferencesClass &prefs = *app.pPrefs;
        prefs.SetTargetProcessCreator(pProcCreator);
        prefs.SetTargetProcessname(pProcName);
        prefs.SetSentencesDBName(pSentencesDBName);
        app.SavePrefs(prefs);
        SentenceWindow *sentenceWindow = SentenceWindow::instance();
        sentenceWindow->ShowTargetProcessName();
        app.SetLinkLock(sentenceWindow->LockBevelButton(), prefs.GetLinkLocked());
        if (pDBChanged) {
            if (app.pSentenceDB) {
                app.pSentenceDB->Commit();
                app.pSentenceDB->Close();
            }
            if (app.OpenSentenceDBwithName(prefs.GetSentencesDBName()))
                hide();
            // Whatever the window showed came from the connection just closed.
            sentenceWindow->getContent(prefs.GetLastClass());
        }
    }
    close();
}
