// Correcting the stored sentence lists in place: the actions menu, edit
// mode, what an edit stores and where, and a database that cannot be
// written. The German fixture database: class 1, "Fleiß", "Hausaufgaben"
// holds sentence blocks Nr 1 (grade 1) and Nr 2 (grade 2).
#include "SentenceWindowFixture.h"

#include "phrasing/PhrasingFixtures.h"
#include "prefs_dialog/PrefsDialog.h"
#include "sentence_window/SentenceListBlock.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

// The row text that SentenceListBlock::storedBlock leaves out of what it stores; the last two
// cases below show that a list holding it stores only its other rows.
const QString Notice = SentenceWindowTexts::NoDuSentencesNotice;

} // namespace

// Each case gives the list's rows, the text listText joins them into, and the block storedBlock
// writes. Empty rows at the end are dropped, while empty rows between sentences are kept. For
// example, {"a", "", "b", "", ""} gives "a\n\nb" and "a\r\rb": the last two empty rows go and the
// inner one stays as an empty line.
TEST(SentenceListBlockTest, StoresTheRowsWithCarriageReturnsAndWithoutTheRoomForNewSentences)
{
    // One case: the rows as the list widget holds them, the expected listText result and the
    // expected storedBlock result, both as UTF-8.
    const struct {
        QStringList rows;
        const char *listText;
        const char *stored;
    } cases[] = {
        {{"a", "b", "", "", "", "", ""}, "a\nb", "a\rb"},
        {{"a", "", "b", "", ""}, "a\n\nb", "a\r\rb"},
        {{"", "", "", ""}, "", ""},
        {{}, "", ""},
        {{"_ geht's gern an.", "Jonas' Heft", ""}, "_ geht's gern an.\nJonas' Heft", "_ geht's gern an.\rJonas' Heft"},
        {{Notice, "", "", ""}, "", ""},
        {{Notice, "Du hörst zu.", "", ""}, "", "Du hörst zu."},
    };
    for (const auto &c : cases) {
        // Joining the rows with '|' names the failing case in the output. An empty row shows as
        // two bars next to each other.
        SCOPED_TRACE(c.rows.join(QLatin1Char('|')).toStdString());
        // listText is only checked for lists without the notice row. For lists that hold it, only
        // the stored block is defined here.
        if (!c.rows.contains(Notice)) {
            EXPECT_EQ(SentenceListBlock::listText(c.rows), QString::fromUtf8(c.listText));
        }
        EXPECT_EQ(SentenceListBlock::storedBlock(c.rows), QString::fromUtf8(c.stored));
    }
}

// Helpers that drive the actions menu and the in-place editor of the sentence list. They also read
// table Saetze back from the database file, so each edit's effect is checked on disk.
class SentenceListEditingTest : public SentenceWindowTest {
protected:
    // Every action of the ActionsButton menu, separators included, in menu order.
    QList<QAction *> menuRows() const { return window->ActionsButton()->menu()->actions(); }

    // Triggers the first menu row whose text equals the caption, then settles so the window
    // finishes reacting before the test looks.
    void choose(const QString &caption)
    {
        for (QAction *row : menuRows()) {
            if (row->text() == caption) {
                row->trigger();
                settle();
                return;
            }
        }
        // FAIL() returns from choose() as well, so a caption that is not in the menu records a
        // failure and triggers nothing.
        FAIL() << "no menu row " << caption.toStdString();
    }

    // Texts of the checked menu rows joined by '|'. The result is empty when none is checked, and
    // shows both captions if both mode rows were checked, so an exact comparison proves exactly
    // one mode is marked.
    QString marked() const
    {
        QStringList texts;
        for (QAction *row : menuRows()) {
            if (row->isChecked())
                texts << row->text();
        }
        return texts.join(QLatin1Char('|'));
    }

    // Every block of table Saetze, read through a connection of its own:
    // "Nr: Sentences | DuSentences".
    QStringList storedBlocks()
    {
        // Ordered by Nr and then Startklasse, so block Nr 1 (grade 1) comes first. The tests rely
        // on this when they replace index 0 of the list.
        auto db = PhrasingFixtures::open(databasePath, ui);
        QStringList blocks;
        const auto rows =
            db->SQLSelect(QStringLiteral("select Nr, Sentences, DuSentences from Saetze order by Nr, Startklasse"));
        // If the select fails, the failure is recorded, the loop condition skips the rows, and an
        // empty list comes back.
        EXPECT_TRUE(rows);
        for (qsizetype i = 0; rows && i < rows->RowCount(); ++i)
            blocks << rows->text(i, QStringLiteral("Nr")) + QStringLiteral(": ") +
                          rows->text(i, QStringLiteral("Sentences")) + QStringLiteral(" | ") +
                          rows->text(i, QStringLiteral("DuSentences"));
        return blocks;
    }

    // The program's database connection opened again for reading only: the
    // file's mode would not stop root from writing.
    void connectReadOnly()
    {
        // Copies the file and key of the app's connection into a new object and connects it
        // read-only. Assigning it to app->pSentenceDB makes every later store by the window go
        // through this connection.
        auto readOnly = std::make_shared<SentenceDatabase>();
        readOnly->DatabaseFile = app->pSentenceDB->DatabaseFile;
        readOnly->EncryptionKey = app->pSentenceDB->EncryptionKey;
        ASSERT_TRUE(readOnly->ConnectReadOnly());
        app->pSentenceDB = readOnly;
    }

    // The teacher double-clicks a row of the list in edit mode: the line
    // field in which the row is edited.
    QLineEdit *editRow(int row)
    {
        QListWidget *list = window->SentenceListBox();
        // doubleClickRow first selects the row with a single click, then double-clicks it, which
        // in edit mode opens the row's editor.
        doubleClickRow(list, row);
        // The line editor Qt's item editing places inside the viewport. It is null, and a failure
        // is recorded, when the double-click did not start an edit.
        auto *editor = list->viewport()->findChild<QLineEdit *>();
        EXPECT_TRUE(editor) << "row " << row << " is not being edited";
        return editor;
    }

    // Types a new text over the row's text; Return ends the edit.
    void retype(int row, const QString &text, bool pressReturn = true)
    {
        // A failed editRow has already recorded its failure; returning keeps the test from typing
        // into nothing.
        QLineEdit *editor = editRow(row);
        if (!editor)
            return;
        // Selecting all first makes the typed text replace the row instead of being inserted into
        // it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        // Without Return the editor stays open, which lets a test change the criterion while an
        // edit is still running.
        if (pressReturn)
            QTest::keyClick(editor, Qt::Key_Return);
        settle();
    }
};

// Checks the menu's rows and marks, what edit mode enables and disables, and the three ways it
// ends: the other menu row, another page, and staying on while the preferences open.
TEST_F(SentenceListEditingTest, TheActionsMenuSwitchesEditModeAndMarksTheMode)
{
    open(1);
    QStringList captions;
    for (QAction *row : menuRows())
        captions << (row->isSeparator() ? QStringLiteral("---") : row->text());
    EXPECT_EQ(captions, QStringList({"Liste änderbar", "Liste nicht änderbar", "---", "Voreinstellungen..."}));
    // At start the list is not editable, and only that row carries the mark.
    EXPECT_EQ(marked(), u"Liste nicht änderbar");

    // Edit mode brings the list to the front and locks the class level.
    window->TabPanel1()->setValue(2);
    // Starting from page 2 proves that switching edit mode on brings page 0, the sentence list, to
    // the front.
    choose(QStringLiteral("Liste änderbar"));
    EXPECT_TRUE(window->IsSentenceListEditable());
    EXPECT_EQ(window->TabPanel1()->value(), 0);
    EXPECT_TRUE(window->SentenceListBox()->isVisible());
    EXPECT_FALSE(window->ClassesPopupMenu()->isEnabled());
    EXPECT_FALSE(window->CategoriesPopupMenu()->isEnabled());
    EXPECT_FALSE(window->CatSectionPopupMenu()->isEnabled());
    // The four category lists stay enabled, so the teacher can still move between criteria while
    // editing. The test of an edit stored after another criterion is chosen depends on this.
    for (QListWidget *browser :
         {static_cast<QListWidget *>(window->SuperCatListBox()), static_cast<QListWidget *>(window->MainCatListBox()),
          static_cast<QListWidget *>(window->SubCatListBox()),
          static_cast<QListWidget *>(window->SubCatSectionListBox())})
        EXPECT_TRUE(browser->isEnabled()) << browser->objectName().toStdString();
    EXPECT_EQ(marked(), u"Liste änderbar");

    // The preferences leave the mode as it is.
    choose(QStringLiteral("Voreinstellungen..."));
    // PrefsDialog::existing() returns the open dialog. The mode checks that follow show that
    // opening it changed nothing.
    ASSERT_TRUE(PrefsDialog::existing());
    EXPECT_TRUE(PrefsDialog::existing()->isVisible());
    EXPECT_TRUE(window->IsSentenceListEditable());
    EXPECT_EQ(marked(), u"Liste änderbar");
    // The dialog is closed and the event loop settled before the next menu choice, so it does not
    // stay open across the rest of the test.
    PrefsDialog::existing()->close();
    settle();

    // The list holds the focus before edit mode ends, so the next checks show that leaving the
    // mode takes the focus away instead of leaving it on the list.
    window->SentenceListBox()->setFocus();
    ASSERT_EQ(window->focusWidget(), window->SentenceListBox());
    choose(QStringLiteral("Liste nicht änderbar"));
    EXPECT_FALSE(window->IsSentenceListEditable());
    EXPECT_TRUE(window->ClassesPopupMenu()->isEnabled());
    EXPECT_TRUE(window->CategoriesPopupMenu()->isEnabled());
    EXPECT_TRUE(window->CatSectionPopupMenu()->isEnabled());
    EXPECT_EQ(window->focusWidget(), nullptr) << "no control keeps the keyboard focus";
    EXPECT_EQ(marked(), u"Liste nicht änderbar");

    // Another page ends edit mode.
    choose(QStringLiteral("Liste änderbar"));
    // Only the page changes here. No menu row is chosen, yet edit mode ends and the mark moves
    // back.
    window->TabPanel1()->setValue(1);
    EXPECT_FALSE(window->IsSentenceListEditable());
    EXPECT_EQ(marked(), u"Liste nicht änderbar");
    // None of these switches beeps or asks anything, unlike the read-only case further down.
    EXPECT_EQ(ui.beeps, 0);
    EXPECT_TRUE(ui.messageDialogs.isEmpty());
}

// Two rows of grade 1 are retyped, and the whole list, with its kept inner empty row, is written
// into block Nr 1 alone. The list also survives a restart of the program.
TEST_F(SentenceListEditingTest, AnEditedCellStoresTheWholeListInItsOwnRow)
{
    open(1);
    clickRow(window->SubCatSectionListBox(), QStringLiteral("1"));
    const QStringList before = storedBlocks();
    choose(QStringLiteral("Liste änderbar"));

    // A double-click edits rather than hands over.
    const QString clipboardBefore = window->TargetProcNameField()->text();
    retype(1, QStringLiteral("_ geht's gern an."));
    EXPECT_EQ(window->TargetProcNameField()->text(), clipboardBefore);
    // A new sentence below an empty row; the empty rows at the end stay out.
    retype(3, QStringLiteral("Jonas' Heft ist sauber."));

    // Only block Nr 1's Sentences change. Its DuSentences and every other block stay as they were
    // read before the edits.
    QStringList expected = before;
    expected[0] = QStringLiteral("1: #Er/Sie# erledigt _s Hausaufgaben sorgfältig.\r_ geht's gern an.\r\rJonas' Heft "
                                 "ist sauber. | Du erledigst deine Hausaufgaben sorgfältig.\rDu arbeitest zügig.");
    EXPECT_EQ(storedBlocks(), expected);
    EXPECT_TRUE(ui.msgBoxes.isEmpty());

    // After a restart the corrected list is there.
    restart();
    open(1);
    clickRow(window->SubCatSectionListBox(), QStringLiteral("1"));
    // Row 4 is the first of the empty rows kept for new sentences. It is shown again, although
    // storedBlock never writes it.
    EXPECT_EQ(rows(window->SentenceListBox()).mid(0, 5),
              QStringList({"#Er/Sie# erledigt _s Hausaufgaben sorgfältig.", "_ geht's gern an.", "",
                           "Jonas' Heft ist sauber.", ""}));
}

// The edit is still open when the section list switches to grade 2. It must still land in block Nr
// 1, where its list came from, and not in the block now named by the browser.
TEST_F(SentenceListEditingTest, AnEditIsStoredWhereItsListCameFromWhenAnotherCriterionIsChosen)
{
    open(1);
    clickRow(window->SubCatSectionListBox(), QStringLiteral("1"));
    const QStringList before = storedBlocks();
    choose(QStringLiteral("Liste änderbar"));

    // Still typing when grade 2 is selected: the edit has not ended when the
    // browser already names the other grade.
    retype(0, QStringLiteral("Neu geschrieben."), false);
    QListWidget *sections = window->SubCatSectionListBox();
    // setCurrentItem changes the section without a mouse click, so the open editor receives no
    // click that would end it first.
    sections->setCurrentItem(sections->findItems(QStringLiteral("2"), Qt::MatchExactly).value(0));
    ASSERT_EQ(window->getCurrSection(), u"2");

    QStringList expected = before;
    expected[0] = QStringLiteral(
        "1: Neu geschrieben.\r_ arbeitet zügig. | Du erledigst deine Hausaufgaben sorgfältig.\rDu arbeitest zügig.");
    EXPECT_EQ(storedBlocks(), expected) << "grade 2 keeps its sentences";
    // The list now shows grade 2's first sentence, and edit mode has ended with the change of
    // criterion.
    EXPECT_EQ(rows(window->SentenceListBox()).value(0), u"_ erledigt die Hausaufgaben meist.");
    EXPECT_FALSE(window->IsSentenceListEditable());
}

// The write connection is taken away only after edit mode is on, because the next test shows that
// edit mode refuses to start on a read-only database.
TEST_F(SentenceListEditingTest, OnlyAChangedCellIsStoredAndAFailedStoreIsSaid)
{
    open(1);
    clickRow(window->SubCatSectionListBox(), QStringLiteral("1"));
    const QStringList before = storedBlocks();
    choose(QStringLiteral("Liste änderbar"));
    // The file cannot be written any more once edit mode is on, so every
    // attempt to store fails.
    connectReadOnly();

    QLineEdit *editor = editRow(0);
    ASSERT_TRUE(editor);
    // Return with the text unchanged: no store is attempted, so no failure message appears even
    // though any store would fail.
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_TRUE(ui.msgBoxes.isEmpty()) << "an edit that changed nothing stores nothing";

    // A real change tries to store, fails, and reports it once. The file keeps its old blocks and
    // the list keeps the typed text.
    retype(0, QStringLiteral("neu"));
    EXPECT_EQ(ui.msgBoxes, QStringList({"Die Änderung konnte nicht gespeichert werden."}));
    EXPECT_EQ(storedBlocks(), before);
    EXPECT_EQ(rows(window->SentenceListBox()).value(0), u"neu") << "the edit stays in the list";
}

// The first attempt is answered with "Weiter", which leaves everything as it was. The second is
// answered with "Beenden", which asks the app to quit.
TEST_F(SentenceListEditingTest, AReadOnlyDatabaseRefusesEditModeAndOffersToQuit)
{
    open(1);
    connectReadOnly();
    // Page 2 is in front beforehand, so the later page check shows that the refusal does not bring
    // the sentence list forward.
    window->TabPanel1()->setValue(2);

    ui.messageDialogAnswers << 0; // "Weiter"
    choose(QStringLiteral("Liste änderbar"));
    EXPECT_EQ(ui.beeps, 1);
    // Exactly one dialog is requested. It has no cancel button and no parent window, and it comes
    // with one beep.
    ASSERT_EQ(ui.messageDialogs.size(), 1);
    const MessageDialogRequest &question = ui.messageDialogs.first();
    EXPECT_EQ(question.message, u"Doveduduzodezedozuv-Datenbank schreibgeschützt!");
    EXPECT_EQ(question.explanation,
              u"Doveduduzodezedozuv-Datenbank ist schreibgeschützt! Änderungen in den Doveduduzodezedozuv und "
              u"Kopfnotenkriterien (Gewichtungen) können nicht gesichert werden! \rSoll das Programm jetzt beendet "
              u"werden, damit Sie der Doveduduzodezedozuv-Datenbank die notwendigen Schreib-/Leserechte geben "
              u"können?");
    EXPECT_EQ(question.actionCaption, u"Beenden");
    EXPECT_EQ(question.alternateCaption, u"Weiter");
    EXPECT_EQ(question.cancelCaption, u"");
    EXPECT_EQ(question.window, nullptr);
    EXPECT_FALSE(window->IsSentenceListEditable());
    EXPECT_EQ(window->TabPanel1()->value(), 2) << "nothing else changes";
    EXPECT_TRUE(window->ClassesPopupMenu()->isEnabled());
    EXPECT_EQ(marked(), u"Liste nicht änderbar");
    EXPECT_TRUE(quitCodes.isEmpty());

    // Answers are used in order, so this second answer applies to the second dialog. Choosing it
    // requests one quit with exit code 0.
    ui.messageDialogAnswers << 1; // "Beenden"
    choose(QStringLiteral("Liste änderbar"));
    EXPECT_EQ(ui.beeps, 2);
    EXPECT_EQ(quitCodes, QList<int>({0}));
}
