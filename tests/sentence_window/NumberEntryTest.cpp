// The page "Nummerneingabe": a sentence line looked up by its numbers, the
// other form standing in for a missing line, the arrows and the focus rules.
#include "SentenceWindowFixture.h"

#include "phrasing/DatabaseSchema.h"
#include "phrasing/RecordWriter.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

const QString Sheet = QStringLiteral("Nummer ungültig!");
const QString NoLine = QStringLiteral("Eine Formulierung mit dieser Nummer ist nicht vorhanden.");
const QString NormalInsteadOfDu =
    QStringLiteral("Eine \u201EDu\u201C-Formulierungen mit dieser Nummer ist nicht vorhanden. Die korrespondierende "
                   "normale Formulierung wird verwendet.");
const QString DuInsteadOfNormal =
    QStringLiteral("Eine Formulierungen mit dieser Nummer ist nicht vorhanden. Die korrespondierende "
                   "\u201EDu\u201C-Formulierung wird verwendet.");

} // namespace

class NumberEntryTest : public SentenceWindowTest {
protected:
    void SetUp() override
    {
        SentenceWindowTest::SetUp();
        databasePath = buildDatabase();
        open(1);
        window->TabPanel1()->setValue(1);
        window->PrenameEditField()->setText(QStringLiteral("Anna"));
        window->SexPopupMenu()->setCurrentText(QStringLiteral("w"));
        // The pause that finishes a number, shortened; pauseTyping() waits
        // for it.
        ASSERT_EQ(window->NumberPauseTimer()->interval(), 800);
        window->NumberPauseTimer()->setInterval(1);
    }

    // Sentence 1 has two normal lines and one Du line, sentence 2 only Du
    // lines, sentence 5 is for classes 5 to 10 only; there is a sentence 112
    // but none 11.
    QString buildDatabase()
    {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("Nummern.rbd"));
        FakeUiServices quiet;
        auto db = DatabaseSchema::CreateDB(quiet, path, true, true, true, true);
        EXPECT_TRUE(db);
        RecordWriter writer(*db, quiet);
        EXPECT_TRUE(writer.InsertDBRec("Arbeitsverhalten", "Pünktlichkeit", "Alle", 1, 1, 10, 1,
                                       "#Er/Sie# kommt pünktlich, _.\r_ hilft gern.", "Du kommst pünktlich."));
        EXPECT_TRUE(writer.InsertDBRec("Arbeitsverhalten", "Mitarbeit", "Alle", 1, 1, 10, 2, "",
                                       "Du fragst nach.\rDu hörst zu."));
        EXPECT_TRUE(writer.InsertDBRec("Arbeitsverhalten", "Ausdauer", "Alle", 1, 5, 10, 5, "Nur ab Klasse 5, _.", ""));
        EXPECT_TRUE(writer.InsertDBRec("Arbeitsverhalten", "Ordnung", "Alle", 1, 1, 10, 112, "_ hält Ordnung.", ""));
        db->Close();
        return path;
    }

    // Types a number into the two fields, line number first, as the teacher
    // does; the fields are emptied before.
    void typeNumber(const char *sentenceNumber, const char *lineNumber)
    {
        window->CatNoEditField()->clear();
        window->SubNoEditField()->clear();
        QTest::keyClicks(window->SubNoEditField(), QString::fromUtf8(lineNumber));
        QTest::keyClicks(window->CatNoEditField(), QString::fromUtf8(sentenceNumber));
    }

    QString shown() const { return window->SentenceEditField()->toPlainText(); }

    // The teacher stops typing for a moment.
    void pauseTyping() const
    {
        for (int i = 0; i < 200 && window->NumberPauseTimer()->isActive(); ++i)
            QTest::qWait(1);
        EXPECT_FALSE(window->NumberPauseTimer()->isActive());
    }

    QStringList sheetsSince(qsizetype first) const
    {
        QStringList texts;
        for (qsizetype i = first; i < ui.okDialogs.size(); ++i) {
            EXPECT_EQ(ui.okDialogs[i].header, Sheet);
            EXPECT_EQ(ui.okDialogs[i].caption, u"OK");
            EXPECT_TRUE(ui.okDialogs[i].sheet);
            texts << ui.okDialogs[i].text;
        }
        return texts;
    }
};

TEST_F(NumberEntryTest, ATypedNumberShowsItsLineComposedOrSaysThatThereIsNone)
{
    const struct {
        const char *sentence;
        const char *line;
        bool du;
        const char *shown;
        QStringList sheets;
    } cases[] = {
        {"1", "1", false, "Sie kommt pünktlich, Anna.", {}},
        {"1", "2", false, "Anna hilft gern.", {}},
        {"1", "1", true, "Du kommst pünktlich.", {}},
        // Incomplete numbers look nothing up.
        {"1", "", false, "", {}},
        {"1", "0", false, "", {}},
        {"abc", "1", false, "", {}},
        // Only the leading digits count.
        {"1x", "2", false, "Anna hilft gern.", {}},
        {"1", "2x", false, "Anna hilft gern.", {}},
        // The other form stands in for a missing line, and the sheet says so.
        {"1", "2", true, "Anna hilft gern.", {NormalInsteadOfDu}},
        {"2", "1", false, "Du fragst nach.", {DuInsteadOfNormal}},
        {"9", "1", false, "", {NoLine}},
        {"1", "3", true, "", {NoLine}},
        // Only the finished number is answered: on the way to "12", "1" has
        // a second line, "12" has none.
        {"12", "2", false, "", {NoLine}},
        {"112", "1", false, "Anna hält Ordnung.", {}},
        {"5", "1", false, "", {NoLine}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sentence << "-" << c.line << (c.du ? " Du" : ""));
        app->pPrefs->SetUseDu(c.du);
        const qsizetype before = ui.okDialogs.size();

        typeNumber(c.sentence, c.line);
        EXPECT_EQ(shown(), QString::fromUtf8(c.shown));
        EXPECT_EQ(sheetsSince(before), QStringList()) << "no sheet while typing";
        pauseTyping();

        EXPECT_EQ(shown(), QString::fromUtf8(c.shown));
        EXPECT_EQ(sheetsSince(before), c.sheets);
    }
}

TEST_F(NumberEntryTest, TheShownLineFollowsTheStudentButNotTheClassAndIsHandedOver)
{
    typeNumber("1", "1");
    ASSERT_EQ(shown(), u"Sie kommt pünktlich, Anna.");

    window->PrenameEditField()->setText(QStringLiteral("Ben"));
    window->SexPopupMenu()->setCurrentText(QStringLiteral("m"));
    EXPECT_EQ(shown(), u"Er kommt pünktlich, Ben.");
    window->PrenameEditField()->clear();
    EXPECT_EQ(shown(), u"Er kommt pünktlich, _.");

    window->TransferNumListButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Er kommt pünktlich, _.");

    // A class change reloads the lists but leaves the line as it is.
    window->ClassesPopupMenu()->setCurrentIndex(4);
    typeNumber("5", "1");
    pauseTyping();
    ASSERT_EQ(shown(), u"Nur ab Klasse 5, _.");
    window->ClassesPopupMenu()->setCurrentIndex(0);
    EXPECT_EQ(shown(), u"Nur ab Klasse 5, _.");

    // A new name looks the number up again, for class 1 now, where it has
    // no line; the sheet only answers a new number, not each keystroke of a
    // name.
    const qsizetype before = ui.okDialogs.size();
    QTest::keyClicks(window->PrenameEditField(), QStringLiteral("Lea"));
    EXPECT_EQ(shown(), u"");
    pauseTyping();
    EXPECT_EQ(sheetsSince(before), QStringList());
    QTest::keyClicks(window->SubNoEditField(), QStringLiteral("0"));
    pauseTyping();
    EXPECT_EQ(sheetsSince(before), QStringList({NoLine})) << "10 is a new number";
}

TEST_F(NumberEntryTest, ReturnAnArrowOrLeavingTheFieldFinishesTheNumberAndItIsAnsweredOnce)
{
    window->NumberPauseTimer()->setInterval(60000);
    QApplication::setActiveWindow(window);
    const struct {
        const char *how;
        std::function<void()> finish;
    } ways[] = {
        {"Return in the sentence number", [this] { QTest::keyClick(window->CatNoEditField(), Qt::Key_Return); }},
        {"Return in the line number", [this] { QTest::keyClick(window->SubNoEditField(), Qt::Key_Return); }},
        {"leaving the field", [this] { window->PrenameEditField()->setFocus(Qt::TabFocusReason); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        window->CatNoEditField()->setFocus();
        typeNumber("9", "1");
        const qsizetype before = ui.okDialogs.size();
        EXPECT_TRUE(window->NumberPauseTimer()->isActive());
        if (QString::fromUtf8(way.how).contains(u"line number"))
            window->SubNoEditField()->setFocus();

        way.finish();

        EXPECT_EQ(sheetsSince(before), QStringList({NoLine}));
        EXPECT_FALSE(window->NumberPauseTimer()->isActive());
        window->CatNoEditField()->setFocus();
        window->PrenameEditField()->setFocus();
        EXPECT_EQ(sheetsSince(before), QStringList({NoLine})) << "a number is answered once";
    }

    // An arrow click is a finished number at once.
    typeNumber("1", "2");
    const qsizetype before = ui.okDialogs.size();
    window->LittleArrows1()->upButton()->click();
    EXPECT_EQ(sheetsSince(before), QStringList({NoLine}));
}

TEST_F(NumberEntryTest, TheArrowsStepOnlyTheLineNumber)
{
    const struct {
        const char *before;
        bool up;
        const char *after;
    } cases[] = {
        {"", true, "1"},  {"", false, "1"},    {"1", false, "1"}, {"3", false, "2"},
        {"1", true, "2"}, {"99", true, "100"}, {"x", true, "1"},
    };
    window->CatNoEditField()->setText(QStringLiteral("1"));
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.before << (c.up ? "\" up" : "\" down"));
        window->SubNoEditField()->setText(QString::fromUtf8(c.before));

        (c.up ? window->LittleArrows1()->upButton() : window->LittleArrows1()->downButton())->click();

        EXPECT_EQ(window->SubNoEditField()->text(), QString::fromUtf8(c.after));
        EXPECT_EQ(window->CatNoEditField()->text(), u"1");
    }
    // The stepped number is looked up like a typed one.
    window->SubNoEditField()->setText(QStringLiteral("1"));
    window->LittleArrows1()->upButton()->click();
    EXPECT_EQ(shown(), u"Anna hilft gern.");
}

TEST_F(NumberEntryTest, ReturnLeavesTheSentenceNumberWithoutFocusAndTheLineNumberForTheSentenceNumber)
{
    QApplication::setActiveWindow(window);
    window->CatNoEditField()->setFocus();
    ASSERT_TRUE(window->CatNoEditField()->hasFocus());
    QTest::keyClick(window->CatNoEditField(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);

    window->SubNoEditField()->setFocus();
    ASSERT_TRUE(window->SubNoEditField()->hasFocus());
    QTest::keyClick(window->SubNoEditField(), Qt::Key_Return);
    EXPECT_TRUE(window->CatNoEditField()->hasFocus());

    // Focus sent elsewhere by the teacher stays there.
    window->SubNoEditField()->setFocus();
    QTest::keyClick(window->SubNoEditField(), Qt::Key_Tab);
    EXPECT_TRUE(window->LittleArrows1()->upButton()->hasFocus());
}
