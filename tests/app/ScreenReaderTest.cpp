// What the screen reader is told beyond the names of the controls: the wait
// window says what it waits for, a hand-over is announced wherever the focus
// is, and a pop-up menu without a label on the screen still says what it is.
#include "ShellFixture.h"

#include "app/Menu.h"
#include "app/WaitMessagesWindow.h"
#include "conduct/HeadRatingWindow.h"
#include "prefs_dialog/PrefsDialog.h"
#include "sentence_window/SentenceWindow.h"
#include "sentence_window/SentenceWindowControls.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

const QString Notice = QStringLiteral("Text ist in der Zwischenablage!");

class ScreenReaderTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        app->_ApplicationAddMenuHandlers();
        startUp();
    }

    static QAccessibleInterface *accessible(QObject *object) { return QAccessible::queryAccessibleInterface(object); }

    // The notifications a screen reader finds shown in the window.
    static QList<QWidget *> notifications(QWidget *window)
    {
        QList<QWidget *> found;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (widget->isVisibleTo(window) && accessible(widget)->role() == QAccessible::Notification)
                found << widget;
        }
        return found;
    }

    // Counts the times a widget appears.
    class Appearances : public QObject {
    public:
        int count = 0;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                ++count;
            return false;
        }
    };
};

TEST_F(ScreenReaderTest, TheWaitWindowSaysWhatItWaitsForAsANotificationWithANamedWheel)
{
    SentenceWindow *window = SentenceWindow::existing();
    const QPointer<WaitMessagesWindow> wait = WaitMessagesWindow::instance();
    // What the screen reader finds while the orienting draft is built.
    struct Seen {
        bool shown = false;
        QAccessible::Role role = QAccessible::NoRole;
        QString name;
        QAccessible::Role wheelRole = QAccessible::NoRole;
        QString wheelName;
    } seen;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        if (!wait || !wait->isVisible() || seen.shown)
            return;
        seen = {true, accessible(wait)->role(), accessible(wait)->text(QAccessible::Name),
                accessible(wait->ProgressWheel1())->role(),
                accessible(wait->ProgressWheel1())->text(QAccessible::Name)};
    });
    watch.start();

    QTabBar *tabs = window->TabPanel1()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    watch.stop();

    ASSERT_TRUE(seen.shown) << "the build showed the wait window";
    EXPECT_EQ(seen.role, QAccessible::Notification);
    EXPECT_EQ(seen.name, u"Die Liste wird aufgebaut...");
    EXPECT_EQ(seen.wheelRole, QAccessible::Animation);
    EXPECT_EQ(seen.wheelName, u"Bitte warten...");
    EXPECT_FALSE(wait->isVisible());
}

TEST_F(ScreenReaderTest, TheClipboardNoticeAppearsAsANotificationInTheMainWindowInFront)
{
    SentenceWindow *sentence = SentenceWindow::existing();
    struct Case {
        const char *name;
        std::function<QWidget *()> front; // the main window in front, as the teacher brought it there
    };
    const Case cases[] = {
        {"sentence window", [sentence] { return sentence; }},
        {"conduct-grade window",
         [this] {
             Menu().dispatch(QStringLiteral("kFileMenuSNew"));
             return app->Window(0);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *window = c.front();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        ASSERT_EQ(app->Window(0), window);
        auto *status = window->findChild<QLabel *>(QStringLiteral("TargetProcNameField"));
        auto *timer = window->findChild<QTimer *>(QStringLiteral("ClipReadyTimer"));
        ASSERT_TRUE(status && timer);
        // The window's period, shortened so that the test runs quicker.
        timer->setInterval(300);
        EXPECT_TRUE(notifications(window).isEmpty());

        app->TransferSentence(QStringLiteral("Anna hilft gern."));
        const QList<QWidget *> shown = notifications(window);
        ASSERT_EQ(shown.size(), 1);
        QWidget *notice = shown.constFirst();
        EXPECT_EQ(accessible(notice)->text(QAccessible::Name), Notice);
        EXPECT_TRUE(status->isAncestorOf(notice)) << "it is the status line's notice";
        if (window != sentence) {
            EXPECT_TRUE(notifications(sentence).isEmpty()) << "the window behind says nothing";
        }

        // A second hand-over is announced again.
        Appearances appearances;
        notice->installEventFilter(&appearances);
        app->TransferSentence(QStringLiteral("Anna hilft gern."));
        EXPECT_EQ(appearances.count, 1);
        EXPECT_EQ(notifications(window), shown);

        // It goes with the notice.
        ASSERT_TRUE(QTest::qWaitFor([status] { return status->text().isEmpty(); }, 3000));
        EXPECT_TRUE(notifications(window).isEmpty());
        notice->removeEventFilter(&appearances);
    }
}

TEST_F(ScreenReaderTest, TheListSizePopUpIsLabelledForTheScreenReaderAlone)
{
    Menu().dispatch(QStringLiteral("EditPrefsMenuItem"));
    PrefsDialog *dialog = PrefsDialog::existing();
    ASSERT_NE(dialog, nullptr);
    QComboBox *size = dialog->FSizePopupMenu();

    // On this desktop the pop-up's name is the size it shows; the label
    // related to it says what it is.
    EXPECT_EQ(accessible(size)->text(QAccessible::Value), u"13");
    QLabel *label = nullptr;
    for (const auto &[other, relation] : accessible(size)->relations(QAccessible::Label)) {
        auto *related = qobject_cast<QLabel *>(other->object());
        if (related && related->buddy() == size)
            label = related;
    }
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), u"Schriftgröße für Satzliste");
    EXPECT_TRUE(label->isVisibleTo(dialog)) << "the screen reader finds what it shows";

    // The label lies under the pop-up, where the pop-up went as it opened,
    // and nothing of it shows.
    EXPECT_EQ(label->geometry(), size->geometry());
    const QRect area(size->mapTo(dialog, QPoint(0, 0)), size->size());
    const QImage with = dialog->grab(area).toImage();
    label->hide();
    const QImage without = dialog->grab(area).toImage();
    label->show();
    EXPECT_EQ(with, without);
}

} // namespace
