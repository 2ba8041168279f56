// Picking sentences for a student, dragging them out, handing them over, and
// the rows' colours, on the German fixture database (class 1, "Fleiß",
// "Hausaufgaben", grade 1).
#include "SentenceWindowFixture.h"

#include "sentence_window/SentenceWindowControls.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDrag>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The text the window shows in TargetProcNameField after a hand-over, whether by double-click or
// by the transfer button.
const QString Notice = QStringLiteral("Text ist in der Zwischenablage!");

} // namespace

// Each test starts on class 1 with section "1" clicked, so the sentence list holds grade 1 with
// row 2 empty.
class SentencePickingTest : public SentenceWindowTest {
protected:
    void SetUp() override
    {
        SentenceWindowTest::SetUp();
        open(1);
        clickRow(window->SubCatSectionListBox(), QStringLiteral("1"));
        // These three rows are what the row numbers in the tests refer to: row 0 and row 1 are
        // sentences with placeholders, and row 2 and the rows below are empty.
        ASSERT_EQ(rows(window->SentenceListBox()).mid(0, 3),
                  QStringList({"#Er/Sie# erledigt _s Hausaufgaben sorgfältig.", "_ arbeitet zügig.", ""}));
    }

    // Both setters act as the user would. The recomposition test shows that the window reacts to a
    // change of name or sex made this way.
    void setStudent(const QString &name, const QString &sex)
    {
        window->PrenameEditField()->setText(name);
        window->SexPopupMenu()->setCurrentText(sex);
    }

    QString collectField() const { return window->SentenceFromListField()->toPlainText(); }
};

// "#Er/Sie#" becomes the pronoun for the chosen sex, "_s" the genitive of the name (a name ending
// in s gets only an apostrophe), and "_" the name. An empty name leaves "_" as it stands. A plain
// click replaces the field. Alt, or collect mode, appends with a space between, so collect mode on
// an empty field gives a leading space. Clicking the empty row 3 empties the field, or with Alt
// appends just the space.
TEST_F(SentencePickingTest, AClickComposesTheSentenceIntoTheCollectField)
{
    const struct {
        const char *name;
        const char *sex;
        Qt::KeyboardModifiers modifiers;
        bool collectMode;
        const char *before;
        int row;
        const char *after;
    } cases[] = {
        {"Anna", "w", Qt::NoModifier, false, "alt", 0, "Sie erledigt Annas Hausaufgaben sorgfältig."},
        {"Jonas", "m", Qt::NoModifier, false, "", 0, "Er erledigt Jonas' Hausaufgaben sorgfältig."},
        {"Anna", "w", Qt::AltModifier, false, "Anna kommt.", 1, "Anna kommt. Anna arbeitet zügig."},
        {"Jonas", "m", Qt::NoModifier, true, "", 1, " Jonas arbeitet zügig."},
        {"Jonas", "m", Qt::AltModifier, true, "Er kommt.", 0, "Er kommt. Er erledigt Jonas' Hausaufgaben sorgfältig."},
        {"", "m", Qt::NoModifier, false, "alt", 1, "_ arbeitet zügig."},
        {"Anna", "w", Qt::NoModifier, false, "alt", 3, ""},
        {"Anna", "w", Qt::AltModifier, false, "alt", 3, "alt "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << "/" << c.sex << " row " << c.row << " alt "
                                        << bool(c.modifiers & Qt::AltModifier) << " collect " << c.collectMode);
        setStudent(QString::fromUtf8(c.name), QString::fromUtf8(c.sex));
        window->CollectButton()->setChecked(c.collectMode);
        // Clearing the selection before each case makes every click land on a row that was not
        // selected before.
        window->SentenceListBox()->clearSelection();
        window->SentenceFromListField()->setPlainText(QString::fromUtf8(c.before));

        clickRow(window->SentenceListBox(), c.row, c.modifiers);

        EXPECT_EQ(collectField(), QString::fromUtf8(c.after));
    }
    // A single click never starts the hand-over timer. Only a hand-over arms it, as the
    // double-click test shows.
    EXPECT_TRUE(window->ClipReadyTimer()->isActive() == false) << "a click hands nothing over";
}

// The window remembers which sentences it put into the collect field and recomposes all of them
// from the current name and sex. It does not append them again.
TEST_F(SentencePickingTest, ANewNameOrSexRecomposesEveryPickedSentenceButNeverTypedText)
{
    setStudent(QStringLiteral("Anna"), QStringLiteral("w"));
    clickRow(window->SentenceListBox(), 0);
    ASSERT_EQ(collectField(), u"Sie erledigt Annas Hausaufgaben sorgfältig.");

    window->PrenameEditField()->clear();
    // The name is typed key by key. The expected text holds the whole new name, so the field
    // follows each keystroke.
    QTest::keyClicks(window->PrenameEditField(), QStringLiteral("Jonas"));
    EXPECT_EQ(collectField(), u"Sie erledigt Jonas' Hausaufgaben sorgfältig.");
    window->SexPopupMenu()->setCurrentText(QStringLiteral("m"));
    EXPECT_EQ(collectField(), u"Er erledigt Jonas' Hausaufgaben sorgfältig.");

    // Collect mode: every collected sentence follows, none is appended again.
    window->CollectButton()->click();
    ASSERT_TRUE(window->CollectButton()->isChecked());
    clickRow(window->SentenceListBox(), 1);
    ASSERT_EQ(collectField(), u"Er erledigt Jonas' Hausaufgaben sorgfältig. Jonas arbeitet zügig.");
    window->PrenameEditField()->setText(QStringLiteral("Lea"));
    window->SexPopupMenu()->setCurrentText(QStringLiteral("w"));
    EXPECT_EQ(collectField(), u"Sie erledigt Leas Hausaufgaben sorgfältig. Lea arbeitet zügig.");

    // A pick, then one collected with Alt before any name was typed.
    window->CollectButton()->click();
    ASSERT_FALSE(window->CollectButton()->isChecked());
    window->PrenameEditField()->clear();
    window->SentenceListBox()->clearSelection();
    clickRow(window->SentenceListBox(), 1);
    clickRow(window->SentenceListBox(), 0, Qt::AltModifier);
    // The sex is still "w" from earlier, so "#Er/Sie#" becomes "Sie" while the name stays "_"
    // until one is typed.
    ASSERT_EQ(collectField(), u"_ arbeitet zügig. Sie erledigt _s Hausaufgaben sorgfältig.");
    QTest::keyClicks(window->PrenameEditField(), QStringLiteral("Jonas"));
    EXPECT_EQ(collectField(), u"Jonas arbeitet zügig. Sie erledigt Jonas' Hausaufgaben sorgfältig.");

    // The list now shows another criterion, with no row selected: the field
    // still follows the student.
    clickRow(window->SentenceListBox(), 1);
    clickRow(window->SubCatSectionListBox(), QStringLiteral("2"));
    ASSERT_TRUE(window->SentenceListBox()->selectedItems().isEmpty());
    window->PrenameEditField()->setText(QStringLiteral("Lea"));
    EXPECT_EQ(collectField(), u"Lea arbeitet zügig.");
}

// Once the teacher's own text is in the field, neither a new sex nor a new name rewrites it.
// Emptying the field with the trashcan hands it back to the window.
TEST_F(SentencePickingTest, TextTypedIntoTheCollectFieldIsNeverOverwritten)
{
    setStudent(QStringLiteral("Ben"), QStringLiteral("m"));
    clickRow(window->SentenceListBox(), 1);
    ASSERT_EQ(collectField(), u"Ben arbeitet zügig.");
    // Text set into the field that the window did not compose is treated as the teacher's, so the
    // change of sex after it leaves the field alone.
    window->SentenceFromListField()->setPlainText(QStringLiteral("Ben arbeitet zügig. Weiter so!"));
    window->SexPopupMenu()->setCurrentText(QStringLiteral("w"));
    EXPECT_EQ(collectField(), u"Ben arbeitet zügig. Weiter so!");

    // Collected after the teacher's text: the field stays the teacher's.
    window->CollectButton()->click();
    clickRow(window->SentenceListBox(), 0);
    clickRow(window->SentenceListBox(), 1);
    const QString withTyped =
        QStringLiteral("Ben arbeitet zügig. Weiter so! Sie erledigt Bens Hausaufgaben sorgfältig. Ben arbeitet zügig.");
    ASSERT_EQ(collectField(), withTyped);
    window->PrenameEditField()->setText(QStringLiteral("Lea"));
    EXPECT_EQ(collectField(), withTyped);

    // Emptied, the field is the window's again.
    window->TrashcanButton()->click();
    window->SentenceListBox()->clearSelection();
    clickRow(window->SentenceListBox(), 1);
    // Collect mode is still on, so the pick after emptying appends to an empty field, which gives
    // the leading space. The field follows the name again.
    ASSERT_EQ(collectField(), u" Lea arbeitet zügig.");
    window->PrenameEditField()->setText(QStringLiteral("Jonas"));
    EXPECT_EQ(collectField(), u" Jonas arbeitet zügig.");
}

TEST_F(SentencePickingTest, ADoubleClickHandsOverExactlyTheComposedSentence)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    setStudent(QStringLiteral("Anna"), QStringLiteral("w"));
    window->SentenceFromListField()->setPlainText(QStringLiteral("Sammeltext"));
    window->CollectButton()->setChecked(true);

    // The first click of the double-click picks the row, which collect mode appends to the field.
    // The hand-over itself carries only the composed sentence.
    doubleClickRow(window->SentenceListBox(), 0);

    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Sie erledigt Annas Hausaufgaben sorgfältig.")
        << "the sentence alone, not the collect field";
    EXPECT_EQ(window->TargetProcNameField()->text(), Notice);
    EXPECT_TRUE(window->ClipReadyTimer()->isActive());
    EXPECT_EQ(collectField(), u"Sammeltext Sie erledigt Annas Hausaufgaben sorgfältig.") << "its first click picked it";
}

TEST_F(SentencePickingTest, ADraggedRowCarriesItsOwnComposedText)
{
    setStudent(QStringLiteral("Anna"), QStringLiteral("w"));
    clickRow(window->SentenceListBox(), 0);

    // dragText composes the dragged row for the current student without selecting it. The empty
    // row 3 gives an empty text.
    EXPECT_EQ(window->SentenceListBox()->dragText(1), u"Anna arbeitet zügig.");
    EXPECT_EQ(window->SentenceListBox()->dragText(3), u"");
    EXPECT_EQ(selectedRow(window->SentenceListBox()), 0) << "dragging another row leaves the selection";

    // The drag carries the text under the standard arrow pointer, whose tip
    // is the middle of its picture (the hot spot of a drag pointer).
    QDrag *drag = window->SentenceListBox()->newRowDrag(1);
    EXPECT_EQ(drag->mimeData()->text(), u"Anna arbeitet zügig.");
    for (const Qt::DropAction action : {Qt::CopyAction, Qt::MoveAction, Qt::LinkAction}) {
        const QImage pointer = drag->dragCursor(action).toImage();
        ASSERT_FALSE(pointer.isNull()) << action;
        // A point just below and right of the picture's centre must be opaque, since it lies on
        // the arrow. The top-left corner must be fully transparent.
        EXPECT_GT(qAlpha(pointer.pixel(pointer.width() / 2 + 2, pointer.height() / 2 + 6)), 200) << "the arrow";
        EXPECT_EQ(qAlpha(pointer.pixel(2, 2)), 0) << "nothing above and left of the tip";
    }
    delete drag;
}

// Reached by the keyboard, the freshly filled sentence list has no sentence
// picked; the first Down picks the first sentence, as a click on it does,
// and the next Down the second.
TEST_F(SentencePickingTest, TabIntoTheSentencesThenDownPicksTheFirstSentence)
{
    setStudent(QStringLiteral("Anna"), QStringLiteral("w"));
    QListWidget *list = window->SentenceListBox();
    const struct {
        const char *name;
        QWidget *from;
        Qt::KeyboardModifiers modifiers;
    } ways[] = {
        {"Tab from the sections", window->SubCatSectionListBox(), Qt::NoModifier},
        {"Shift+Tab from the collect field", window->SentenceFromListField(), Qt::ShiftModifier},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        // Filled afresh.
        clickRow(window->SubCatSectionListBox(), QStringLiteral("2"));
        clickRow(window->SubCatSectionListBox(), QStringLiteral("1"));
        window->SentenceFromListField()->clear();
        // The window must be active for the focus and key events that follow to reach its widgets.
        QApplication::setActiveWindow(window);
        way.from->setFocus(Qt::MouseFocusReason);
        // The Tab key goes to whatever widget really has the focus. With Shift it moves backwards
        // from the collect field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, way.modifiers);
        ASSERT_EQ(QApplication::focusWidget(), list);
        EXPECT_EQ(selectedRow(list), -1);

        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(selectedRow(list), 0);
        EXPECT_EQ(collectField(), QStringLiteral("Sie erledigt Annas Hausaufgaben sorgfältig."));
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(selectedRow(list), 1);
        EXPECT_EQ(collectField(), QStringLiteral("Anna arbeitet zügig."));
    }
}

TEST_F(SentencePickingTest, RowsAlternateTheListColoursInLightAndDarkPalettes)
{
    // The dark palette changes only Window and WindowText. The expected row colours show that the
    // list picks its two alternating colours from that palette.
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    const struct {
        const char *name;
        QPalette palette;
        QColor even;
        QColor odd;
    } cases[] = {
        {"light", original, QColor(250, 250, 230), QColor(230, 250, 230)},
        {"dark", dark, QColor(50, 50, 50), QColor(35, 35, 35)},
    };
    QListWidget *list = window->SentenceListBox();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QApplication::setPalette(c.palette);
        // The grab is taken after the event loop has run, so it shows the rows laid out in the new
        // palette.
        settle(); // the list lays its rows out once the event loop runs
        const QImage image = list->viewport()->grab().toImage();
        for (int row = 0; row < 6; ++row) {
            const QRect cell = list->visualItemRect(list->item(row));
            // The right end of the row: background only, also beside a sentence.
            const QColor colour = image.pixelColor(cell.right() - 2, cell.center().y());
            EXPECT_EQ(colour, row % 2 == 0 ? c.even : c.odd) << "row " << row;
        }
    }
    // The application's palette is put back so later tests draw with the original colours.
    QApplication::setPalette(original);
}

// The transfer button hands over the field of the page in front. Pages 0 and 4 give their text
// unchanged, placeholders included. Page 1 composes its text for the student. Page 2 reads
// block-sentence numbers: "1-2" gives block 1's second sentence, each sentence preceded by a
// space. An unknown number such as "7-99" gives an inline error text. Spaces around the dash are
// accepted, and entries like "5-1-2" or "x" give nothing.
TEST_F(SentencePickingTest, TransferHandsOverTheTextOfThePageInFront)
{
    setStudent(QStringLiteral("Anna"), QStringLiteral("w"));
    const struct {
        int page;
        QPlainTextEdit *field;
        const char *text;
        const char *handedOver;
    } cases[] = {
        {0, window->SentenceFromListField(), "Sammeltext mit _", "Sammeltext mit _"},
        {1, window->SentenceEditField(), "#Er/Sie# kommt, _.", "Sie kommt, Anna."},
        {2, window->NumListEditField(), "1-2, 4-1", " Anna arbeitet zügig. Anna arbeitet ausdauernd."},
        {2, window->NumListEditField(), "1-1, 7-99, 4-1",
         " Sie erledigt Annas Hausaufgaben sorgfältig.  ***7-99: Kein Formulierungsbaustein mit dieser "
         "Satznummer!***  Anna arbeitet ausdauernd."},
        {2, window->NumListEditField(), " 4 - 1 , 5-1-2, x", " Anna arbeitet ausdauernd."},
        {4, window->CompleteStdSentenceEditField(), "Zuletzt: _ hat sich gut entwickelt.",
         "Zuletzt: _ hat sich gut entwickelt."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        window->TabPanel1()->setValue(c.page);
        c.field->setPlainText(QString::fromUtf8(c.text));
        // The clipboard and the notice label are reset, so each case proves its own hand-over.
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        window->TargetProcNameField()->clear();

        window->TransferNumListButton()->click();

        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.handedOver));
        EXPECT_EQ(window->TargetProcNameField()->text(), Notice);
    }
}

TEST_F(SentencePickingTest, ReturnInTheNumberListLeavesTheField)
{
    window->TabPanel1()->setValue(2);
    QApplication::setActiveWindow(window);
    window->NumListEditField()->setFocus();
    ASSERT_TRUE(window->NumListEditField()->hasFocus());
    // Return in the number list moves the keyboard focus away from the field.
    QTest::keyClick(window->NumListEditField(), Qt::Key_Return);
    EXPECT_FALSE(window->NumListEditField()->hasFocus());
}

TEST_F(SentencePickingTest, TheTrashcanEmptiesTheCollectField)
{
    clickRow(window->SentenceListBox(), 1);
    ASSERT_FALSE(collectField().isEmpty());
    window->TrashcanButton()->click();
    EXPECT_TRUE(collectField().isEmpty());
}

TEST_F(SentencePickingTest, OnlyThePageInFrontShowsItsControls)
{
    for (int page = 0; page < 5; ++page) {
        // The page is changed through the tab bar itself rather than through TabPanel1's value.
        // Only that page's main control is visible, while the transfer button stays visible on all
        // five pages.
        window->TabPanel1()->tabBar()->setCurrentIndex(page);
        EXPECT_EQ(window->SentenceListBox()->isVisible(), page == 0);
        EXPECT_EQ(window->SentenceEditField()->isVisible(), page == 1);
        EXPECT_EQ(window->NumListEditField()->isVisible(), page == 2);
        EXPECT_EQ(window->OrientingListBox()->isVisible(), page == 3);
        EXPECT_EQ(window->CompleteStdSentenceEditField()->isVisible(), page == 4);
        EXPECT_TRUE(window->TransferNumListButton()->isVisible());
    }
}
