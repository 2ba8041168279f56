#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class QLabel;

namespace PrefsDialogTexts {
inline const QString Title = QStringLiteral("Voreinstellungen");
} // namespace PrefsDialogTexts

// The preferences dialog. It exists at most once: the accessor builds it
// when there is none, loading the current preferences into it, and closing
// it ends it, so the next request loads the preferences afresh.
//
// So far it carries what the application's commands need: taking a database
// file and applying it (a database document handed to the program).
class PrefsDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog, built (and loaded) when there is none.
    static PrefsDialog *instance();
    // The dialog if one exists, without building one.
    static PrefsDialog *existing();

    // Makes the dialog visible and brings it to the front.
    void Show();
    // Shows the file's name and path and takes it as the dialog's database;
    // does nothing for an empty path.
    void SetSentenceDB(const QString &file);
    // Writes the dialog's values into the preferences and saves them, brings
    // the sentence window's status line and lock button up to date, opens the
    // dialog's database when it was changed, and closes the dialog.
    void SaveSettings();

    QLabel *SentencesDBNameStaticText() const { return m_sentencesDBNameStaticText; }
    QLabel *SentencesDBPathStaticText() const { return m_sentencesDBPathStaticText; }

    // Values the dialog works on until they are saved.
    QString pProcCreator;
    QString pProcName;
    bool pLinkLocked = false;
    QString pSentencesDBName;
    bool pDBChanged = false;

private:
    PrefsDialog();
    ~PrefsDialog() override;

    void Event_Open();
    void SetSentenceDBNameField(const QString &name);
    void SetSentenceDBPathField(const QString &path);

    QLabel *m_sentencesDBNameStaticText = nullptr;
    QLabel *m_sentencesDBPathStaticText = nullptr;
    static QPointer<PrefsDialog> s_instance;
};
