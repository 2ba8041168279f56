// The sentence window's share of the menu bar: what is enabled while it is in
// front, and its commands "Übernehmen", "Satzliste drucken..." and "Schließen".
#include "SentenceWindowFixture.h"

#include "app/Menu.h"
#include "conduct/HeadRatingWindow.h"
#include "printing/PrintSentencesWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>

// Adds nothing to the base fixture but the application's menu handlers, so that menu items and
// their shortcuts reach the handlers in these tests.
class SentenceWindowMenuTest : public SentenceWindowTest {
protected:
    void SetUp() override
    {
        SentenceWindowTest::SetUp();
        // Runs after the base setup, so the handlers are added to the application that setup
        // prepared.
        app->_ApplicationAddMenuHandlers();
    }

    // The name goes through Latin-1, so only ASCII item names like those below are looked up as
    // written.
    static QAction *item(const char *name) { return Menu().item(QString::fromLatin1(name)); }

    static void bringToFront(QWidget *w)
    {
        // Pending events are handled first, so the window is shown over a settled state. It then
        // counts as in front only when Qt sees it active and the application's first window is
        // this one. Menu enabling below is judged from that state.
        QCoreApplication::processEvents();
        w->show();
        w->raise();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow() && App().Window(0) == w; }));
    }
};

TEST_F(SentenceWindowMenuTest, WithThisWindowInFrontItsCommandsAreEnabledOnEveryPage)
{
    open(1);
    // Each row gives the enabled state expected for one item while this window is in front.
    const struct {
        const char *item;
        bool enabled;
    } rows[] = {
        {"TransferMenuItem", true},
        {"PrintSentenceListItem", true},
        {"kFileMenuClose", true},
        {"kFileMenuFormulierungshilfenoeffnen", true},
        {"kFileMenuSchueleroeffnen", true},
        {"kFileMenuSNew", true},
        {"FileQuit", true},
        {"AboutMenuItem", true},
        {"EditPrefsMenuItem", true},
        {"AppleWWWSupport", true},
        {"Search4UpdatesItem", true},
        {"kFileMenuDrucken", false},
        {"kFileMenuLeerformulardrucken", false},
        {"kFileMenuSchuelersichern", false},
        {"kFileMenuSchuelersichernunter", false},
        {"FileImportTabText", false},
    };
    bringToFront(window);
    // Covers the five pages 0 to 4; the trace names the page of any failing row.
    for (int page = 0; page < 5; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        window->TabPanel1()->setValue(page);
        // With no field focused, the result comes from the window and its page alone.
        if (QWidget *focus = window->focusWidget())
            focus->clearFocus();
        // Each item is first set to the opposite of its expected state, so a row passes only if
        // EnableMenuItems sets that item itself.
        for (const auto &row : rows)
            item(row.item)->setEnabled(!row.enabled);
        Menu().EnableMenuItems();
        for (const auto &row : rows)
            EXPECT_EQ(item(row.item)->isEnabled(), row.enabled) << row.item;
    }
}

TEST_F(SentenceWindowMenuTest, UebernehmenHandsOverThePageInFront)
{
    open(1);
    bringToFront(window);
    window->TabPanel1()->setValue(2);
    window->NumListEditField()->setPlainText(QStringLiteral("4-1"));
    window->PrenameEditField()->setText(QStringLiteral("Lea"));

    // Ctrl+U reaches Übernehmen through the menu, not a button on the page.
    QTest::keyClick(window, Qt::Key_U, Qt::ControlModifier);

    EXPECT_EQ(QGuiApplication::clipboard()->text(), u" Lea arbeitet ausdauernd.");
    // The status field confirms the handover next to the clipboard text.
    EXPECT_EQ(window->TargetProcNameField()->text(), u"Text ist in der Zwischenablage!");
}

TEST_F(SentenceWindowMenuTest, SatzlisteDruckenOpensThePrintWindowWithTheDuFormOfTheListShown)
{
    // The second argument opens the window with the Du form shown, which the assert checks.
    open(1, true);
    ASSERT_TRUE(window->pCurrUseDu);
    bringToFront(window);

    item("PrintSentenceListItem")->trigger();
    // A QPointer turns null when the print window is deleted, which the later checks rely on.
    const QPointer<PrintSentencesWindow> print = PrintSentencesWindow::instance();
    ASSERT_TRUE(print);
    EXPECT_TRUE(print->isVisible());
    EXPECT_EQ(print->windowTitle(), u"Satzlistendruck");
    EXPECT_TRUE(print->pUseDuSentences);

    // While it is open the same window comes to the front, with the choice
    // of the list shown now.
    window->pCurrUseDu = false;
    // The second trigger must reuse the open print window and only take over the form shown now.
    bringToFront(window);
    item("PrintSentenceListItem")->trigger();
    EXPECT_EQ(PrintSentencesWindow::instance(), print.data());
    EXPECT_FALSE(print->pUseDuSentences);

    // Closed, it ends; the next command builds a new one.
    print->close();
    // Gives the deferred deletion a chance to run; after it the QPointer reads null.
    settle();
    EXPECT_FALSE(print);
    window->pCurrUseDu = true;
    bringToFront(window);
    item("PrintSentenceListItem")->trigger();
    PrintSentencesWindow *again = PrintSentencesWindow::instance();
    EXPECT_TRUE(again->isVisible());
    EXPECT_TRUE(again->pUseDuSentences);
    // Leaves no print window open when the test ends.
    again->close();
}

TEST_F(SentenceWindowMenuTest, SchliessenHidesTheWindowWhileAnotherIsOpen)
{
    open(1);
    // A second open window is the case where Schließen only hides the sentence window.
    auto *conduct = new HeadRatingWindow;
    conduct->Show();
    bringToFront(window);

    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);

    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(conduct->isVisible());
    // No quit code was recorded, so closing did not end the application.
    EXPECT_TRUE(quitCodes.isEmpty());
}
