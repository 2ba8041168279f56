// The hand-over of composed text to the word processor, through the
// clipboard, and the link lock shown on the main windows' lock buttons.
#include "app/App.h"

#include "app/AccessibleNames.h"
#include "app/CommandTexts.h"
#include "app/FileTypes.h"
#include "app/Pictures.h"
#include "app/UiServices.h"
#include "conduct/HeadRatingWindow.h"
#include "sentence_window/SentenceWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int NoticePaintTimeMs = 10;

// Writes the notice into a main window's status label and (re)starts the
// window's timer, which empties the label one full period from now. The
// screen reader speaks the notice as it appears, wherever the focus is: a
// hand-over is confirmed without a look at the status line.
template <typename MainWindow> void showClipboardNotice(MainWindow *window)
{
    QPointer<MainWindow> guard(window);
    AccessibleNames::showText(guard->TargetProcNameField(), CommandTexts::TextOnClipboard);
    guard->TargetProcNameField()->repaint();
    // Lets the notice be painted before the user goes on working. Events
    // handled meanwhile may close the window.
    App().DoEvents(NoticePaintTimeMs);
    if (!guard)
        return;
    QTimer *timer = guard->ClipReadyTimer();
    timer->setSingleShot(true);
    timer->start();
    AccessibleNames::announce(guard->TargetProcNameField(), CommandTexts::TextOnClipboard, timer);
}

} // namespace

qint64 App::TransferSentence(const QString &text)
{
    // A text of blanks or line ends only holds nothing to hand over: it would
    // wipe what the teacher has on the clipboard and then claim that the text
    // is there.
    if (text.trimmed().isEmpty()) {
        ui().beep();
        return 0;
    }
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);

    if (qobject_cast<SentenceWindow *>(Window(0)))
        showClipboardNotice(SentenceWindow::instance());
    // Asked again: the window in front may have changed while the notice was
    // being painted.
    if (auto *conduct = qobject_cast<HeadRatingWindow *>(Window(0)))
        showClipboardNotice(conduct);
    return 0;
}

void App::ToggleLinkLock()
{
    if (!pPrefs)
        return;
    pPrefs->SetLinkLocked(!pPrefs->GetLinkLocked());
    const bool locked = pPrefs->GetLinkLocked();
    SetLinkLock(SentenceWindow::instance()->LockBevelButton(), locked);
    const int count = WindowCount();
    for (int i = 0; i < count; ++i) {
        if (auto *conduct = qobject_cast<HeadRatingWindow *>(Window(i)))
            SetLinkLock(conduct->LockBevelButton(), locked);
    }
}

void App::SetLinkLock(QToolButton *button, bool locked)
{
    if (!button)
        return;
    button->setIcon(locked ? Pictures::closeLock() : Pictures::openlock());
    button->update();
}

bool App::SelectTargetApp()
{
    FileDialogRequest request;
    request.title = CommandTexts::SelectTargetTitle;
    request.prompt = CommandTexts::SelectTargetPrompt;
    request.typeName = FileTypes::ApplicationBinary().Name;
    const QString chosen = ui().chooseOpenFile(request);
    if (chosen.isEmpty() || !pPrefs)
        return false;
    pPrefs->SetTargetProcessname(GetFilenameFromPath(chosen));
    pPrefs->SetLinkLocked(true);
    SentenceWindow *sentenceWindow = SentenceWindow::instance();
    SetLinkLock(sentenceWindow->LockBevelButton(), true);
    sentenceWindow->ShowTargetProcessName();
    return true;
}
