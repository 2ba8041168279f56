#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;

// The platform's spinning busy indicator, which Qt Widgets lacks. It turns
// while shown and only when the event loop runs, as the work it accompanies
// runs on the UI thread and lets events through from time to time.
class ProgressWheel : public QWidget {
    Q_OBJECT
public:
    explicit ProgressWheel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer *m_timer = nullptr;
    int m_step = 0;
};

// "Bitte warten..." beside a busy indicator, over the window in front, while
// a long piece of work runs on the UI thread. The caller sets the message,
// calls Show (which returns at once), lets the event loop run (App.DoEvents)
// while it works, and calls Hide. There is one instance, created hidden on
// first use; it is only ever hidden, so the message last set stays. While it
// is shown the other windows take no input (App.DoEvents keeps it for later),
// so nothing starts a second job from inside the event loop runs of the
// first; yet the window in front stays active and keeps its focus. Neither
// the user nor Escape can close it.
class WaitMessagesWindow : public QWidget {
    Q_OBJECT
public:
    static WaitMessagesWindow *instance();
    // True while the window is shown; false before it was ever made.
    static bool isShown();

    QLabel *MessageText() const { return m_messageText; }
    ProgressWheel *ProgressWheel1() const { return m_progressWheel1; }

    // Centred over the window in front.
    void Show();
    void Hide();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    WaitMessagesWindow();
    ~WaitMessagesWindow() override;

    QLabel *m_messageText = nullptr;
    ProgressWheel *m_progressWheel1 = nullptr;
    static QPointer<WaitMessagesWindow> s_instance;
};
