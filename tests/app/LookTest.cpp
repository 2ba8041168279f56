// List colours, control repositioning, file names, web pages, the select-all
// field and DoEvents.
#include "ShellFixture.h"

#include "app/ExtendedEditField.h"
#include "app/ShellTexts.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {

// Palette with a near-black window and near-white text. While it is the application palette, the
// test expects App::IsDarkAppearance to report dark.
QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
    return palette;
}

// The light counterpart: light grey window and black text, which must read as not dark.
QPalette lightPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
    palette.setColor(QPalette::WindowText, Qt::black);
    return palette;
}

} // namespace

TEST_F(ShellTest, ListColoursFollowThePaletteAtEveryCall)
{
    const QPalette before = QApplication::palette();
    struct Case {
        bool dark;
        qint64 index;
        QRgb colour;
    };
    // Index 1 has its own colour. Every other index tried, including 0, 3 and -1, gets the index-2
    // colour, in light and in dark. So only 1 stands apart, and out-of-range indexes fall to the
    // common colour.
    const Case cases[] = {
        {false, 1, qRgb(250, 250, 230)}, {false, 2, qRgb(230, 250, 230)},  {false, 0, qRgb(230, 250, 230)},
        {false, 3, qRgb(230, 250, 230)}, {false, -1, qRgb(230, 250, 230)}, {true, 1, qRgb(50, 50, 50)},
        {true, 2, qRgb(35, 35, 35)},     {true, 0, qRgb(35, 35, 35)},
    };
    // Switching back and forth in one run shows that nothing is cached.
    for (int round = 0; round < 2; ++round) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << (c.dark ? "dark" : "light") << " index " << c.index);
            // The palette is set before every query and the cases alternate between light and
            // dark. A colour remembered from an earlier call would therefore show up as a mismatch
            // in a later case.
            QApplication::setPalette(c.dark ? darkPalette() : lightPalette());
            EXPECT_EQ(App::IsDarkAppearance(), c.dark);
            const QColor colour = app->GetListColor(c.index);
            EXPECT_EQ(colour.rgba(), c.colour);
            // qRgb always yields alpha 255, so the rgba comparison already demands an opaque
            // colour. This line states that requirement on its own.
            EXPECT_EQ(colour.alpha(), 255);
        }
    }
    // Restores the palette so that tests later in the same process do not run under the last
    // case's dark palette.
    QApplication::setPalette(before);
}

TEST_F(ShellTest, RepositioningSetsTextSizeAndHeightAndMovesUpFromTheCurrentTop)
{
    QWidget window;
    auto *field = new QLineEdit(&window);
    auto *menu = new QComboBox(&window);
    auto *button = new QPushButton(&window);
    struct Case {
        const char *name;
        QWidget *control;
        std::function<void()> reposition;
        int top, height, expectedTopOnce, expectedTopTwice;
    };
    // Worked numbers: the text field moves from 91 to 87 and then 83, four up per call. The pop-up
    // menu moves from 17 to 15 to 13, and the button from 1 to -1 to -3, two up each. Height
    // becomes 28 whether it started at 24 or 22.
    const Case cases[] = {
        {"text field", field, [&] { app->ReposEditField(field); }, 91, 24, 87, 83},
        {"pop-up menu", menu, [&] { app->ReposPopupMenu(menu); }, 17, 22, 15, 13},
        {"push button", button, [&] { app->ReposButton(button); }, 1, 22, -1, -3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixed left of 30 and width of 120 let the checks show that only top and height
        // change.
        c.control->setGeometry(30, c.top, 120, c.height);
        c.reposition();
        EXPECT_EQ(c.control->geometry(), QRect(30, c.expectedTopOnce, 120, 28));
        EXPECT_EQ(c.control->font().pixelSize(), 12);
        c.reposition();
        EXPECT_EQ(c.control->geometry(), QRect(30, c.expectedTopTwice, 120, 28)) << "no clamping at the top";
    }
    // A null control must be accepted without effect; the test only needs these calls to return.
    app->ReposEditField(nullptr);
    app->ReposPopupMenu(nullptr);
    app->ReposButton(nullptr);
}

TEST_F(ShellTest, FileNameIsTheLastComponentOfAPath)
{
    // The part after the last slash is kept. A bare name comes back unchanged, and spaces and
    // non-ASCII letters in the name survive.
    EXPECT_EQ(app->GetFilenameFromPath(QStringLiteral("/home/lehrer/Dokumente/Zuveruzirodereruzed2010.rbd")),
              u"Zuveruzirodereruzed2010.rbd");
    EXPECT_EQ(app->GetFilenameFromPath(QStringLiteral("Zuveruzirodereruzed2010.rbd")), u"Zuveruzirodereruzed2010.rbd");
    EXPECT_EQ(app->GetFilenameFromPath(QStringLiteral("Daten/Zeugnisse 2024/Klasse 4ä.rbd")), u"Klasse 4ä.rbd");
}

TEST_F(ShellTest, HomeAndSupportPagesOpenTheMakersSecureAddresses)
{
    app->ShowQRVhomepage();
    app->ShowSupportPage();
    // ui.openedUrls records pages in call order, so index 0 is the home page and index 1 the
    // support page.
    ASSERT_EQ(ui.openedUrls.size(), 2);
    const QUrl home(ui.openedUrls[0]);
    const QUrl support(ui.openedUrls[1]);
    EXPECT_EQ(home.scheme(), u"https");
    EXPECT_EQ(home.path(), u"/");
    // Only the end of the host is pinned, so a subdomain in front still passes. The support page
    // must use exactly the same host.
    EXPECT_TRUE(home.host().endsWith(u"quorvel.example"));
    EXPECT_EQ(support.scheme(), u"https");
    EXPECT_EQ(support.host(), home.host());
    EXPECT_TRUE(support.path().startsWith(u"/products/")) << support.path().toStdString();
}

TEST(ExtendedEditField, SelectAllTakesTheWholeTextOfThisFieldOnly)
{
    ExtendedEditField name;
    ExtendedEditField other;
    name.setText(QStringLiteral("Jürgen"));
    other.setText(QStringLiteral("Özdemir"));
    // The cursor sits mid-text, so a selection that merely extended from the cursor would fail the
    // checks below.
    name.setCursorPosition(3);

    EXPECT_FALSE(name._EditSelectAll_Action()) << "reported as not handled, so the command goes on";
    EXPECT_EQ(name.selectedText(), u"Jürgen");
    EXPECT_EQ(name.selectionStart(), 0);
    // "Jürgen" has 6 characters but 7 UTF-8 bytes.
    EXPECT_EQ(name.selectionLength(), 6) << "characters, not UTF-8 bytes";
    EXPECT_FALSE(other.hasSelectedText());

    ExtendedEditField empty;
    // On an empty field, select-all leaves nothing selected and the cursor at 0.
    empty._EditSelectAll_Action();
    EXPECT_FALSE(empty.hasSelectedText());
    EXPECT_EQ(empty.cursorPosition(), 0);

    QAction selectAll;
    selectAll.setEnabled(false);
    // Event_EnableMenuItems switches the select-all item on even though the field has nothing to
    // select.
    empty.Event_EnableMenuItems(&selectAll);
    EXPECT_TRUE(selectAll.isEnabled()) << "enabled for an empty field too";
}

TEST_F(ShellTest, DoEventsHandlesPendingEventsWithinItsTimeAndDoesNotNest)
{
    bool secondRan = false;
    // Starts true, so it only turns false if the inner handler really ran and found the second
    // timer not yet fired.
    bool secondRanInsideNestedCall = true;
    // Trace: the outer DoEvents runs this timer, which queues the second timer and calls DoEvents
    // again. That nested call returns at once, so secondRan is still false. Only the next
    // top-level DoEvents fires the second timer.
    QTimer::singleShot(0, app.get(), [&] {
        QTimer::singleShot(0, app.get(), [&] { secondRan = true; });
        app->DoEvents();
        secondRanInsideNestedCall = secondRan;
    });
    app->DoEvents();
    EXPECT_FALSE(secondRanInsideNestedCall) << "a DoEvents from an event handled by DoEvents returns at once";
    app->DoEvents();
    EXPECT_TRUE(secondRan);

    // A timer that never stops firing: only the time limit ends the call.
    QTimer busy;
    // A zero-interval timer is due on every pass of the event loop. A DoEvents that waited for the
    // queue to empty would therefore never return.
    busy.setInterval(0);
    busy.start();
    QElapsedTimer clock;
    clock.start();
    app->DoEvents(30);
    // The bound is far above the argument 30, so a slow machine does not fail the check while an
    // endless loop still does.
    EXPECT_LT(clock.elapsed(), 1000);
}
