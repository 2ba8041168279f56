// Closing windows and quitting.
#include "app/App.h"

#include "app/WindowList.h"

#include <QPointer>
#include <QWidget>

void App::DoQuit()
{
    // A second request while one runs, or after every window agreed, is the
    // same request: the sentence window's close handler and "Schließen" may
    // both ask within one close.
    if (m_quitRunning || m_quitAgreed)
        return;
    m_quitRunning = true;
    pAppIsQuitting = true;

    QList<QPointer<QWidget>> windows;
    for (QWidget *window : m_windowList->frontToBack())
        windows.append(window);

    // First every window is asked, front to back, before anything is closed:
    // a conduct-grade window whose user cancels its save question stops the
    // quit while the database and all windows are still as they were.
    for (const auto &window : windows) {
        auto *handler = dynamic_cast<CancelCloseHandler *>(window.data());
        if (handler && handler->Event_CancelClose(true)) {
            pAppIsQuitting = false;
            m_quitRunning = false;
            return;
        }
    }

    m_quitAgreed = true;
    for (const auto &window : windows) {
        if (window)
            window->close();
    }
    if (pSentenceDB) {
        pSentenceDB->Commit();
        pSentenceDB->Close();
    }
    Event_Close();
    m_quitRunning = false;
    Q_EMIT quitRequested(0);
}

void App::Event_Close()
{
    if (pPrefs)
        SavePrefs(*pPrefs);
}

void App::DoCloseWindow()
{
    if (WindowCount() < 2) {
        DoQuit();
        return;
    }
    if (QWidget *front = Window(0))
        front->close();
    QWidget *now = Window(0);
    if (!now || !now->isVisible())
        DoQuit();
}

void App::checkForOrphanedRun()
{
    // On Linux a program without a visible window has no menu bar either:
    // nothing could bring a window back, so the process would stay behind.
    if (!m_started || pIsStartingUp || m_quitRunning || m_quitAgreed)
        return;
    if (!m_windowList->anyVisible())
        DoQuit();
}
