// Weights and criterion texts typed into the criteria list, as the database
// file receives them.
#include "HeadRatingFixture.h"

#include "conduct/Schueler.h"
#include "prefs_dialog/PrefsDialog.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

const QString Arbeit = QStringLiteral("Arbeitsverhalten");
const QString Leistung = QStringLiteral("Leistungsbereitschaft");

constexpr int TextColumn = 0;
constexpr int WeightColumn = 2;

// Replaces the editor's text by typing `keys`, as the teacher does.
void retype(QLineEdit *editor, const QString &keys)
{
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, keys);
}

} // namespace

// The preferences close the connection the window was opened on; what the
// teacher types afterwards still has to reach the file.
TEST_F(HeadRatingTest, EditsTypedAfterThePreferencesReopenedTheDatabaseReachTheFile)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = window->KatListBox();
    list->setExpanded(rowOf(list, Leistung), true);
    const auto opened = app->pSentenceDB;

    PrefsDialog::instance()->Show();
    settle();
    PrefsDialog *dialog = PrefsDialog::existing();
    ASSERT_TRUE(dialog);
    dialog->UseDuCheckBox()->click();
    dialog->SaveButton()->click();
    settle();
    ASSERT_NE(app->pSentenceDB, opened);
    ASSERT_FALSE(opened->isConnected()) << "the connection the window was opened on is closed";
    window->Show();

    const struct {
        int column;
        qint64 row;
        qint64 group;
        const char *databaseColumn;
        const char *typed;
    } cases[] = {
        {WeightColumn, 2, 1, "Gewicht", "3"},
        {TextColumn, 6, 5, "Satz", "nimmt Hilfe gern an"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.databaseColumn);
        QLineEdit *editor = openEditor(list, c.row, c.column);
        ASSERT_TRUE(editor);
        retype(editor, QString::fromUtf8(c.typed));
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
        EXPECT_EQ(storedCriterion(QLatin1String(c.databaseColumn), c.group), QString::fromUtf8(c.typed));
    }
    EXPECT_TRUE(ui.messageDialogs.isEmpty()) << ui.messageDialogs.value(0).explanation.toStdString();
    EXPECT_DOUBLE_EQ(window->s->getGewicht(Arbeit, Leistung, QStringLiteral("1")), 3.0);
}

namespace {

// The sub-category's result with criterion 1 rated 5 at `weight` and
// criterion 2 rated 1 at its sample weight 1; a weight of 0 leaves only
// criterion 2.
double leistungResult(double weight)
{
    const double mean = (5.0 * weight + 1.0 * 1.0) / (weight + 1.0);
    return 1.0 + (mean - 1.0) * 3.0 / 4.0;
}

} // namespace

// Typed keys go through the real editor: what it refuses never reaches the
// cell, the record, the database or the roll-up; an emptied field stores
// nothing the teacher did not type.
TEST_F(HeadRatingTest, TheWeightEditorTakesOnlyANumberAndStoresWhatItShows)
{
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    startOnSample();
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = window->KatListBox();
    const qint64 leistung = rowOf(list, Leistung);
    list->setExpanded(leistung, true);
    const qint64 first = leistung + 1; // group 1, weight 1
    clickRating(list, first, 5);
    clickRating(list, first + 1, 1);

    const struct {
        const char *keys; // typed after selecting the whole field; "\b" is Backspace
        const char *shown;
        const char *stored;
        double weight;
    } cases[] = {
        {"1,5", "1,5", "1.5", 1.5}, {"1.5", "1.5", "1.5", 1.5},   {"abc", "1", "1", 1},
        {"2abc", "2", "2", 2},      {"-3", "3", "3", 3},          {"+2", "2", "2", 2},
        {"1e5", "15", "15", 15},    {"2,5kg", "2,5", "2.5", 2.5}, {"1,2,3", "1,23", "1.23", 1.23},
        {",5", ",5", "0.5", 0.5},   {" 4", "4", "4", 4},          {"0", "0", "0", 0},
        {"\b", "1", "1", 1},        {"3\b", "1", "1", 1},         {"12\b", "1", "1", 1},
        {"\b\b7", "7", "7", 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        // Each case starts from the weight 1.
        QLineEdit *editor = openEditor(list, first, WeightColumn);
        ASSERT_TRUE(editor);
        retype(editor, QStringLiteral("1"));
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
        ASSERT_EQ(storedCriterion(QStringLiteral("Gewicht"), 1), u"1");

        editor = openEditor(list, first, WeightColumn);
        ASSERT_TRUE(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QString::fromUtf8(c.keys));
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
        EXPECT_FALSE(list->indexWidget(list->indexAt(list->cellRect(first, WeightColumn).center())))
            << "Return ends the edit";
        EXPECT_EQ(list->Cell(first, WeightColumn), QString::fromUtf8(c.shown));
        EXPECT_EQ(storedCriterion(QStringLiteral("Gewicht"), 1), QString::fromUtf8(c.stored));
        EXPECT_DOUBLE_EQ(window->s->getGewicht(Arbeit, Leistung, QStringLiteral("1")), c.weight);
        EXPECT_DOUBLE_EQ(shownRating(list, leistung), leistungResult(c.weight));
    }
    EXPECT_TRUE(ui.messageDialogs.isEmpty());
}

// Escape gives back what the cell, the record and the database held when
// the edit began, although every keystroke has been stored meanwhile; a
// weight the cell shows rounded comes back exactly.
TEST_F(HeadRatingTest, EscapeGivesBackTheWeightOrTextTheEditBeganWith)
{
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    startOnSample();
    HeadRatingWindow *typing = newStudent();
    KopfnotenListBox *list = typing->KatListBox();
    qint64 leistung = rowOf(list, Leistung);
    list->setExpanded(leistung, true);
    QLineEdit *editor = openEditor(list, leistung + 1, WeightColumn);
    ASSERT_TRUE(editor);
    retype(editor, QStringLiteral("0,25"));
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    ASSERT_EQ(storedCriterion(QStringLiteral("Gewicht"), 1), u"0.25");

    // A new student shows the weight rounded to one decimal.
    HeadRatingWindow *window = newStudent();
    list = window->KatListBox();
    leistung = rowOf(list, Leistung);
    list->setExpanded(leistung, true);
    const qint64 first = leistung + 1;
    const qint64 editable = leistung + 5; // group 5, whose text may be edited
    clickRating(list, first, 5);
    clickRating(list, first + 1, 1);
    ASSERT_EQ(list->Cell(first, WeightColumn), u"0,3");
    const double result = shownRating(list, leistung);
    ASSERT_DOUBLE_EQ(result, leistungResult(0.25));
    const QString text = list->Cell(editable, TextColumn);

    const struct {
        int column;
        const char *keys;
    } cases[] = {
        {WeightColumn, "2,5"}, {WeightColumn, "\b"},  {WeightColumn, "7\b"},
        {WeightColumn, "0"},   {WeightColumn, "0,3"}, {TextColumn, "anders"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        const qint64 row = c.column == WeightColumn ? first : editable;
        editor = openEditor(list, row, c.column);
        ASSERT_TRUE(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QString::fromUtf8(c.keys));
        QTest::keyClick(editor, Qt::Key_Escape);
        settle();
        EXPECT_FALSE(list->indexWidget(list->indexAt(list->cellRect(row, c.column).center())))
            << "Escape ends the edit";

        EXPECT_EQ(list->Cell(first, WeightColumn), u"0,3");
        EXPECT_EQ(storedCriterion(QStringLiteral("Gewicht"), 1), u"0.25");
        EXPECT_DOUBLE_EQ(window->s->getGewicht(Arbeit, Leistung, QStringLiteral("1")), 0.25);
        EXPECT_DOUBLE_EQ(shownRating(list, leistung), result);
        EXPECT_EQ(list->Cell(editable, TextColumn), text);
        EXPECT_EQ(storedCriterion(QStringLiteral("Satz"), 5), text);
        EXPECT_EQ(window->s->getSatz2SGN(QStringLiteral("5")), text);
    }
    EXPECT_TRUE(ui.messageDialogs.isEmpty());
}
