// The page "Standardisierte Form": a standard sentence and an optional
// appendix, joined and composed for the student, edited and handed over.
#include "SentenceWindowFixture.h"

#include "phrasing/DatabaseSchema.h"
#include "phrasing/PhrasingFixtures.h"
#include "phrasing/RecordWriter.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QPushButton>

// Each test starts on page 4 with a window opened on the database built here.
class StandardFormTest : public SentenceWindowTest {
protected:
    void SetUp() override
    {
        SentenceWindowTest::SetUp();
        // The database exists before open(1) loads the window's content.
        databasePath = buildDatabase();
        open(1);
        window->TabPanel1()->setValue(4);
    }

    // "Auftreten" has three standard sentences, the second of them empty;
    // "Nur Anhang" has an appendix but no standard sentence.
    QString buildDatabase()
    {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("Standard.rbd"));
        // A separate FakeUiServices keeps messages from building the database out of ui.msgBoxes,
        // which the tests expect to be empty.
        FakeUiServices quiet;
        auto db = DatabaseSchema::CreateDB(quiet, path, true, true, true, true);
        EXPECT_TRUE(db);
        RecordWriter writer(*db, quiet);
        // A row with appendix 0 is a standard sentence and goes into the sentence list. Rows with
        // appendix 1 or 2 are appendices of the sentence with the same number. In the texts,
        // "#Er/Sie#" is chosen by sex and "_" becomes the prename.
        const struct {
            const char *category;
            qint64 sentence;
            qint64 appendix;
            const char *text;
        } rows[] = {
            {"Auftreten", 1, 0, "#Er/Sie# tritt sicher auf"},
            {"Auftreten", 1, 1, "auch vor der Klasse."},
            {"Auftreten", 1, 2, "wenn _ gut vorbereitet ist."},
            {"Auftreten", 2, 0, ""},
            {"Auftreten", 2, 1, "nur ein Anhang."},
            {"Auftreten", 3, 0, "_s Auftreten ist freundlich"},
            {"Nur Anhang", 1, 1, "Anhang ohne Satz."},
            {"Betragen", 1, 0, "_ ist höflich"},
        };
        for (const auto &r : rows)
            EXPECT_TRUE(writer.InsertStdDBRec(QString::fromUtf8(r.category), 1, r.sentence, r.appendix,
                                              QString::fromUtf8(r.text)));
        // The file is closed before the window opens it.
        db->Close();
        return path;
    }

    QStringList categories() const
    {
        QStringList names;
        for (int i = 0; i < window->StdCategoriesPopupMenu()->count(); ++i)
            names << window->StdCategoriesPopupMenu()->itemText(i);
        return names;
    }
    QListWidget *sentences() const { return window->StandardSentencesListBox(); }
    QListWidget *appendices() const { return window->StandardAppendicesListBox(); }
    QString complete() const { return window->CompleteStdSentenceEditField()->toPlainText(); }

    void setStudent(const QString &name, const QString &sex)
    {
        window->PrenameEditField()->setText(name);
        window->SexPopupMenu()->setCurrentText(sex);
    }
    // A Ctrl-click on the selected row takes the selection away.
    static void unselect(QListWidget *list)
    {
        // Fails the test if nothing is selected, and again if the Ctrl-click left a selection.
        const int row = selectedRow(list);
        ASSERT_GE(row, 0);
        clickRow(list, row, Qt::ControlModifier);
        ASSERT_EQ(selectedRow(list), -1);
    }
};

TEST_F(StandardFormTest, ALoadLeavesTheFirstSentenceOfTheFirstCategoryWithAFullStop)
{
    // The categories come out sorted, not in the order they were inserted.
    EXPECT_EQ(categories(), QStringList({"Auftreten", "Betragen", "Nur Anhang"}));
    EXPECT_EQ(window->StdCategoriesPopupMenu()->currentIndex(), 0);
    // The empty second sentence still takes a row.
    EXPECT_EQ(rows(sentences()), QStringList({"#Er/Sie# tritt sicher auf", "", "_s Auftreten ist freundlich"}));
    EXPECT_EQ(selectedRow(sentences()), 0);
    EXPECT_EQ(rows(appendices()), QStringList({"auch vor der Klasse.", "wenn _ gut vorbereitet ist."}));
    EXPECT_EQ(selectedRow(appendices()), -1);
    // With no student set, "#Er/Sie#" gives "Er" and a full stop is added.
    EXPECT_EQ(complete(), u"Er tritt sicher auf.");
    EXPECT_TRUE(ui.msgBoxes.isEmpty());

    // Another class brings the page back to this state, choices and edits gone.
    window->StdCategoriesPopupMenu()->setCurrentIndex(1);
    // With no prename, "_" stays as it is.
    ASSERT_EQ(complete(), u"_ ist höflich.");
    window->CompleteStdSentenceEditField()->setPlainText(QStringLiteral("eigener Text"));
    // Choosing another class resets the category, both selections and the edited text.
    window->ClassesPopupMenu()->setCurrentIndex(2);
    EXPECT_EQ(window->StdCategoriesPopupMenu()->currentIndex(), 0);
    EXPECT_EQ(selectedRow(sentences()), 0);
    EXPECT_EQ(selectedRow(appendices()), -1);
    EXPECT_EQ(complete(), u"Er tritt sicher auf.");
}

TEST_F(StandardFormTest, TheSentenceIsJoinedWithItsAppendixAndComposedForTheStudent)
{
    setStudent(QStringLiteral("Anna"), QStringLiteral("w"));
    ASSERT_EQ(complete(), u"Sie tritt sicher auf.");

    // The join is the sentence, a comma and the appendix, and the appendix keeps its own full
    // stop. Here "Sie tritt sicher auf" and "auch vor der Klasse." give "Sie tritt sicher auf,
    // auch vor der Klasse."
    clickRow(appendices(), 0);
    EXPECT_EQ(complete(), u"Sie tritt sicher auf, auch vor der Klasse.");
    // Selecting another appendix replaces the first, and its "_" becomes "Anna".
    clickRow(appendices(), 1);
    EXPECT_EQ(complete(), u"Sie tritt sicher auf, wenn Anna gut vorbereitet ist.");
    unselect(appendices());
    EXPECT_EQ(complete(), u"Sie tritt sicher auf.");

    // An empty standard sentence gives nothing, appendix or not.
    clickRow(sentences(), 1);
    // The appendix list follows the selected sentence; sentence 2 has a single appendix.
    EXPECT_EQ(rows(appendices()), QStringList({"nur ein Anhang."}));
    EXPECT_EQ(complete(), u"");
    clickRow(appendices(), 0);
    EXPECT_EQ(complete(), u"");

    // "_s" takes the prename with the s appended, giving "Annas".
    clickRow(sentences(), 2);
    EXPECT_TRUE(rows(appendices()).isEmpty());
    EXPECT_EQ(complete(), u"Annas Auftreten ist freundlich.");

    // No standard sentence selected: no appendices, nothing to join.
    unselect(sentences());
    EXPECT_TRUE(rows(appendices()).isEmpty());
    EXPECT_EQ(complete(), u"");

    // A category without a standard sentence leaves both lists empty.
    window->StdCategoriesPopupMenu()->setCurrentIndex(2);
    // "Nur Anhang" is at index 2 once sorted. Its only row is an appendix, so neither list gets a
    // row.
    EXPECT_TRUE(rows(sentences()).isEmpty());
    EXPECT_TRUE(rows(appendices()).isEmpty());
    EXPECT_EQ(complete(), u"");
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
}

TEST_F(StandardFormTest, TheTeachersEditIsHandedOverUntilTheStudentChanges)
{
    setStudent(QStringLiteral("Ben"), QStringLiteral("m"));
    clickRow(appendices(), 1);
    // The teacher's own wording replaces the composed sentence.
    window->CompleteStdSentenceEditField()->setPlainText(QStringLiteral("Er tritt sehr sicher auf."));

    // The button hands over the edited text as it stands.
    window->TransferNumListButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Er tritt sehr sicher auf.");

    // Typing "o" makes the prename "Beno". This recomposes from the current selections, so the
    // edit is lost and appendix 1 is still joined.
    QTest::keyClicks(window->PrenameEditField(), QStringLiteral("o"));
    EXPECT_EQ(complete(), u"Er tritt sicher auf, wenn Beno gut vorbereitet ist.");

    // A double-click in either list hands over this page's complete
    // sentence, not the sentence picked on the first page.
    doubleClickRow(appendices(), 0);
    // A double-click selects the row, recomposes and hands the result over.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Er tritt sicher auf, auch vor der Klasse.");
    doubleClickRow(sentences(), 2);
    // Sentence 3 has no appendices, so it is handed over alone with a full stop.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Benos Auftreten ist freundlich.");
}

TEST_F(StandardFormTest, ADraggedRowIsThatRowAloneComposed)
{
    setStudent(QStringLiteral("Anna"), QStringLiteral("w"));
    clickRow(appendices(), 0);
    // Drag text composes only the dragged row. No full stop is added and no appendix is joined,
    // though appendix 0 is selected. An appendix keeps its own full stop.
    EXPECT_EQ(window->StandardSentencesListBox()->dragText(0), u"Sie tritt sicher auf");
    EXPECT_EQ(window->StandardSentencesListBox()->dragText(2), u"Annas Auftreten ist freundlich");
    EXPECT_EQ(window->StandardAppendicesListBox()->dragText(1), u"wenn Anna gut vorbereitet ist.");
}

TEST_F(StandardFormTest, DuringStartUpASexChangeOnlyRecomposesTheCompleteSentence)
{
    // Page 1 holds an edited sentence that a sex change during start-up must leave alone.
    window->TabPanel1()->setValue(1);
    window->SentenceEditField()->setPlainText(QStringLiteral("unverändert"));
    app->pIsStartingUp = true;
    window->SexPopupMenu()->setCurrentText(QStringLiteral("w"));
    app->pIsStartingUp = false;
    EXPECT_EQ(complete(), u"Sie tritt sicher auf.");
    EXPECT_EQ(window->SentenceEditField()->toPlainText(), u"unverändert");
}

TEST_F(StandardFormTest, ADatabaseWithoutStandardSentencesLeavesNothingOfThePreviousOne)
{
    FakeUiServices quiet;
    // The empty database is swapped in and loaded again with getContent(1), with no new window.
    app->pSentenceDB = PhrasingFixtures::open(PhrasingFixtures::buildEmpty(folder.path(), quiet, true), quiet);
    window->getContent(1);

    EXPECT_EQ(window->StdCategoriesPopupMenu()->count(), 0);
    // An empty category popup reports index -1.
    EXPECT_EQ(window->StdCategoriesPopupMenu()->currentIndex(), -1);
    EXPECT_TRUE(rows(sentences()).isEmpty());
    EXPECT_TRUE(rows(appendices()).isEmpty());
    EXPECT_EQ(complete(), u"");
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
}
