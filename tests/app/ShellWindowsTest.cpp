// The about box, the first-launch chooser and the controls that both main
// windows share.
#include "ShellFixture.h"

#include "app/AboutDialog.h"
#include "app/BackdropCanvas.h"
#include "app/Pictures.h"
#include "app/ShellTexts.h"
#include "conduct/HeadRatingWindow.h"
#include "prefs_dialog/FirstLaunchChooser.h"
#include "sentence_window/SentenceWindow.h"

#include <QEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

TEST_F(ShellTest, AboutBoxIsBuiltHiddenAndShowsTheVersionAndBuild)
{
    // The version record is set before instance() first builds the box, because the version text
    // is filled in as the box is built; the next test shows the dash otherwise.
    app->pVersionInfo = std::make_unique<VersionInfo>();
    AboutDialog *about = AboutDialog::instance();
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(app->WindowCount(), 1) << "the hidden about box counts as a window";
    EXPECT_EQ(about->windowTitle(), u"Über dieses Programm...");
    EXPECT_EQ(about->OKButton()->parentWidget()->size(), QSize(484, 238)) << "the size of its picture";
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    EXPECT_EQ(about->VersionInfoText()->text(), u"11.5.5 Build 70");
    EXPECT_EQ(about->OKButton()->height(), 34);
    EXPECT_FALSE(about->Canvas1()->backdrop().isNull()) << "the product lettering";
    EXPECT_EQ(AboutDialog::instance(), about) << "asked again without a close: the same box";

    // The large backdrop waits for the first showing; then it is there.
    const auto *content = about->findChild<BackdropCanvas *>(QStringLiteral("Content"));
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->backdrop().isNull()) << "not read while start-up builds the hidden box";
    // Only the first showing loads the large backdrop; comparing cache keys checks that it is the
    // same image Pictures hands out, not merely a non-null one.
    about->show();
    EXPECT_EQ(content->backdrop().cacheKey(), Pictures::about_bg_qrv().cacheKey());
}

TEST_F(ShellTest, AboutBoxBuiltBeforeTheVersionRecordKeepsADashUntilBuiltAgain)
{
    AboutDialog *first = AboutDialog::instance();
    // No version record exists yet, so the label shows a dash.
    EXPECT_EQ(first->VersionInfoText()->text(), u"-");

    app->pVersionInfo = std::make_unique<VersionInfo>();
    first->show();
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_TRUE(first->isVisible()) << "Escape is no answer";
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_FALSE(first->isVisible()) << "Return acts as OK";
    // After Return, existing() has let go of the box, and once deferred deletes run the window
    // count is zero; the next instance() therefore builds a new box that reads the record set
    // above.
    EXPECT_EQ(AboutDialog::existing(), nullptr);
    settle();
    EXPECT_EQ(app->WindowCount(), 0);

    AboutDialog *second = AboutDialog::instance();
    EXPECT_EQ(second->VersionInfoText()->text(), u"11.5.5 Build 70");
}

TEST_F(ShellTest, AboutBoxLinkStripTurnsBoldUnderTheMouseAndOpensTheHomePage)
{
    AboutDialog *about = AboutDialog::instance();
    about->show();
    QPushButton *strip = about->BevelButton1();
    EXPECT_FALSE(strip->font().bold());

    // An enter event sent straight to the strip has the same effect as the mouse arriving, and the
    // font follows enter and leave events.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(strip, &enter);
    EXPECT_TRUE(strip->font().bold());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(strip, &leave);
    EXPECT_FALSE(strip->font().bold());

    strip->click();
    // The scripted UI services record the URLs they are asked to open, so exactly one entry, the
    // home page, is expected.
    EXPECT_EQ(ui.openedUrls, QStringList{ShellTexts::HomePageUrl});
    EXPECT_TRUE(about->isVisible()) << "the about box stays open";
}

TEST_F(ShellTest, FirstLaunchChooserStoresTheCountrysDatabaseOnlyWhenWeiterIsPressed)
{
    // Each case first sets the name to an old path, so an untouched name can be told apart from
    // one the chooser stored.
    app->pPrefs = std::make_unique<PreferencesClass>();
    struct Case {
        const char *name;
        int select; // segment to click first; -2 none, -1 clear the selection
        bool pressDone;
        const char *expected;
    };
    // Only a click on Weiter with a segment selected stores a name: untouched, segment 0 is
    // preselected and its file is stored. Clicking Schweiz without Weiter, or Weiter with the
    // selection cleared, leaves the old path.
    const Case cases[] = {
        {"Weiter untouched", -2, true, "Zuveruzirodereruzed2010.rbd"},
        {"Schweiz, then Weiter", 1, true, "Zuveruzirodereruzed2010-Schweiz.rbd"},
        {"Schweiz without Weiter", 1, false, "/srv/schule/alt.rbd"},
        {"no segment selected", -1, true, "/srv/schule/alt.rbd"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app->pPrefs->SetSentencesDBName(QStringLiteral("/srv/schule/alt.rbd"));
        FirstLaunchChooser chooser;
        chooser.show();
        // A select of -2 skips both branches, so the chooser keeps its preselected segment.
        if (c.select >= 0)
            chooser.CountrySegmentedButton()->segment(c.select)->click();
        else if (c.select == -1)
            chooser.CountrySegmentedButton()->setSelectedIndex(-1);
        if (c.pressDone)
            chooser.DoneButton()->click();
        EXPECT_EQ(app->pPrefs->GetSentencesDBName(), QString::fromUtf8(c.expected));
        // The chooser hides only in the cases where Weiter was clicked.
        EXPECT_EQ(chooser.isVisible(), !c.pressDone);
    }
    EXPECT_FALSE(QFileInfo::exists(prefsFile())) << "the chooser writes no preferences file";
}

TEST_F(ShellTest, FirstLaunchChooserOffersTwoCountriesAndOnlyWeiterClosesIt)
{
    app->pPrefs = std::make_unique<PreferencesClass>();
    FirstLaunchChooser chooser;
    chooser.show();
    EXPECT_EQ(chooser.windowTitle(), u"Willkommen beim ...");
    EXPECT_EQ(chooser.Label1()->text(), u"Voreinstellungen für welches Land?");
    EXPECT_EQ(chooser.DoneButton()->text(), u"Weiter");
    SegmentedButton *countries = chooser.CountrySegmentedButton();
    ASSERT_EQ(countries->segmentCount(), 2);
    EXPECT_EQ(countries->segment(0)->text(), u" Deutschland");
    EXPECT_EQ(countries->segment(1)->text(), u" Schweiz");
    EXPECT_FALSE(countries->segment(0)->icon().isNull());
    EXPECT_FALSE(countries->segment(1)->icon().isNull());
    EXPECT_EQ(countries->selectedIndex(), 0);
    // There is no close button, and below, Escape and close() are both refused; only Return,
    // acting as Weiter, closes the chooser.
    EXPECT_FALSE(chooser.windowFlags() & Qt::WindowCloseButtonHint);

    QTest::keyClick(&chooser, Qt::Key_Escape);
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_FALSE(chooser.close());
    QTest::keyClick(&chooser, Qt::Key_Return);
    EXPECT_FALSE(chooser.isVisible());
    // Return took the preselected segment 0, so its file name is stored.
    EXPECT_EQ(app->pPrefs->GetSentencesDBName(), u"Zuveruzirodereruzed2010.rbd");
}

TEST_F(ShellTest, BothMainWindowsOfferTheSharedControlsUnderTheirNames)
{
    struct Case {
        const char *name;
        std::function<QWidget *()> make;
        const char *title;
        const char *statusWhenOpened; // the sentence window empties its status line as it opens
    };
    // The conduct-grade window opens with a space and a dash in its status line, while the
    // sentence window opens with it empty.
    const Case cases[] = {
        {"sentence window", [] { return SentenceWindow::instance(); }, "Kelvaro - Satzbausteine", ""},
        {"conduct-grade window",
         [] {
             auto *window = new HeadRatingWindow;
             window->Show();
             return window;
         },
         "Kelvaro - Kopfnoten", " -"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *window = c.make();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
        // Window(0) is the window in front, so the new window must be in front right after it
        // opens.
        EXPECT_EQ(app->Window(0), window);

        auto *status = window->findChild<QLabel *>(QStringLiteral("TargetProcNameField"));
        ASSERT_TRUE(status);
        EXPECT_EQ(status->text(), QString::fromUtf8(c.statusWhenOpened));
        EXPECT_TRUE(status->font().bold());

        auto *lock = window->findChild<QToolButton *>(QStringLiteral("LockBevelButton"));
        ASSERT_TRUE(lock);
        EXPECT_EQ(lock->size(), QSize(26, 26));
        EXPECT_FALSE(lock->isVisible()) << "hidden when the window opens";

        auto *timer = window->findChild<QTimer *>(QStringLiteral("ClipReadyTimer"));
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer->interval(), 4000);
        EXPECT_FALSE(timer->isActive()) << "armed only by a hand-over";

        // What the hand-over does, with a short period: the label is cleared.
        status->setText(QStringLiteral("Text ist in der Zwischenablage!"));
        // A hand-over sets this text and arms the timer; the timer is shortened to 10 ms and made
        // single-shot, so the wait of up to 2000 ms sees the timeout clear the label.
        timer->setInterval(10);
        timer->setSingleShot(true);
        timer->start();
        EXPECT_TRUE(QTest::qWaitFor([status] { return status->text().isEmpty(); }, 2000));
    }
}

TEST_F(ShellTest, AConductGradeWindowWithoutChangesClosesWithoutAQuestion)
{
    // QPointer turns null once the window is deleted, which is how the test sees the close end the
    // window.
    QPointer<HeadRatingWindow> conduct = new HeadRatingWindow;
    conduct->Show();
    EXPECT_TRUE(conduct->close());
    // settle runs the deferred delete that close() leaves behind.
    settle();
    EXPECT_TRUE(conduct.isNull()) << "closing ends the window";
    // With no changes there was nothing to ask, so the scripted UI recorded no message dialog.
    EXPECT_TRUE(ui.messageDialogs.isEmpty());
}
