// The criteria list by keyboard alone: the teacher moves with the arrow
// keys, changes weights and criterion texts with F2 and Shift+F2 and the
// take-over marks with Space, and a screen reader hears what changed.
#include "HeadRatingFixture.h"
#include "support/ListeningScreenReader.h"

#include "conduct/Schueler.h"
#include "sentence_window/SentenceWindow.h"

#include <QAccessible>
#include <QApplication>

#include <set>

namespace {

const QString Arbeit = QStringLiteral("Arbeitsverhalten");
const QString Leistung = QStringLiteral("Leistungsbereitschaft");

constexpr int TextColumn = 0;
constexpr int WeightColumn = 2;
constexpr int TakeOverColumn = 4;

// Leistungsbereitschaft, the first sub-category of Arbeitsverhalten, opened
// onto its five criteria, groups 1 to 5 of weight 1; only group 5's text
// may be changed.
constexpr qint64 LeistungRow = 1;
constexpr qint64 FirstCriterion = 2;
constexpr qint64 FixedTextCriterion = 2;    // group 1
constexpr qint64 EditableTextCriterion = 6; // group 5

// A key as the teacher presses it: to whatever has the keyboard focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus) << "nothing has the keyboard focus";
    QTest::keyClick(focus, key, modifiers);
}

// Types text into whatever has the keyboard focus.
void type(const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The window in front with the keyboard in its criteria list, on the first
// row, Leistungsbereitschaft opened by the right arrow.
KopfnotenListBox *listInHand(HeadRatingWindow *window)
{
    window->Show();
    QApplication::setActiveWindow(window);
    KopfnotenListBox *list = window->KatListBox();
    list->setFocus();
    press(Qt::Key_Home);
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    return list;
}

// Moves the current row to `row` with the arrow keys, selecting it alone.
void arrowTo(KopfnotenListBox *list, qint64 row)
{
    while (list->ListIndex() < row)
        press(Qt::Key_Down);
    while (list->ListIndex() > row)
        press(Qt::Key_Up);
}

// The editor open in the list, or null.
QLineEdit *editorOpenIn(KopfnotenListBox *list)
{
    return list->viewport()->findChild<QLineEdit *>();
}

// The sub-category's result with group 1 rated 5 at `weight` and group 2
// rated 1 at weight 1.
double leistungResult(double weight)
{
    const double mean = (5.0 * weight + 1.0 * 1.0) / (weight + 1.0);
    return 1.0 + (mean - 1.0) * 3.0 / 4.0;
}

QAccessibleInterface *accessibleCell(KopfnotenListBox *list, qint64 row, int column)
{
    QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(list);
    return tree && tree->tableInterface() ? tree->tableInterface()->cellAt(int(row), column) : nullptr;
}

} // namespace

TEST_F(HeadRatingTest, TheCriteriaListTellsAScreenReaderItsKeys)
{
    startOnSample();
    KopfnotenListBox *list = newStudent()->KatListBox();
    QAccessibleInterface *described = QAccessible::queryAccessibleInterface(list);
    ASSERT_TRUE(described);
    EXPECT_EQ(described->text(QAccessible::Name), u"Kriterien");
    EXPECT_EQ(described->text(QAccessible::Description),
              u"Ziffern 1 bis 5 bewerten die ausgewählten Kriterien, 0 nimmt die Bewertung zurück; Pfeil rechts "
              u"öffnet, Pfeil links schließt eine Zeile; F2 ändert die Gewichtung, Umschalt+F2 den Text des "
              u"Kriteriums; die Leertaste setzt oder löscht das Ü für die Übernahme.");
}

// F2 opens the weight of the current criterion row in its own cell, also
// where the criterion's text may be changed; Return (or Enter) stores what
// was typed as every typed weight is stored (what is no weight is refused
// on the spot), Escape gives back the weight the edit began with. A category
// row has no weight.
TEST_F(HeadRatingTest, F2OpensTheWeightOfTheCurrentCriterionReturnStoresItEscapeGivesItBack)
{
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    startOnSample();
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = listInHand(window);
    ASSERT_TRUE(list->Expanded(LeistungRow));
    arrowTo(list, FirstCriterion);
    press(Qt::Key_1);
    arrowTo(list, FirstCriterion + 1);
    press(Qt::Key_5);
    ASSERT_DOUBLE_EQ(shownRating(list, LeistungRow), leistungResult(1));
    const QString text = list->Cell(EditableTextCriterion, TextColumn);

    const struct {
        qint64 row;
        const char *typed;  // into the weight editor; none opens on a category row
        Qt::Key end;        // the key that ends the edit
        const char *weight; // afterwards, in the row's weight cell
    } cases[] = {
        {LeistungRow, nullptr, Qt::Key_Return, nullptr},   {FirstCriterion, "2,5kg", Qt::Key_Return, "2,5"},
        {FirstCriterion, "7", Qt::Key_Escape, "2,5"},      {FirstCriterion, "0,5", Qt::Key_Enter, "0,5"},
        {EditableTextCriterion, "3", Qt::Key_Return, "3"}, {EditableTextCriterion, "0", Qt::Key_Escape, "3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << ": " << (c.typed ? c.typed : ""));
        arrowTo(list, c.row);
        window->dirty = false;
        press(Qt::Key_F2);
        QLineEdit *editor = editorOpenIn(list);
        ASSERT_EQ(editor != nullptr, c.typed != nullptr);
        if (!editor) {
            EXPECT_EQ(QApplication::focusWidget(), list);
            EXPECT_FALSE(window->dirty);
            continue;
        }
        EXPECT_EQ(QApplication::focusWidget(), editor) << "the teacher types into the editor";
        EXPECT_TRUE(list->cellRect(c.row, WeightColumn).contains(editor->geometry().center()))
            << "the editor stands in the weight cell";
        EXPECT_EQ(editor->text(), list->Cell(c.row, WeightColumn));
        press(Qt::Key_A, Qt::ControlModifier);
        type(QString::fromUtf8(c.typed));
        press(c.end);
        settle();
        EXPECT_FALSE(editorOpenIn(list)) << "the key ends the edit";
        EXPECT_EQ(QApplication::focusWidget(), list) << "the keyboard is back in the list";

        const QString weight = QString::fromUtf8(c.weight);
        const double stored = QLocale().toDouble(weight);
        const QString group = QString::number(c.row - FirstCriterion + 1);
        EXPECT_EQ(list->Cell(c.row, WeightColumn), weight);
        EXPECT_EQ(storedCriterion(QStringLiteral("Gewicht"), group.toInt()), QString::number(stored));
        EXPECT_DOUBLE_EQ(window->s->getGewicht(Arbeit, Leistung, group), stored);
        EXPECT_DOUBLE_EQ(shownRating(list, LeistungRow),
                         leistungResult(window->s->getGewicht(Arbeit, Leistung, QStringLiteral("1"))));
    }
    EXPECT_EQ(list->Cell(EditableTextCriterion, TextColumn), text) << "F2 leaves the criterion text alone";
    EXPECT_EQ(storedCriterion(QStringLiteral("Satz"), 5), text);
    EXPECT_EQ(list->Cell(FirstCriterion, WeightColumn), u"0,5");
    // The keyboard goes on from the row it edited.
    press(Qt::Key_Up);
    press(Qt::Key_3);
    EXPECT_EQ(shownRating(list, EditableTextCriterion - 1), 3);
    EXPECT_TRUE(ui.messageDialogs.isEmpty());
}

// Shift+F2 opens the criterion text exactly where a double-click does: on a
// criterion whose text may be changed, whether or not the sentence window's
// list is switched to "Liste änderbar", also right after the teacher changed
// the row's weight with F2. The text typed is stored as one typed after a
// double-click.
TEST_F(HeadRatingTest, ShiftF2OpensTheCriterionTextWhereItMayBeChanged)
{
    startOnSample();
    const QString fixedText = storedCriterion(QStringLiteral("Satz"), 1);
    const struct {
        bool sentenceListEditable;
        qint64 row;
        const char *typed; // into the text editor, where one opens
    } cases[] = {
        {false, LeistungRow, nullptr},
        {false, FixedTextCriterion, nullptr},
        {false, EditableTextCriterion, "nimmt Hilfen gern an"},
        {true, LeistungRow, nullptr},
        {true, FixedTextCriterion, nullptr},
        {true, EditableTextCriterion, "nimmt Anregungen an, auch wenn's schwerfällt"},
    };
    QString text = storedCriterion(QStringLiteral("Satz"), 5);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "Liste änderbar " << c.sentenceListEditable << ", row " << c.row);
        SentenceWindow::instance()->SetSentenceListEditable(c.sentenceListEditable);
        HeadRatingWindow *window = newStudent();
        KopfnotenListBox *list = listInHand(window);
        arrowTo(list, c.row);
        const bool criterion = c.row != LeistungRow;
        if (criterion) {
            press(Qt::Key_F2);
            press(Qt::Key_A, Qt::ControlModifier);
            type(QStringLiteral("2"));
            press(Qt::Key_Return);
            settle();
            ASSERT_EQ(list->Cell(c.row, WeightColumn), u"2");
        }
        press(Qt::Key_F2, Qt::ShiftModifier);
        QLineEdit *editor = editorOpenIn(list);
        ASSERT_EQ(editor != nullptr, c.typed != nullptr);
        if (editor) {
            EXPECT_TRUE(list->cellRect(c.row, TextColumn).contains(editor->geometry().center()))
                << "the editor stands in the criterion's text cell";
            EXPECT_EQ(editor->text(), text);
            press(Qt::Key_A, Qt::ControlModifier);
            type(QString::fromUtf8(c.typed));
            press(Qt::Key_Return);
            settle();
            text = QString::fromUtf8(c.typed);
            EXPECT_FALSE(editorOpenIn(list));
            EXPECT_EQ(QApplication::focusWidget(), list);
        }
        EXPECT_EQ(list->Cell(EditableTextCriterion, TextColumn), text);
        EXPECT_EQ(window->s->getSatz2SGN(QStringLiteral("5")), text);
        EXPECT_EQ(storedCriterion(QStringLiteral("Satz"), 5), text);
        EXPECT_EQ(list->Cell(FixedTextCriterion, TextColumn), fixedText);
        EXPECT_EQ(storedCriterion(QStringLiteral("Satz"), 1), fixedText);
        EXPECT_EQ(list->Cell(LeistungRow, TextColumn), Leistung);
        if (criterion) {
            EXPECT_EQ(list->Cell(c.row, WeightColumn), u"2") << "the weight stays as typed";
        }
        window->dirty = false;
        window->close();
        settle();
    }
    EXPECT_TRUE(ui.messageDialogs.isEmpty());
}

// Space sets the take-over marks of every selected criterion as a click on
// each box does: all of them take the mark opposite to the current row's;
// category rows are passed over, nothing is marked unsaved, and a screen
// reader is told of every box that changed. Ctrl+Space stays the list's
// own: it takes the current row into the selection or out of it.
TEST_F(HeadRatingTest, SpaceSetsTheTakeOverMarksOfTheSelectedCriteria)
{
    ListeningScreenReader reader;
    ASSERT_TRUE(reader.listening());
    startOnSample();
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = listInHand(window);
    arrowTo(list, FirstCriterion);
    settle();
    reader.forget();

    using Keys = QList<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
    // A box heard: its row and whether it was checked.
    using Told = std::pair<qint64, bool>;
    const Qt::KeyboardModifiers plain = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const struct {
        const char *what;
        Keys keys;                // pressed after the previous case
        QList<qint64> selected;   // afterwards
        const char *marks;        // of groups 1 to 5 afterwards
        std::multiset<Told> told; // the boxes a screen reader hears change
    } cases[] = {
        {"one criterion", {{Qt::Key_Space, plain}}, {2}, "01111", {{2, false}}},
        {"the current row marked, the other not",
         {{Qt::Key_Down, shift}, {Qt::Key_Space, plain}},
         {2, 3},
         "00111",
         {{3, false}}},
        {"the current row marked, the others not",
         {{Qt::Key_Down, shift}, {Qt::Key_Space, plain}},
         {2, 3, 4},
         "00011",
         {{4, false}}},
        {"none marked", {{Qt::Key_Space, plain}}, {2, 3, 4}, "11111", {{2, true}, {3, true}, {4, true}}},
        {"the current row not marked, the other marked",
         {{Qt::Key_Down, plain},
          {Qt::Key_Space, plain},
          {Qt::Key_Up, plain},
          {Qt::Key_Down, shift},
          {Qt::Key_Space, plain}},
         {4, 5},
         "11111",
         {{5, false}, {5, true}}},
        {"the sub-category row current, two criteria below it",
         {{Qt::Key_Up, plain}, {Qt::Key_Up, plain}, {Qt::Key_Up, shift}, {Qt::Key_Up, shift}, {Qt::Key_Space, plain}},
         {1, 2, 3},
         "00111",
         {{2, false}, {3, false}}},
        {"a main-category row alone", {{Qt::Key_Up, plain}, {Qt::Key_Space, plain}}, {0}, "00111", {}},
        {"ctrl", {{Qt::Key_Space, Qt::ControlModifier}}, {}, "00111", {}},
        {"nothing selected", {{Qt::Key_Space, plain}}, {}, "00111", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto &[key, modifiers] : c.keys)
            press(key, modifiers);
        settle();
        EXPECT_EQ(list->SelectedRows(), c.selected);
        std::multiset<Told> told;
        for (const auto &heard : reader.heard(QAccessible::StateChanged, list)) {
            EXPECT_EQ(heard.column, TakeOverColumn);
            EXPECT_TRUE(heard.changedStates.checked);
            told.insert({heard.row, bool(heard.state.checked)});
        }
        EXPECT_EQ(told, c.told);
        reader.forget();
        for (int group = 1; group <= 5; ++group) {
            const qint64 row = FirstCriterion + group - 1;
            const bool marked = c.marks[group - 1] == '1';
            EXPECT_EQ(list->CellCheck(row, TakeOverColumn), marked) << "group " << group;
            EXPECT_EQ(window->s->getUebernahme(Arbeit, Leistung, QString::number(group)), marked) << "group " << group;
            QAccessibleInterface *box = accessibleCell(list, row, TakeOverColumn);
            ASSERT_TRUE(box);
            EXPECT_TRUE(box->state().checkable) << "group " << group;
            EXPECT_EQ(bool(box->state().checked), marked) << "group " << group;
        }
        EXPECT_FALSE(window->dirty);
    }

    // A click on a box is heard as well.
    const QRect box = list->cellRect(FirstCriterion, TakeOverColumn);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, box.topLeft() + QPoint(10, box.height() / 2));
    ASSERT_TRUE(list->CellCheck(FirstCriterion, TakeOverColumn));
    const auto heard = reader.heard(QAccessible::StateChanged, list);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard.at(0).row, FirstCriterion);
    EXPECT_TRUE(heard.at(0).state.checked);
}
