// Weights and criterion texts typed into the criteria list, as the database
// file receives them.
#include "HeadRatingFixture.h"

#include "conduct/Schueler.h"
#include "phrasing/DatabaseCredentials.h"
#include "phrasing/SentenceDatabase.h"
#include "prefs_dialog/PrefsDialog.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

#include <string_view>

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
// nothing the teacher did not type. A weight has two digits at most before
// its decimal mark, so that the printed sheet holds it whole.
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
        {"1,5", "1,5", "1.5", 1.5},
        {"1.5", "1.5", "1.5", 1.5},
        {"abc", "1", "1", 1},
        {"2abc", "2", "2", 2},
        {"-3", "3", "3", 3},
        {"+2", "2", "2", 2},
        {"1e5", "15", "15", 15},
        {"2,5kg", "2,5", "2.5", 2.5},
        {"1,2,3", "1,23", "1.23", 1.23},
        {",5", ",5", "0.5", 0.5},
        {" 4", "4", "4", 4},
        {"0", "0", "0", 0},
        {"\b", "1", "1", 1},
        {"3\b", "1", "1", 1},
        {"12\b", "1", "1", 1},
        {"\b\b7", "7", "7", 7},
        {"100", "10", "10", 10},
        {"123,5", "12,5", "12.5", 12.5},
        {"99,99", "99,99", "99.99", 99.99},
        {"99.999", "99.999", "99.999", 99.999},
        {"0,125", "0,125", "0.125", 0.125},
        {"007", "00", "0", 0},
        {"5,2,5", "5,25", "5.25", 5.25},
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

namespace {

// Gives criterion 1 of the database file a weight, as another tool may
// write one.
void writeWeightOfGroup1(const QString &databasePath, const QString &weight)
{
    SentenceDatabase file;
    file.DatabaseFile = databasePath;
    file.EncryptionKey = DatabaseCredentials::EncryptionKey;
    ASSERT_TRUE(file.Connect());
    ASSERT_TRUE(file.SQLExecute(
        QStringLiteral("UPDATE Kopfnotensaetze SET Gewicht = %1 WHERE Satzgruppennr = 1 AND Satznr = 0").arg(weight)));
}

} // namespace

// A weight another tool wrote may be larger than the teacher can type: it
// stands as long as the edit leaves it as it was, Return included, and the
// teacher can only make it smaller.
TEST_F(HeadRatingTest, AWeightTooLargeToTypeStandsUntilTheTeacherChangesIt)
{
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    startOnSample();
    writeWeightOfGroup1(databasePath, QStringLiteral("250"));
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = window->KatListBox();
    const qint64 leistung = rowOf(list, Leistung);
    list->setExpanded(leistung, true);
    const qint64 first = leistung + 1;
    ASSERT_EQ(list->Cell(first, WeightColumn), u"250");

    QLineEdit *editor = openEditor(list, first, WeightColumn);
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_FALSE(list->indexWidget(list->indexAt(list->cellRect(first, WeightColumn).center())))
        << "Return ends the edit";
    EXPECT_EQ(list->Cell(first, WeightColumn), u"250");
    EXPECT_EQ(storedCriterion(QStringLiteral("Gewicht"), 1), u"250");

    editor = openEditor(list, first, WeightColumn);
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_5);
    EXPECT_EQ(editor->text(), u"250") << "a fourth digit is refused";
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(list->Cell(first, WeightColumn), u"25");
    EXPECT_EQ(storedCriterion(QStringLiteral("Gewicht"), 1), u"25");
    EXPECT_DOUBLE_EQ(window->s->getGewicht(Arbeit, Leistung, QStringLiteral("1")), 25);
    EXPECT_TRUE(ui.messageDialogs.isEmpty());
}

// A weight near the largest a double holds, which another tool may have
// written, still gives the sub-category the teacher rates a result: the
// mean leans wholly to the criterion it weighs.
TEST_F(HeadRatingTest, AnEnormousWeightStillGivesARatedSubCategoryAResult)
{
    startOnSample();
    writeWeightOfGroup1(databasePath, QStringLiteral("1.7e308"));
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = window->KatListBox();
    const qint64 leistung = rowOf(list, Leistung);
    list->setExpanded(leistung, true);
    clickRating(list, leistung + 1, 5); // group 1
    clickRating(list, leistung + 2, 1); // group 2, weight 1
    EXPECT_DOUBLE_EQ(shownRating(list, leistung), 4.0);
    EXPECT_DOUBLE_EQ(shownRating(list, rowOf(list, Arbeit)), 4.0);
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

namespace {

// Makes the database file refuse every change of the criteria, as a file
// that cannot be written does; the program's connection sees it at its next
// statement.
void refuseCriterionUpdates(const QString &databasePath)
{
    SentenceDatabase file;
    file.DatabaseFile = databasePath;
    file.EncryptionKey = DatabaseCredentials::EncryptionKey;
    ASSERT_TRUE(file.Connect());
    ASSERT_TRUE(file.SQLExecute(QStringLiteral("CREATE TRIGGER schreibschutz BEFORE UPDATE ON Kopfnotensaetze "
                                               "BEGIN SELECT RAISE(ABORT, 'schreibgeschuetzt'); END")));
}

} // namespace

// Every keystroke is written at once; when the database refuses the write,
// the message comes after the key has been handled and once per edit. A
// dialog opened inside the keystroke would take the focus from the editor,
// whose closing deletes it under its own key handler, and would come again
// at every key. The cell, the record and the roll-up go on with what was
// typed; Escape and an emptied field still give back the weight the edit
// began with.
TEST_F(HeadRatingTest, ARefusedWriteIsSaidOncePerEditAfterTheKeystroke)
{
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    startOnSample();
    refuseCriterionUpdates(databasePath);
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = window->KatListBox();
    const qint64 leistung = rowOf(list, Leistung);
    list->setExpanded(leistung, true);
    const qint64 first = leistung + 1;    // group 1, weight 1
    const qint64 editable = leistung + 5; // group 5, whose text may be edited
    clickRating(list, first, 5);
    clickRating(list, first + 1, 1);
    const QString storedText = storedCriterion(QStringLiteral("Satz"), 5);
    // The teacher types into the window in front.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    // The message is a modal window: while it is up, the editor loses the
    // focus and what was closed meanwhile is deleted.
    ui.whileMessageDialog = [this](const MessageDialogRequest &) { ui.actAsModalWindow(); };

    const QString weightFailed = QStringLiteral("Fehler beim Aktualisieren der Kopfnoten-Gewichtung:19");
    const QString textFailed = QStringLiteral("Fehler beim Aktualisieren der SGN-Formulierung:19");
    const struct {
        int column;
        const char *keys; // typed after selecting the whole field; "\b" is Backspace
        bool escape;      // the edit ends with Escape, else by the message taking the focus
        const char *shown;
        double weight; // in the record and the roll-up afterwards
        const char *text;
        const QString &explanation;
    } cases[] = {
        {WeightColumn, "25", false, "25", 25, nullptr, weightFailed},
        // A later edit that fails again says it again.
        {WeightColumn, "3", false, "3", 3, nullptr, weightFailed},
        {WeightColumn, "\b", false, "3", 3, nullptr, weightFailed},
        {WeightColumn, "7,5", true, "3", 3, nullptr, weightFailed},
        {TextColumn, "neu", false, "neu", 3, "neu", textFailed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        const qint64 row = c.column == WeightColumn ? first : editable;
        const qsizetype said = ui.messageDialogs.size();
        const QPointer<QLineEdit> editor = openEditor(list, row, c.column);
        ASSERT_TRUE(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        ASSERT_EQ(QApplication::focusWidget(), editor.data()) << "the teacher types into the editor";
        for (const char key : std::string_view(c.keys)) {
            ASSERT_TRUE(editor) << "the editor was deleted while the teacher typed";
            QTest::keyClick(editor, key);
        }
        EXPECT_EQ(ui.messageDialogs.size(), said) << "a dialog was shown inside a keystroke";
        if (c.escape)
            QTest::keyClick(editor, Qt::Key_Escape);
        settle();

        ASSERT_EQ(ui.messageDialogs.size(), said + 1);
        const MessageDialogRequest &message = ui.messageDialogs.last();
        EXPECT_EQ(message.message, u"FEHLER");
        EXPECT_EQ(message.explanation, c.explanation);
        EXPECT_EQ(message.actionCaption, u"OK");
        EXPECT_TRUE(message.alternateCaption.isEmpty() && message.cancelCaption.isEmpty());
        EXPECT_EQ(message.window, nullptr);
        EXPECT_FALSE(editor) << "the edit is over";

        EXPECT_EQ(list->Cell(row, c.column), QString::fromUtf8(c.shown));
        EXPECT_DOUBLE_EQ(window->s->getGewicht(Arbeit, Leistung, QStringLiteral("1")), c.weight);
        EXPECT_DOUBLE_EQ(shownRating(list, leistung), leistungResult(c.weight));
        if (c.text) {
            EXPECT_EQ(window->s->getSatz2SGN(QStringLiteral("5")), QString::fromUtf8(c.text));
        }
        EXPECT_EQ(storedCriterion(QStringLiteral("Gewicht"), 1), u"1");
        EXPECT_EQ(storedCriterion(QStringLiteral("Satz"), 5), storedText);
    }
}
