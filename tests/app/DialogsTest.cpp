// The message boxes, the three-button question and the wait window, driven
// through their widgets (shown without a modal loop).
#include "ShellFixture.h"

#include "app/BackdropCanvas.h"
#include "app/MessageDialog.h"
#include "app/OKDialog.h"
#include "app/ShellTexts.h"
#include "app/WaitMessagesWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// Each case builds a fresh box, so nothing carries over between cases. An empty caption makes the
// button read "OK"; any other caption is shown exactly as given.
TEST_F(ShellTest, OKDialogShowsHeaderTextAndCaptionAsGiven)
{
    struct Case {
        const char *header, *text, *caption, *shownCaption;
    };
    const Case cases[] = {
        {"Doveduduzodezedozuv nicht gefunden!", "Die Datenbank mit den Doveduduzodezedozuv wurde nicht gefunden!", "",
         "OK"},
        {"", "", "Weiter", "Weiter"},
        {"Größe ändern?", "Äußerst lange Erklärung mit Umlauten: äöüß ÄÖÜ.", "Schließen", "Schließen"},
        // What a spooler or a file name brings along is shown, not obeyed.
        {"<b>Drucker</b>", "<h1>lpr:</h1><img src=\"/x.png\"> &amp;", "", "OK"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.header);
        OKDialog box;
        box.InitOKDialog(QString::fromUtf8(c.header), QString::fromUtf8(c.text), QString::fromUtf8(c.caption));
        EXPECT_EQ(box.HeaderText()->text(), QString::fromUtf8(c.header));
        EXPECT_EQ(box.SubText()->text(), QString::fromUtf8(c.text));
        // Plain text on both labels means tags and entities in a header or text appear as literal
        // characters and are never rendered. The fourth case depends on this.
        EXPECT_EQ(box.HeaderText()->textFormat(), Qt::PlainText);
        EXPECT_EQ(box.SubText()->textFormat(), Qt::PlainText);
        EXPECT_EQ(box.OKButton()->text(), QString::fromUtf8(c.shownCaption));
        EXPECT_TRUE(box.HeaderText()->font().bold());
        EXPECT_EQ(box.windowTitle(), u"Kelvaro");
        // The picture must be loaded for every case, including the ones with an empty header and
        // text.
        EXPECT_FALSE(box.Canvas1()->backdrop().isNull()) << "the warning picture";
        EXPECT_EQ(box.BevelButton1()->text(), ShellTexts::MakerHostCaption);
        // Equality with the shared text alone would not require the leading space; this check
        // keeps it required whatever that text becomes.
        EXPECT_TRUE(box.BevelButton1()->text().startsWith(u' '));
        // Both buttons keep the fixed height of 28 pixels in every case, whatever their captions
        // are.
        EXPECT_EQ(box.OKButton()->height(), 28);
        EXPECT_EQ(box.BevelButton1()->height(), 28);
    }
}

TEST_F(ShellTest, ReturnPressesOKAndTheWebButtonLeavesTheBoxOpen)
{
    OKDialog box;
    OKSheetDialog sheet(QStringLiteral("Kopf"), QStringLiteral("Text"), QString());
    // The sheet is driven through its OKDialog base with the same steps, so the web button, Escape
    // and Return must behave alike for both.
    for (OKDialog *dialog : {&box, static_cast<OKDialog *>(&sheet)}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        // Cleared per dialog, so that each pass compares only the URL its own click recorded.
        ui.openedUrls.clear();
        dialog->show();
        // Clicking the web button records the home page in ui.openedUrls. It does not close the
        // dialog.
        dialog->BevelButton1()->click();
        EXPECT_EQ(ui.openedUrls, QStringList{ShellTexts::HomePageUrl});
        EXPECT_TRUE(dialog->isVisible());

        // OK is the default button, not a cancel button.
        QTest::keyClick(dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible()) << "Escape is no answer";

        // Return presses the default OK button, which accepts the dialog and hides it.
        QTest::keyClick(dialog, Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
}

TEST_F(ShellTest, OKDialogGrowsItsTextWhenEnlargedWhileTheSheetKeepsItsSize)
{
    OKDialog box;
    box.InitOKDialog(QStringLiteral("Kopf"), QStringLiteral("Text"), QString());
    box.show();
    const QRect text = box.SubText()->geometry();
    const QRect ok = box.OKButton()->geometry();
    const QRect web = box.BevelButton1()->geometry();
    const QRect picture = box.Canvas1()->geometry();

    // The expectations below take every growth to be exactly 169 wide and 124 high. They hold only
    // if the box starts at 431 by 176.
    box.resize(431 + 169, 176 + 124);
    // Lets the resize reach the box, so its children are placed anew before their geometry is
    // read.
    QCoreApplication::processEvents();

    // The text grows by the whole growth in both directions. The OK button only moves by it.
    EXPECT_EQ(box.SubText()->geometry(), text.adjusted(0, 0, 169, 124));
    EXPECT_EQ(box.OKButton()->geometry(), ok.translated(169, 124)) << "keeps its distance to right and bottom";
    // adjusted(0, 124, 169, 124) moves the web button's top and bottom down by 124 and its right
    // edge by 169. So it widens, moves down and keeps its height.
    EXPECT_EQ(box.BevelButton1()->geometry(), web.adjusted(0, 124, 169, 124));
    EXPECT_EQ(box.Canvas1()->geometry(), picture);
    EXPECT_EQ(box.minimumSize(), QSize(64, 64));

    OKSheetDialog sheet(QStringLiteral("Kopf"), QStringLiteral("Text"), QString());
    // Built with its texts in the constructor, the sheet gets a fixed size and a fixed text
    // rectangle. Its width and height limits are equal.
    EXPECT_EQ(sheet.size(), QSize(438, 189));
    EXPECT_EQ(sheet.minimumSize(), sheet.maximumSize()) << "a sheet cannot be resized";
    EXPECT_EQ(sheet.SubText()->geometry(), QRect(82, 56, 329, 79));
}

TEST(MessageDialog, ShowsTheButtonsThatHaveCaptionsAndAnswersWhichWasPressed)
{
    struct Case {
        const char *name;
        const char *alternate, *cancel;
        int buttons;
        int pressed; // 1 action, 0 alternate, -1 cancel
    };
    const Case cases[] = {
        {"action only", "", "", 1, 1},
        {"action and cancel, cancel pressed", "", "Abbrechen", 2, -1},
        {"three buttons, alternate pressed", "Nicht sichern", "Abbrechen", 3, 0},
        {"three buttons, action pressed", "Nicht sichern", "Abbrechen", 3, 1},
        {"action and alternate, alternate pressed", "Weiter", "", 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MessageDialogRequest request;
        request.message = QStringLiteral("Änderungen sichern?");
        request.explanation = QStringLiteral("Erklärung");
        request.actionCaption = QStringLiteral("Sichern");
        request.alternateCaption = QString::fromUtf8(c.alternate);
        request.cancelCaption = QString::fromUtf8(c.cancel);
        MessageDialog dialog(request);
        dialog.show();

        // One button for the action plus one per non-empty caption. For example, "Weiter" with an
        // empty cancel caption gives 2.
        EXPECT_EQ(dialog.buttons().size(), c.buttons);
        EXPECT_EQ(dialog.text(), request.message);
        EXPECT_EQ(dialog.informativeText(), request.explanation);
        EXPECT_EQ(dialog.icon(), QMessageBox::Warning);
        EXPECT_EQ(dialog.actionButton()->text(), u"Sichern");
        EXPECT_EQ(dialog.alternateButton() != nullptr, !request.alternateCaption.isEmpty());
        EXPECT_EQ(dialog.cancelButton() != nullptr, !request.cancelCaption.isEmpty());

        // Chooses the button the case presses; a button without a caption is null, which the
        // assertion catches.
        QAbstractButton *button = c.pressed == 1   ? dialog.actionButton()
                                  : c.pressed == 0 ? dialog.alternateButton()
                                                   : dialog.cancelButton();
        ASSERT_TRUE(button);
        button->click();
        // The answer is derived from the clicked button: 1 for action, 0 for alternate, -1 for
        // cancel.
        EXPECT_EQ(dialog.answer(), c.pressed);
    }
}

TEST(MessageDialog, EscapeWithoutACancelButtonGivesNoAnswer)
{
    // Whether or not there is an alternate button, Escape without a cancel button does nothing.
    // Return then presses the action button as the default, giving 1.
    for (const QString &alternate : {QString(), QStringLiteral("Nein")}) {
        SCOPED_TRACE(alternate.toStdString());
        MessageDialogRequest request;
        request.actionCaption = QStringLiteral("OK");
        request.alternateCaption = alternate;
        MessageDialog dialog(request);
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.clickedButton(), nullptr) << "Escape pressed no button";
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_EQ(dialog.answer(), 1);
    }
}

TEST(MessageDialog, EscapeWithACancelButtonAnswersCancel)
{
    MessageDialogRequest request;
    request.actionCaption = QStringLiteral("Sichern");
    request.alternateCaption = QStringLiteral("Nicht sichern");
    request.cancelCaption = QStringLiteral("Abbrechen");
    MessageDialog dialog(request);
    dialog.show();
    // Before any press the answer is 0, the same value as the alternate button. So 0 alone does
    // not show that the alternate button was pressed.
    EXPECT_EQ(dialog.answer(), 0) << "nothing pressed yet";
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // With a cancel button present, Escape presses it, and the answer becomes -1.
    EXPECT_EQ(dialog.answer(), -1);
}

TEST_F(ShellTest, TheWaitWindowIsOneWindowThatKeepsItsLastMessageAndCannotBeClosed)
{
    auto *front = new QWidget;
    front->setGeometry(100, 100, 600, 400);
    // Registering the window makes it one of the program's windows. It is also counted in the
    // window count at the end.
    app->RegisterWindow(front);
    front->show();

    WaitMessagesWindow *wait = WaitMessagesWindow::instance();
    EXPECT_FALSE(wait->isVisible()) << "created hidden";
    EXPECT_EQ(wait->MessageText()->text(), u"Bitte warten...");
    EXPECT_EQ(wait->windowTitle(), u"Bitte warten...");
    // The size is fixed at 299 by 64; equal minimum and maximum stop any resizing.
    EXPECT_EQ(wait->size(), QSize(299, 64));
    EXPECT_EQ(wait->minimumSize(), wait->maximumSize());
    // None of the title-bar buttons for closing, minimising or maximising is offered.
    EXPECT_FALSE(wait->windowFlags() &
                 (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    wait->MessageText()->setText(QStringLiteral("Die Liste wird aufgebaut..."));
    wait->Show();
    EXPECT_TRUE(wait->isVisible());
    // The gap between the two centres may be up to 2 pixels in all, because an odd size such as
    // the 299 width has no whole-pixel centre.
    const QPoint offCentre = wait->geometry().center() - front->geometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2)
        << "centred over the window in front, off by " << offCentre.x() << "," << offCentre.y();
    // close() returns false, meaning the window refused the close request.
    EXPECT_FALSE(wait->close()) << "only its caller hides it";
    QTest::keyClick(wait, Qt::Key_Escape);
    EXPECT_TRUE(wait->isVisible());
    wait->Hide();

    // instance() hands out the same window each time. Its text therefore survives Hide and Show.
    EXPECT_EQ(WaitMessagesWindow::instance(), wait);
    wait->Show();
    EXPECT_EQ(wait->MessageText()->text(), u"Die Liste wird aufgebaut...");
    wait->Hide();
    // Two windows: the registered front window and the wait window.
    EXPECT_EQ(app->WindowCount(), 2) << "the wait window stays among the windows while hidden";
}
