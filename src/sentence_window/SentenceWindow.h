#pragma once

#include "app/ControlAnchors.h"
#include "app/WindowList.h"

#include <QMainWindow>
#include <QPointer>

class QLabel;
class QTimer;
class QToolButton;

namespace SentenceWindowTexts {
inline const QString Title = QStringLiteral("Kelvaro - Satzbausteine");
} // namespace SentenceWindowTexts

// The main window of the phrasing aid. It exists once per run: created and
// shown by start-up, and afterwards only hidden when the user closes it. It
// closes only while the application quits.
class SentenceWindow : public QMainWindow, public CancelCloseHandler {
    Q_OBJECT
public:
    // The one sentence window; the first call builds and shows it.
    static SentenceWindow *instance();
    // The sentence window if it exists, without building one.
    static SentenceWindow *existing();

    // Makes the window visible and brings it to the front, also after it
    // has hidden itself.
    void Show();
    // The status label shows the target program's name from the preferences.
    void ShowTargetProcessName();

    // Controls that the application object writes to directly.
    QLabel *TargetProcNameField() const { return m_targetProcNameField; }
    QTimer *ClipReadyTimer() const { return m_clipReadyTimer; }
    QToolButton *LockBevelButton() const { return m_lockBevelButton; }

    // Quitting: the window closes. Otherwise it hides, and quits the program
    // when it was the last window or when no visible window is left in front.
    bool Event_CancelClose(bool appQuitting) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    SentenceWindow();
    ~SentenceWindow() override;

    void ClipReadyTimer_Action();
    void LockBevelButton_Open();

    QLabel *m_targetProcNameField = nullptr;
    QToolButton *m_lockBevelButton = nullptr;
    QTimer *m_clipReadyTimer = nullptr;
    static QPointer<SentenceWindow> s_instance;
};
