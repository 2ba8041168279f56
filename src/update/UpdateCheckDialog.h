#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class VersionInfo;

// The answer of an update check: the running and the newest version, a
// message, a "Download" button when a free download applies, a button to the
// maker's home page and "Schließen". At most one exists; closing destroys it,
// so the next check starts from a fresh dialog. Return and Escape press
// nothing: the dialog has neither a default nor a cancel button.
class UpdateCheckDialog : public QDialog {
    Q_OBJECT
public:
    // The open dialog, or a new one.
    static UpdateCheckDialog *instance();

    // Fills the version labels, the message and the download address from the
    // versions of the feed and the running one (any may be missing), and shows
    // the download button exactly when there is an address to open.
    void SetContent(const VersionInfo *latest, const VersionInfo *updateFrom, const VersionInfo *current,
                    const QString &downloadAddress);

    // The address the download button opens; empty while there is none.
    QString pDownloadURL;

    QPushButton *DownloadButton() const { return m_downloadButton; }
    QLabel *StaticText1() const { return m_staticText1; }
    QLabel *StaticText2() const { return m_staticText2; }
    QLabel *AppVersionText() const { return m_appVersionText; }
    QLabel *LatestVersionText() const { return m_latestVersionText; }
    QLabel *MessageText() const { return m_messageText; }
    QPushButton *CloseWindowButton() const { return m_closeWindowButton; }
    QLabel *StaticText3() const { return m_staticText3; }
    QFrame *Separator1() const { return m_separator1; }
    QPushButton *BevelButton1() const { return m_bevelButton1; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    UpdateCheckDialog();

    QLabel *addLabel(const char *name, const QString &text, const QRect &geometry);
    QPushButton *addPushButton(const char *name, const QString &caption, const QRect &geometry);

    void DownloadButton_Action();
    void DownloadButton_Open();
    void CloseWindowButton_Action();
    void CloseWindowButton_Open();
    void BevelButton1_Open();
    void BevelButton1_Action();

    QPushButton *m_downloadButton = nullptr;
    QLabel *m_staticText1 = nullptr;
    QLabel *m_staticText2 = nullptr;
    QLabel *m_appVersionText = nullptr;
    QLabel *m_latestVersionText = nullptr;
    QLabel *m_messageText = nullptr;
    QPushButton *m_closeWindowButton = nullptr;
    QLabel *m_staticText3 = nullptr;
    QFrame *m_separator1 = nullptr;
    QPushButton *m_bevelButton1 = nullptr;
    static QPointer<UpdateCheckDialog> s_instance;
};
