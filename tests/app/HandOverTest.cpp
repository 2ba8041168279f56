// The hand-over of text through the clipboard with the main windows' status
// notice, and the link lock on their lock buttons.
#include "CommandFixture.h"

#include "app/AboutDialog.h"
#include "app/Pictures.h"
#include "conduct/HeadRatingWindow.h"
#include "sentence_window/SentenceWindow.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

const QString Notice = QStringLiteral("Text ist in der Zwischenablage!");

QString clipboardText()
{
    // Reads the Clipboard mode explicitly, not the selection that some systems keep beside it.
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

qint64 iconKey(QToolButton *button)
{
    // Equal cache keys show that the button carries the very icon Pictures hands out, not merely
    // one that looks the same.
    return button->icon().cacheKey();
}

} // namespace

TEST_F(CommandTest, HandOverPutsTheExactTextOnTheClipboardAndTheNoticeForFourSeconds)
{
    startUp();
    SentenceWindow *sentence = SentenceWindow::existing();
    bringToFront(sentence);
    // A CR line end, a dash and typographic quotes, so that any conversion on the way would change
    // the text.
    const QString text = QStringLiteral("Anna arbeitet sorgfältig.\rSie hilft anderen gern – auch „ungefragt“.");

    EXPECT_EQ(app->TransferSentence(text), 0);

    EXPECT_EQ(clipboardText(), text) << "line ends and quotes unchanged";
    EXPECT_EQ(sentence->TargetProcNameField()->text(), Notice);
    QTimer *timer = sentence->ClipReadyTimer();
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 4000);

    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return sentence->TargetProcNameField()->text().isEmpty(); }, 5000));
    // 4000 * 95 / 100 - 20 gives 3780 ms. This allows a timer firing up to 5 % early plus 20 ms of
    // slack.
    EXPECT_GE(clock.elapsed(), 4000 * 95 / 100 - 20) << "the notice stays its full period";
    EXPECT_FALSE(timer->isActive());
}

TEST_F(CommandTest, ASecondHandOverRestartsTheNoticesPeriod)
{
    startUp();
    SentenceWindow *sentence = SentenceWindow::existing();
    bringToFront(sentence);
    QLabel *status = sentence->TargetProcNameField();
    // The window's period, shortened so that the test runs quicker.
    constexpr int period = 1500;
    // The test relies on TransferSentence keeping this interval when it starts the timer.
    sentence->ClipReadyTimer()->setInterval(period);

    QElapsedTimer clock;
    clock.start();
    app->TransferSentence(QStringLiteral("Erster Satz."));
    // The second hand-over comes at about 900 ms, so its period runs to about 2400 ms. The first
    // period would have ended at 1500 ms.
    QTest::qWait(900);
    app->TransferSentence(QStringLiteral("Zweiter Satz."));
    const qint64 second = clock.elapsed();
    // Past the end of the first period, well before the end of the second.
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock.elapsed() >= period + 150; }));

    EXPECT_EQ(status->text(), Notice) << "the countdown started again with the second hand-over";
    EXPECT_EQ(clipboardText(), u"Zweiter Satz.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return status->text().isEmpty(); }, 3000));
    // With period 1500, the notice must last at least 1425 ms counted from the second hand-over.
    EXPECT_GE(clock.elapsed(), second + period * 95 / 100);
}

TEST_F(CommandTest, HandOverShowsTheNoticeOnlyInTheMainWindowInFront)
{
    startUp();
    SentenceWindow *sentence = SentenceWindow::existing();
    auto *conduct = new HeadRatingWindow;
    QLabel *sentenceStatus = sentence->TargetProcNameField();
    // A placeholder, so that an untouched label can be told apart from one that was cleared.
    sentenceStatus->setText(QStringLiteral(" -"));

    // A conduct-grade window in front of the sentence window.
    bringToFront(conduct);
    // Only the main window in front gets the notice and a running timer. The sentence window
    // behind it is left alone.
    app->TransferSentence(QStringLiteral("Kopfnote"));
    EXPECT_EQ(clipboardText(), u"Kopfnote");
    EXPECT_EQ(conduct->TargetProcNameField()->text(), Notice);
    EXPECT_TRUE(conduct->ClipReadyTimer()->isActive());
    EXPECT_EQ(sentenceStatus->text(), u" -");
    EXPECT_FALSE(sentence->ClipReadyTimer()->isActive());
    // Stopped and reset, so the next part starts from the same state in both windows.
    conduct->ClipReadyTimer()->stop();
    conduct->TargetProcNameField()->setText(QStringLiteral(" -"));

    // Neither main window in front: only the clipboard changes.
    bringToFront(AboutDialog::instance());
    app->TransferSentence(QStringLiteral("Aus dem Hintergrund"));
    EXPECT_EQ(clipboardText(), u"Aus dem Hintergrund");
    EXPECT_EQ(sentenceStatus->text(), u" -");
    EXPECT_EQ(conduct->TargetProcNameField()->text(), u" -");
    EXPECT_FALSE(sentence->ClipReadyTimer()->isActive());
    EXPECT_FALSE(conduct->ClipReadyTimer()->isActive());
}

TEST_F(CommandTest, AnEmptyHandOverLeavesTheClipboardAsItWasAndOnlyBeeps)
{
    startUp();
    SentenceWindow *sentence = SentenceWindow::existing();
    bringToFront(sentence);
    sentence->TargetProcNameField()->setText(QStringLiteral(" -"));
    QGuiApplication::clipboard()->setText(QStringLiteral("Was der Lehrer kopiert hat"));

    // An empty hand-over still returns 0. It only beeps once and touches neither the clipboard nor
    // the notice.
    EXPECT_EQ(app->TransferSentence(QString()), 0);

    EXPECT_EQ(clipboardText(), u"Was der Lehrer kopiert hat");
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(sentence->TargetProcNameField()->text(), u" -") << "no success notice for nothing";
    EXPECT_FALSE(sentence->ClipReadyTimer()->isActive());
}

TEST_F(CommandTest, ToggleLinkLockFlipsThePreferenceAndEveryLockButton)
{
    startUp();
    SentenceWindow *sentence = SentenceWindow::existing();
    auto *first = new HeadRatingWindow;
    auto *second = new HeadRatingWindow;
    // Only the second window is shown. The first one, never shown, still toggles the lock and has
    // its icon updated.
    second->Show();
    const QList<QToolButton *> buttons = {sentence->LockBevelButton(), first->LockBevelButton(),
                                          second->LockBevelButton()};
    // The stored lock starts open; every button must show that state from the start.
    ASSERT_FALSE(app->pPrefs->GetLinkLocked());
    for (QToolButton *button : buttons)
        EXPECT_EQ(iconKey(button), Pictures::openlock().cacheKey()) << "each window opens showing the stored lock";

    // A lock button of either window toggles the one link lock.
    first->LockBevelButton()->click();
    EXPECT_TRUE(app->pPrefs->GetLinkLocked());
    for (QToolButton *button : buttons)
        EXPECT_EQ(iconKey(button), Pictures::closeLock().cacheKey());

    sentence->LockBevelButton()->click();
    EXPECT_FALSE(app->pPrefs->GetLinkLocked());
    for (QToolButton *button : buttons)
        EXPECT_EQ(iconKey(button), Pictures::openlock().cacheKey());
    EXPECT_FALSE(sentence->LockBevelButton()->isVisible()) << "the buttons stay hidden";
}

TEST_F(CommandTest, ChoosingTheTargetProgramStoresItsNameAndLocksTheLink)
{
    startUp();
    SentenceWindow *sentence = SentenceWindow::existing();
    // Opens the link lock and sets its icon first, so the test starts unlocked whatever the state
    // was before.
    app->SetLinkLock(sentence->LockBevelButton(), false);

    // An empty answer stands for a cancelled dialog: nothing is stored and the lock stays open.
    ui.openFileAnswers.enqueue(QString());
    EXPECT_FALSE(app->SelectTargetApp());
    EXPECT_EQ(app->pPrefs->GetTargetProcessName(), u"");
    EXPECT_FALSE(app->pPrefs->GetLinkLocked());
    EXPECT_EQ(iconKey(sentence->LockBevelButton()), Pictures::openlock().cacheKey());
    ASSERT_EQ(ui.openFileRequests.size(), 1);
    EXPECT_EQ(ui.openFileRequests[0].title, u"Zielanwendung wählen...");
    EXPECT_EQ(ui.openFileRequests[0].prompt,
              u"Bitte wählen Sie das Programm aus, mit welchem Sie die Zeugnisse schreiben:");
    // The dialog is restricted to programs, whose filter is "Programm (*)".
    EXPECT_EQ(ui.openFileRequests[0].typeName, u"application/binary");

    ui.openFileAnswers.enqueue(QStringLiteral("/opt/office/program/swriter"));
    EXPECT_TRUE(app->SelectTargetApp());
    // Only the last component of the chosen path is stored.
    EXPECT_EQ(app->pPrefs->GetTargetProcessName(), u"swriter") << "the name, not the path";
    EXPECT_TRUE(app->pPrefs->GetLinkLocked());
    EXPECT_EQ(iconKey(sentence->LockBevelButton()), Pictures::closeLock().cacheKey());
    // The status field of the sentence window shows the stored name.
    EXPECT_EQ(sentence->TargetProcNameField()->text(), u"swriter");
}
