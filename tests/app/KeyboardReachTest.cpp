// Every command of the windows and dialogs by keyboard alone: Tab reaches
// each button that does something, and Space or Return presses it.
#include "ShellFixture.h"

#include "app/AboutDialog.h"
#include "app/BackdropCanvas.h"
#include "app/ExtendedEditField.h"
#include "app/Menu.h"
#include "app/OKDialog.h"
#include "app/ShellTexts.h"
#include "conduct/HeadRatingWindow.h"
#include "prefs_dialog/PrefsDialog.h"
#include "printing/PrintSentencesTexts.h"
#include "printing/PrintSentencesWindow.h"
#include "sentence_window/SentenceWindow.h"
#include "sentence_window/SentenceWindowControls.h"
#include "update/UpdateCheckDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <functional>
#include <memory>

namespace {

class KeyboardReachTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        app->_ApplicationAddMenuHandlers();
        startUp();
    }

    // Puts the window in front and presses Tab from where the focus is
    // until it is on `target`; false when Tab never gets there.
    static bool tabTo(QWidget *target)
    {
        QWidget *window = target->window();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        if (!QApplication::focusWidget())
            QTest::keyClick(window, Qt::Key_Tab);
        for (int i = 0; i < 40; ++i) {
            QWidget *focused = QApplication::focusWidget();
            if (!focused)
                return false;
            if (focused == target)
                return true;
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        return false;
    }

    // Presses `key` on the control that has the focus.
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // Plays the teacher's part in the pop-up menu that the next key opens:
    // goes down `rowsDown` rows and presses Return there. The rows it saw
    // end up in `seen`.
    static void chooseInNextMenu(int rowsDown, QStringList &seen)
    {
        auto *watch = new QTimer;
        watch->setInterval(10);
        QObject::connect(watch, &QTimer::timeout, watch, [watch, rowsDown, &seen] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            watch->stop();
            watch->deleteLater();
            for (QAction *row : menu->actions())
                seen << row->text();
            for (int i = 0; i < rowsDown; ++i)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        watch->start();
    }
};

TEST_F(KeyboardReachTest, EveryWebAndBookButtonIsATabStopThatSpaceAndReturnOpen)
{
    std::unique_ptr<QWidget> owned;
    const auto shown = [&owned](QWidget *dialog) {
        owned.reset(dialog);
        dialog->show();
        return dialog;
    };
    const QString homePage = ShellTexts::HomePageUrl;
    struct Case {
        const char *name;
        std::function<QWidget *()> open; // the button, in its window as the program shows it
        QString url;
    };
    const Case cases[] = {
        {"web address of the message box",
         [&shown] {
             auto *box = new OKDialog;
             box->InitOKDialog(QStringLiteral("Kopf"), QStringLiteral("Text"), QString());
             return static_cast<OKDialog *>(shown(box))->BevelButton1();
         },
         homePage},
        {"web address of the sheet",
         [&shown] {
             auto *sheet = new OKSheetDialog(QStringLiteral("Kopf"), QStringLiteral("Text"), QString(), nullptr);
             return static_cast<OKSheetDialog *>(shown(sheet))->BevelButton1();
         },
         homePage},
        {"link strip of the about box",
         [] {
             Menu().dispatch(QStringLiteral("AboutMenuItem"));
             return AboutDialog::instance()->BevelButton1();
         },
         homePage},
        {"web address of the update dialog",
         [&shown] { return static_cast<UpdateCheckDialog *>(shown(UpdateCheckDialog::instance()))->BevelButton1(); },
         homePage},
        {"\"Mehr Info...\" of the print window",
         [] {
             Menu().dispatch(QStringLiteral("PrintSentenceListItem"));
             return PrintSentencesWindow::instance()->BevelButton1();
         },
         PrintSentencesTexts::BookPageUrl},
        {"magnifier of the preferences",
         [] {
             Menu().dispatch(QStringLiteral("EditPrefsMenuItem"));
             return PrefsDialog::existing()->Canvas1();
         },
         QUrl::fromLocalFile(folder.path()).toString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *button = c.open();
        const QPointer<QWidget> window = button->window();
        const bool reached = tabTo(button);
        EXPECT_TRUE(reached) << "Tab gets there";
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            if (!reached)
                break;
            SCOPED_TRACE(key == Qt::Key_Space ? "Space" : "Return");
            ui.openedUrls.clear();
            press(key);
            EXPECT_EQ(ui.openedUrls, QStringList{c.url});
            EXPECT_TRUE(window && window->isVisible()) << "the window stays open";
            EXPECT_TRUE(ui.okDialogs.isEmpty() && ui.msgBoxes.isEmpty() && ui.printDialogs == 0)
                << "nothing else was pressed";
        }
        // Closed as its user would, so that the sentence window is in front
        // again for the next command.
        if (window && window != owned.get())
            window->close();
        owned.reset();
        settle();
    }
}

// Opened by its menu command, each dialog has the focus on its first control
// at the top; Tab then goes down the dialog as it is read, left to right in
// a line, and the default button comes last, before the first again.
TEST_F(KeyboardReachTest, TabGoesDownTheDialogsAsTheyAreReadWithTheDefaultButtonLast)
{
    struct Case {
        const char *command;
        QStringList stops; // from the focus the dialog opens with
    } const cases[] = {
        {"EditPrefsMenuItem",
         {"SelectDBButton", "Canvas1", "FontPopupMenu", "FSizePopupMenu", "UseDuCheckBox", "CancelButton",
          "SaveButton"}},
        {"PrintSentenceListItem",
         {"CatListBox", "PushButton2", "PushButton1", "CancelButton", "BevelButton1", "PrintButton"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        Menu().dispatch(QString::fromLatin1(c.command));
        settle();
        QWidget *opened = QApplication::focusWidget();
        ASSERT_NE(opened, nullptr);
        const QPointer<QWidget> dialog = opened->window();
        QStringList stops;
        for (QWidget *focused = opened; focused && stops.size() <= c.stops.size();
             focused = QApplication::focusWidget()) {
            stops << focused->objectName();
            press(Qt::Key_Tab);
            if (QApplication::focusWidget() == opened)
                break;
        }
        EXPECT_EQ(stops.join(u' ').toStdString(), c.stops.join(u' ').toStdString());
        EXPECT_EQ(QApplication::focusWidget(), opened) << "the last stop leads back to the first";
        if (dialog)
            dialog->close();
        settle();
    }
}

TEST_F(KeyboardReachTest, TheActionsMenuOpensFromTheKeyboardAndSwitchesListEditing)
{
    SentenceWindow *window = SentenceWindow::existing();
    ASSERT_TRUE(tabTo(window->ActionsButton()));

    QStringList rows;
    chooseInNextMenu(1, rows); // "Liste änderbar"
    press(Qt::Key_Space);
    EXPECT_EQ(rows, QStringList({"Liste änderbar", "Liste nicht änderbar", "", "Voreinstellungen..."}));
    EXPECT_TRUE(window->IsSentenceListEditable());

    ASSERT_TRUE(tabTo(window->ActionsButton()));
    rows.clear();
    chooseInNextMenu(2, rows); // "Liste nicht änderbar"
    press(Qt::Key_Return);
    EXPECT_FALSE(rows.isEmpty()) << "Return opened the menu";
    EXPECT_FALSE(window->IsSentenceListEditable());
}

TEST_F(KeyboardReachTest, UebernehmenAndTheLineArrowsAreTabStopsThatSpacePresses)
{
    SentenceWindow *window = SentenceWindow::existing();

    // The collect field handed over from the keyboard.
    window->SentenceFromListField()->setFocus();
    QTest::keyClicks(window->SentenceFromListField(), QStringLiteral("Anna hilft gern."));
    ASSERT_TRUE(tabTo(window->TransferNumListButton()));
    press(Qt::Key_Space);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Anna hilft gern.");
    EXPECT_EQ(window->TargetProcNameField()->text(), u"Text ist in der Zwischenablage!");

    // The line number stepped from the keyboard.
    window->TabPanel1()->setValue(1);
    window->SubNoEditField()->setFocus();
    ASSERT_TRUE(tabTo(window->LittleArrows1()->upButton()));
    press(Qt::Key_Space);
    press(Qt::Key_Space);
    EXPECT_EQ(window->SubNoEditField()->text(), u"2");
    ASSERT_TRUE(tabTo(window->LittleArrows1()->downButton()));
    press(Qt::Key_Space);
    EXPECT_EQ(window->SubNoEditField()->text(), u"1");

    // "Übernehmen" of a conduct-grade window with nothing rated: it only
    // beeps, and so shows it was pressed.
    Menu().dispatch(QStringLiteral("kFileMenuSNew"));
    auto *conduct = qobject_cast<HeadRatingWindow *>(app->Window(0));
    ASSERT_NE(conduct, nullptr);
    ASSERT_TRUE(tabTo(conduct->TransferNumListButton()));
    const int beeps = ui.beeps;
    press(Qt::Key_Space);
    EXPECT_EQ(ui.beeps, beeps + 1);
}

} // namespace
