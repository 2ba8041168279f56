/*
 * Runs the update check from the menu command to the closed dialog. App::Search4Updates fetches
 * the feed named in KELVARO_UPDATE_FEED from a local FeedServer and shows UpdateCheckDialog
 * modally. The fixture's check() sets that variable and installs a whileModalDialog hook on the
 * fake UI services. The hook records what the dialog shows, presses Download when it is visible,
 * runs the test's optional whileShown step, then presses the close button, returning the record as
 * a Shown. The tests cover each kind of feed, feeds that cannot be read, a fresh dialog per check,
 * buttons and keys, and the fixed layout.
 */
#include "app/App.h"
#include "app/ShellTexts.h"
#include "support/FakeUiServices.h"
#include "support/TempHome.h"
#include "update/FeedServer.h"
#include "update/UpdateCheckDialog.h"
#include "update/UpdateTexts.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString Eol = QStringLiteral("\n");
const QString DownloadUrl = QStringLiteral("http://dl.quorvel.example/kelvaro-11.6.tar.gz");

// What the dialog showed while it was up.
struct Shown {
    QString appVersion;
    QString latestVersion;
    QString message;
    // What the screen reader reads for the message.
    QString spokenMessage;
    QString downloadUrl;
    bool downloadVisible = false;
    bool downloadEnabled = false;
    QStringList openedByDownload;
    bool openAfterDownload = false;
    bool closedBySchliessen = false;
};

// The menu command against a feed served on 127.0.0.1, with the running
// version 11.5.5. The user's part in the dialog is played by the fake UI
// services: look, press "Download" where it shows, press "Schließen".
class UpdateCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept so that TearDown can put the variable back after the test has pointed it at its own
        // servers.
        m_savedFeed = qgetenv("KELVARO_UPDATE_FEED");
        app = std::make_unique<class App>(ui);
        // Replaces the App's version object with a default-constructed VersionInfo before any
        // check runs.
        app->pVersionInfo = std::make_unique<VersionInfo>();
    }

    void TearDown() override
    {
        app.reset();
        qputenv("KELVARO_UPDATE_FEED", m_savedFeed);
    }

    Shown check(const QString &feedAddress)
    {
        qputenv("KELVARO_UPDATE_FEED", feedAddress.toUtf8());
        Shown shown;
        // Runs while the dialog is modal, inside Search4Updates. It writes into the local shown,
        // which is returned only after Search4Updates has come back.
        ui.whileModalDialog = [&](QDialog &window) {
            auto *dialog = qobject_cast<UpdateCheckDialog *>(&window);
            // An ASSERT inside this void lambda returns from the lambda only, so a wrong dialog
            // type ends the hook without pressing Schließen.
            ASSERT_TRUE(dialog);
            // A QPointer, so it turns null once the dialog is deleted; the check after
            // Search4Updates relies on that.
            m_dialog = dialog;
            shown.appVersion = dialog->AppVersionText()->text();
            shown.latestVersion = dialog->LatestVersionText()->text();
            shown.message = dialog->MessageText()->text();
            // Reads the label's accessible name, as a screen reader would get it.
            shown.spokenMessage = QAccessible::queryAccessibleInterface(dialog->MessageText())->text(QAccessible::Name);
            shown.downloadUrl = dialog->pDownloadURL;
            shown.downloadVisible = dialog->DownloadButton()->isVisible();
            shown.downloadEnabled = dialog->DownloadButton()->isEnabled();
            saveScreenshot(*dialog);
            if (shown.downloadVisible) {
                // The list of opened URLs may hold entries from before, so only those added by
                // this click are kept.
                const qsizetype before = ui.openedUrls.size();
                QTest::mouseClick(dialog->DownloadButton(), Qt::LeftButton);
                shown.openedByDownload = ui.openedUrls.mid(before);
                // Download must leave the dialog open; it is still visible after the click.
                shown.openAfterDownload = dialog->isVisible();
            }
            // Runs after Download has been pressed and before Schließen.
            if (whileShown)
                whileShown(*dialog);
            QTest::mouseClick(dialog->CloseWindowButton(), Qt::LeftButton);
            // Closing may have deleted it already.
            shown.closedBySchliessen = !m_dialog || !m_dialog->isVisible();
        };
        // Returns only after the modal showing has ended.
        app->Search4Updates();
        // Closed, not hidden: the dialog is gone once the modal showing ends.
        EXPECT_TRUE(m_dialog.isNull());
        return shown;
    }

    // With KELVARO_SCREENSHOTS naming a folder, each dialog shown is saved
    // there as a picture to look at.
    static void saveScreenshot(QWidget &dialog)
    {
        // Static, so numbering runs on across every check and test, and one picture never
        // overwrites another.
        static int count = 0;
        const QString folder = qEnvironmentVariable("KELVARO_SCREENSHOTS");
        // With the variable unset or empty, nothing is saved.
        if (!folder.isEmpty())
            dialog.grab().save(QStringLiteral("%1/UpdateCheckDialog-%2.png").arg(folder).arg(++count));
    }

    TempHome home;
    FakeUiServices ui;
    // App takes the UI services by reference. Declared after ui, it is built after it and
    // destroyed before it; TearDown also resets it explicitly.
    std::unique_ptr<class App> app;
    // Empty unless a test sets it; check() calls it only when set.
    std::function<void(UpdateCheckDialog &)> whileShown;

private:
    QByteArray m_savedFeed;
    // Outlives a single check, so a dialog that is hidden but not deleted would show as not null
    // after Search4Updates.
    QPointer<UpdateCheckDialog> m_dialog;
};

// Each case gives the feed's latest and update-from texts and address, then what the dialog should
// show. "-" for the latest version means no information. 11.5.6 from 11.5.5 is free, since the
// running 11.5.5 is not below the update-from version. "11.6.0/x" shows as 11.6.0, and an empty
// update-from gives no information.
TEST_F(UpdateCheckTest, AnswersEachVersionOfTheFeed)
{
    const QString newer = UpdateTexts::NewerVersion + Eol;
    const QString freeDownload = newer + UpdateTexts::FreeUpdateLine + Eol + UpdateTexts::DownloadLine + Eol;
    const QString paid = newer + UpdateTexts::PaidUpdateLine + Eol + UpdateTexts::MoreInfoLine + Eol;
    const QString noNewer = UpdateTexts::NoNewerVersion + Eol;
    const QString noInformation = UpdateTexts::NoInformation + Eol;
    struct Case {
        QByteArray latest;
        QByteArray updateFrom;
        QByteArray url;
        QString latestShown;
        QString message;
        QString download;
    } const cases[] = {
        {"11.5.5", "11.0.0", DownloadUrl.toUtf8(), "11.5.5", noNewer, ""},
        {"11.5.4", "11.0.0", DownloadUrl.toUtf8(), "11.5.4", noNewer, ""},
        {"11.5.6", "11.0.0", DownloadUrl.toUtf8(), "11.5.6", freeDownload, DownloadUrl},
        {"11.5.6", "11.5.5", DownloadUrl.toUtf8(), "11.5.6", freeDownload, DownloadUrl},
        {"11.5.6", "11.0.0", "", "11.5.6", newer, ""},
        {"11.10.0", "11.0.0", DownloadUrl.toUtf8(), "11.10.0", freeDownload, DownloadUrl},
        {"12.0.0", "12.0.0", DownloadUrl.toUtf8(), "12.0.0", paid, ""},
        {"11.6.0/x", "11.0.0", DownloadUrl.toUtf8(), "11.6.0", freeDownload, DownloadUrl},
        {"11.6.0", "", DownloadUrl.toUtf8(), "-", noInformation, ""},
        // A number beyond 32 bits is no release: no information, not "newer".
        {"99999999999999999999.1", "11.0.0", DownloadUrl.toUtf8(), "-", noInformation, ""},
        {"11.6.0", "0.4294967296.0", DownloadUrl.toUtf8(), "-", noInformation, ""},
        // Only web addresses are handed to the browser.
        {"11.6.0", "11.0.0", "file:///home/lehrer/.bashrc", "11.6.0", newer, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.latest + " / " + c.updateFrom + " / " + c.url).constData());
        // A fresh server per case; at least one connection shows the feed was fetched rather than
        // cached.
        FeedServer server(FeedServer::feed(c.latest, c.updateFrom, c.url));
        const Shown shown = check(server.address());
        EXPECT_GE(server.connections(), 1);
        // The running version appears only when the feed gave information; otherwise both fields
        // show "-".
        EXPECT_EQ(shown.appVersion, c.latestShown == u"-" ? QStringLiteral("-") : QStringLiteral("11.5.5"));
        EXPECT_EQ(shown.latestVersion, c.latestShown);
        EXPECT_EQ(shown.message, c.message);
        // Without the line break that ends the last line on the screen.
        EXPECT_EQ(shown.spokenMessage, c.message.chopped(Eol.size()));
        EXPECT_EQ(shown.downloadUrl, c.download);
        // The button is shown and enabled exactly when an address is offered.
        EXPECT_EQ(shown.downloadVisible, !c.download.isEmpty());
        EXPECT_EQ(shown.downloadEnabled, !c.download.isEmpty());
        // Without an address the hook never pressed Download, so nothing opened is checked then.
        if (!c.download.isEmpty()) {
            EXPECT_EQ(shown.openedByDownload, QStringList{c.download});
            EXPECT_TRUE(shown.openAfterDownload);
        }
        EXPECT_TRUE(shown.closedBySchliessen);
    }
    // One modal dialog per case, so no check ended without showing it.
    EXPECT_EQ(ui.modalDialogs.size(), std::size(cases));
}

TEST_F(UpdateCheckTest, AFeedThatCannotBeReadGivesNoInformation)
{
    // The elements stand in a page with no body, so they do not count.
    FeedServer noBody(FeedServer::page("<html><qrvlatest>11.6.0</qrvlatest><qrvupdatefrom>11.0.0</qrvupdatefrom>"));
    FeedServer emptyAnswer{QByteArray()};
    // An unreadable page, an empty answer and a refused connection must each end the same way.
    for (const QString &address : {noBody.address(), emptyAnswer.address(), FeedServer::refusedAddress()}) {
        SCOPED_TRACE(address.toStdString());
        const Shown shown = check(address);
        EXPECT_EQ(shown.message, UpdateTexts::NoInformation + Eol);
        // The spoken text lacks the trailing line break of the shown one.
        EXPECT_EQ(shown.spokenMessage, UpdateTexts::NoInformation);
        EXPECT_EQ(shown.appVersion, QStringLiteral("-"));
        EXPECT_EQ(shown.latestVersion, QStringLiteral("-"));
        EXPECT_FALSE(shown.downloadVisible);
        EXPECT_FALSE(shown.downloadEnabled);
    }
}

TEST_F(UpdateCheckTest, EachCheckShowsANewDialog)
{
    FeedServer feed(FeedServer::feed("11.6.0", "11.0.0", DownloadUrl.toUtf8()));
    QList<UpdateCheckDialog *> dialogs;
    // While shown, the dialog is the one UpdateCheckDialog::instance returns.
    whileShown = [&dialogs](UpdateCheckDialog &dialog) {
        dialogs << &dialog;
        EXPECT_EQ(UpdateCheckDialog::instance(), &dialog);
    };
    EXPECT_EQ(check(feed.address()).latestVersion, QStringLiteral("11.6.0"));
    // Nothing of the first check carries over to the second.
    const Shown second = check(FeedServer::refusedAddress());
    EXPECT_EQ(second.latestVersion, QStringLiteral("-"));
    EXPECT_TRUE(second.downloadUrl.isEmpty());
    ASSERT_EQ(dialogs.size(), 2);
    // The fake services record each modal dialog by its class name.
    EXPECT_EQ(ui.modalDialogs, (QStringList{QStringLiteral("UpdateCheckDialog"), QStringLiteral("UpdateCheckDialog")}));
}

// Escape would normally close a QDialog and Return or Enter press a default button; here no key,
// on the dialog or on either button, closes it or opens anything.
TEST_F(UpdateCheckTest, TheWebAddressButtonOpensTheHomePageAndKeysPressNothing)
{
    FeedServer feed(FeedServer::feed("11.6.0", "11.0.0", DownloadUrl.toUtf8()));
    whileShown = [this](UpdateCheckDialog &dialog) {
        // Safe to clear, because check() has already recorded the URLs opened by Download before
        // whileShown runs.
        ui.openedUrls.clear();
        QTest::mouseClick(dialog.BevelButton1(), Qt::LeftButton);
        EXPECT_EQ(ui.openedUrls, QStringList{ShellTexts::HomePageUrl});
        EXPECT_TRUE(dialog.isVisible());

        ui.openedUrls.clear();
        for (QWidget *focus : {static_cast<QWidget *>(&dialog), static_cast<QWidget *>(dialog.DownloadButton()),
                               static_cast<QWidget *>(dialog.CloseWindowButton())}) {
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                QTest::keyClick(focus, key);
        }
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(ui.openedUrls.isEmpty());
    };
    // After all those keys, the dialog is still closed by its close button.
    EXPECT_TRUE(check(feed.address()).closedBySchliessen);
}

TEST_F(UpdateCheckTest, TheDialogIsLaidOutAsDrawn)
{
    FeedServer feed(FeedServer::feed("11.6.0", "11.0.0", DownloadUrl.toUtf8()));
    const QString message =
        UpdateTexts::NewerVersion + Eol + UpdateTexts::FreeUpdateLine + Eol + UpdateTexts::DownloadLine + Eol;
    whileShown = [&message](UpdateCheckDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), UpdateTexts::DialogTitle);
        // A fixed size: equal minimum and maximum sizes leave nothing to resize.
        EXPECT_EQ(dialog.size(), QSize(486, 224));
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()); // not resizable
        const Qt::WindowFlags flags = dialog.windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

        struct Control {
            QWidget *widget;
            QRect geometry;
            QString text;
            int pixelSize;
        } const controls[] = {
            {dialog.DownloadButton(), {356, 77, 110, 28}, QStringLiteral("Download"), 12},
            {dialog.StaticText1(), {79, 47, 100, 20}, QStringLiteral("Ihre Version:"), 13},
            {dialog.StaticText2(), {79, 79, 119, 20}, QStringLiteral("Neueste Version:"), 13},
            {dialog.AppVersionText(), {210, 47, 100, 20}, QStringLiteral("11.5.5"), 13},
            {dialog.LatestVersionText(), {210, 79, 100, 20}, QStringLiteral("11.6.0"), 13},
            {dialog.MessageText(), {79, 111, 387, 63}, message, 11},
            {dialog.CloseWindowButton(), {356, 182, 110, 28}, QStringLiteral("Schließen"), 12},
            {dialog.StaticText3(), {79, 15, 387, 20}, QStringLiteral("Kelvaro Aktualisierungen:"), 13},
            {dialog.Separator1(), {79, 38, 387, 3}, QString(), -1},
            {dialog.BevelButton1(), {79, 182, 211, 28}, QStringLiteral(" www.quorvel.example"), 10},
        };
        // QObject::children keeps children in the order they were added, so rising indexes show
        // the creation order.
        QWidget *previous = nullptr;
        for (const Control &c : controls) {
            SCOPED_TRACE(c.widget->objectName().toStdString());
            EXPECT_EQ(c.widget->geometry(), c.geometry);
            // The separator is neither a label nor a button, so it has no text to compare; its
            // pixel size of -1 skips the font check.
            if (auto *label = qobject_cast<QLabel *>(c.widget)) {
                EXPECT_EQ(label->text(), c.text);
            }
            if (auto *button = qobject_cast<QPushButton *>(c.widget)) {
                EXPECT_EQ(button->text(), c.text);
                EXPECT_FALSE(button->isDefault());
                EXPECT_FALSE(button->autoDefault());
            }
            if (c.pixelSize > 0) {
                EXPECT_EQ(c.widget->font().pixelSize(), c.pixelSize);
            }
            // Created in this order, which is the tab order too.
            if (previous) {
                EXPECT_LT(dialog.children().indexOf(previous), dialog.children().indexOf(c.widget));
            }
            previous = c.widget;
        }
        // Reached by Tab only, not by a mouse click.
        EXPECT_EQ(dialog.BevelButton1()->focusPolicy(), Qt::TabFocus);
        // Plain text, so no part of the message is read as rich text.
        EXPECT_EQ(dialog.MessageText()->textFormat(), Qt::PlainText);
    };
    check(feed.address());
}

} // namespace
