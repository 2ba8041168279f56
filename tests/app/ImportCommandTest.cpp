// The import command end to end: its question, the file dialogs, the
// messages with their counts, the database it leaves, and the quit.
#include "CommandFixture.h"

#include "phrasing/PhrasingFixtures.h"
#include "phrasing/SentenceDatabaseOpener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ostream>

namespace {

const QString ImportedDatabase = QStringLiteral("Zuveruzirodereruzed2010.rbd");
const QString QuitNotice = QStringLiteral("Das Programm wird nun beendet und kann neu gestartet werden!");
// In the same order as the row counts compared below: Saetze, Standardsaetze, Kopfnotensaetze.
const char *const Tables[] = {"Saetze", "Standardsaetze", "Kopfnotensaetze"};

// Import files are Mac OS Roman with CR line ends; these are the few
// letters outside ASCII that the fixtures use.
QByteArray macRoman(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'ä':
            bytes += '\x8A';
            break;
        case u'ö':
            bytes += '\x9A';
            break;
        case u'ü':
            bytes += '\x9F';
            break;
        case u'ß':
            bytes += '\xA7';
            break;
        default:
            // Any other character keeps only its low byte. So only ASCII and the four letters
            // above are written faithfully.
            bytes += char(c.unicode());
        }
    }
    return bytes;
}

QString writeFile(const QTemporaryDir &folder, const char *name, const QStringList &lines)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    // EXPECT rather than ASSERT, since an assertion cannot return from a function that returns a
    // value. On failure the path is still returned.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The lines are joined with CR, and no line end follows the last line.
    file.write(macRoman(lines.join(u'\r')));
    return path;
}

// Rows of each table, and one table's column, read from the file afresh.
struct DatabaseContent {
    QList<qsizetype> rows;
    QStringList kopfnotenSaetze;
    QString sentencesOfNr7;
};

DatabaseContent contentOf(const QString &path)
{
    // A separate quiet service, so that reading the file adds nothing to the dialogs the fixture
    // records.
    FakeUiServices quiet;
    // Opens the file anew, apart from the program's own connection.
    DatabaseOpening opening = SentenceDatabaseOpener(quiet, QString()).open(path);
    DatabaseContent content;
    if (!opening.connected) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return content;
    }
    SentenceDatabase &db = *opening.database;
    for (const char *table : Tables) {
        const auto rows = db.SQLSelect(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(table));
        // A table that cannot be selected counts as -1, which keeps it apart from an empty table
        // with 0 rows.
        content.rows << (rows ? rows->RowCount() : -1);
    }
    if (const auto rows = db.SQLSelect(QStringLiteral("SELECT Satz FROM Kopfnotensaetze ORDER BY Satznr")))
        content.kopfnotenSaetze = rows->columnTexts(QStringLiteral("Satz"));
    if (const auto rows = db.SQLSelect(QStringLiteral("SELECT Sentences FROM Saetze WHERE Nr = 7")))
        content.sentencesOfNr7 = rows->text(0, QStringLiteral("Sentences"));
    // Closed, so the file is not held open while the program goes on or the next read starts.
    db.Close();
    return content;
}

} // namespace

class ImportCommandTest : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        // The program works on the very database the import rebuilds, with
        // one row in each table.
        writePrefs(makeDatabase(ImportedDatabase));
        // The preferences just written point Event_Open at that database.
        app->Event_Open();
        ASSERT_TRUE(app->pSentenceDB && app->pSentenceDB->isConnected());
        // One row in each table, so the tests can tell kept rows {1, 1, 1} from replaced ones.
        ASSERT_TRUE(app->InsertDBRec(QStringLiteral("Alt"), QStringLiteral("Alt"), QString(), 1, 1, 4, 1,
                                     QStringLiteral("Alter Satz."), QString()));
        ASSERT_TRUE(app->InsertStdDBRec(QStringLiteral("Alt"), 1, 1, 0, QStringLiteral("Alter Standardsatz.")));
        ASSERT_TRUE(app->InsertKopfnotenDBRec(QStringLiteral("Alt"), QStringLiteral("Alt"), 1, 1,
                                              QStringLiteral("Alte Kopfnote."), QString(), QStringLiteral("1")));
        settle();

        // The first three lines share the values "Arbeitsverhalten", 1 and 7 and become the one
        // record Nr 7, with their sentences joined by CR. The fourth line makes a second record: 4
        // lines, 2 records. The second sentence column is not part of Sentences.
        phrasingFile = writeFile(folder, "saetze.txt",
                                 {"Arbeitsverhalten\t1\t7\t\tFleiß\t\t_ arbeitet fleißig.\t\t1\t4",
                                  "Arbeitsverhalten\t1\t7\t\tFleiß\t\t_ ist pünktlich.\tDu bist pünktlich.\t1\t4",
                                  "Arbeitsverhalten\t1\t7\t\tFleiß\t\t_ hilft gern.\t\t1\t4",
                                  "Arbeitsverhalten\t2\t8\t\tFleiß\tTempo\t_ trödelt.\t\t1\t4"});
        standardFile =
            writeFile(folder, "standard.txt",
                      {"Zeugnis\t1\t1\t0\t_ hat das Klassenziel erreicht.", "Zeugnis\t1\t2\t0\t_ wird versetzt."});
        // Two conduct-grade lines, so the table holds 2 rows once it is replaced.
        kopfnotenFile = writeFile(folder, "kopfnoten.txt",
                                  {"Arbeitsverhalten\tFleiß\t1\t1\t#Er/Sie# ist sehr fleißig.\tDu bist fleißig.\t1",
                                   "Arbeitsverhalten\tFleiß\t1\t2\t#Er/Sie# ist fleißig.\tDu bist fleißig.\t1"});
        importedPath = QFileInfo(ImportedDatabase).absoluteFilePath();
    }

    QString phrasingFile;
    QString standardFile;
    QString kopfnotenFile;
    QString importedPath;
};

TEST_F(ImportCommandTest, CancelAtTheQuestionChangesNothing)
{
    // -1 answers the question with "Abbrechen".
    ui.messageDialogAnswers << -1;

    EXPECT_FALSE(app->ImportSentencesFromTabDelimFile());

    ASSERT_EQ(ui.messageDialogs.size(), 1);
    const MessageDialogRequest &question = ui.messageDialogs[0];
    EXPECT_EQ(question.message, u"Alte Datenbank löschen?");
    EXPECT_EQ(question.explanation, u"Soll die bestehende Datenbank gelöscht und eine neue Fassung erzeugt werden? "
                                    u"Oder soll die alte Datenbank weiterverwendet und um die Kopfnotensätze "
                                    u"ergänzt werden?");
    EXPECT_EQ(question.actionCaption, u"Löschen und neue");
    EXPECT_EQ(question.alternateCaption, u"Alte ergänzen");
    EXPECT_EQ(question.cancelCaption, u"Abbrechen");
    EXPECT_TRUE(ui.openFileRequests.isEmpty());
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
    EXPECT_TRUE(app->pSentenceDB->isConnected());
    EXPECT_TRUE(quitCodes.isEmpty());
    // The old row in each table is still there.
    EXPECT_EQ(contentOf(importedPath).rows, QList<qsizetype>({1, 1, 1}));
}

namespace {

const QString PhrasingPrompt = QStringLiteral("Bitte wählen Sie das Textdokument mit den Doveduduzodezedozuv aus:");
const QString StandardPrompt = QStringLiteral("Bitte wählen Sie das Textdokument mit den Standardformulierungen aus:");
const QString KopfnotenPrompt =
    QStringLiteral("Bitte wählen Sie das Textdokument mit den Kopfnotenformulierungen aus:");
const QString PhrasingDone = QStringLiteral("IMPORT Doveduduzodezedozuv KOMPLETT!\n\n4 Zeilen importiert.\n"
                                            "2 Datensätze erzeugt");

struct NewDatabaseCase {
    const char *name;
    bool phrasing, standard, kopfnoten; // the file chosen, or its dialog cancelled
    QStringList prompts;
    QStringList messages;
    QList<qsizetype> rows; // Saetze, Standardsaetze, Kopfnotensaetze
};

// Lets the test output name each parameter by its case name.
void PrintTo(const NewDatabaseCase &c, std::ostream *out)
{
    *out << c.name;
}

// If the phrasing file dialog is cancelled, no standard file is asked for. A cancelled standard
// dialog still reports its completion with 0 lines. The conduct-grade import shows no message of
// its own, only the quit notice.
const NewDatabaseCase NewDatabaseCases[] = {
    {"every file",
     true,
     true,
     true,
     {PhrasingPrompt, StandardPrompt, KopfnotenPrompt},
     {PhrasingDone, QStringLiteral("IMPORT Standardformulierungen KOMPLETT!\n\n2 Zeilen importiert."), QuitNotice},
     {2, 2, 2}},
    {"standard sentences cancelled",
     true,
     false,
     true,
     {PhrasingPrompt, StandardPrompt, KopfnotenPrompt},
     {PhrasingDone, QStringLiteral("IMPORT Standardformulierungen KOMPLETT!\n\n0 Zeilen importiert."), QuitNotice},
     {2, 0, 2}},
    {"phrasing cancelled, so no standard sentences asked for",
     false,
     false,
     true,
     {PhrasingPrompt, KopfnotenPrompt},
     {QuitNotice},
     {0, 0, 2}},
    {"every dialog cancelled", false, false, false, {PhrasingPrompt, KopfnotenPrompt}, {QuitNotice}, {0, 0, 0}},
};

} // namespace

class ImportNewDatabaseTest : public ImportCommandTest, public ::testing::WithParamInterface<NewDatabaseCase> {};

TEST_P(ImportNewDatabaseTest, IsBuiltFromTheChosenFilesAndThenTheProgramQuits)
{
    const NewDatabaseCase &c = GetParam();
    // 1 answers "Löschen und neue".
    ui.messageDialogAnswers << 1;
    // The answers are queued in the order the dialogs ask. The standard answer is queued only when
    // that dialog will come; otherwise the conduct-grade dialog would take it.
    ui.openFileAnswers << (c.phrasing ? phrasingFile : QString());
    if (c.phrasing)
        ui.openFileAnswers << (c.standard ? standardFile : QString());
    ui.openFileAnswers << (c.kopfnoten ? kopfnotenFile : QString());
    // Every file is chosen while the old database is still whole.
    ui.whileOpenFileDialog = [this](const FileDialogRequest &) {
        EXPECT_TRUE(app->pSentenceDB->isConnected());
        EXPECT_EQ(contentOf(importedPath).rows, QList<qsizetype>({1, 1, 1}));
    };

    EXPECT_TRUE(app->ImportSentencesFromTabDelimFile());

    QStringList prompts;
    for (const FileDialogRequest &request : ui.openFileRequests) {
        prompts << request.prompt;
        EXPECT_EQ(request.title, u"Texttabelle öffnen...");
        EXPECT_EQ(request.typeName, u"application/text");
    }
    EXPECT_EQ(prompts, c.prompts);
    EXPECT_EQ(ui.msgBoxes, c.messages);
    // The program asks to quit exactly once, with code 0.
    EXPECT_EQ(quitCodes, QList<int>{0});
    EXPECT_FALSE(app->pSentenceDB->isConnected()) << "closed before the quit";

    const DatabaseContent content = contentOf(importedPath);
    EXPECT_EQ(content.rows, c.rows) << "none of the old rows is left";
    if (c.phrasing) {
        // The three lines of record 7 in file order, joined by CR. The fourth line went to another
        // record.
        EXPECT_EQ(content.sentencesOfNr7, u"_ arbeitet fleißig.\r_ ist pünktlich.\r_ hilft gern.");
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, ImportNewDatabaseTest, ::testing::ValuesIn(NewDatabaseCases));

TEST_F(ImportCommandTest, MergeKeepsThePhrasingAndReplacesOnlyTheConductGradeSentences)
{
    // 0 answers "Alte ergänzen", which asks only for the conduct-grade file.
    ui.messageDialogAnswers << 0;
    ui.openFileAnswers << kopfnotenFile;

    EXPECT_TRUE(app->ImportSentencesFromTabDelimFile());

    ASSERT_EQ(ui.openFileRequests.size(), 1);
    EXPECT_EQ(ui.openFileRequests[0].prompt, u"Bitte wählen Sie das Textdokument mit den Kopfnotenformulierungen aus:");
    EXPECT_EQ(ui.msgBoxes, QStringList{QuitNotice});
    EXPECT_EQ(quitCodes, QList<int>{0});
    const DatabaseContent content = contentOf(importedPath);
    // Saetze and Standardsaetze keep their single old row. Kopfnotensaetze holds only the 2 new
    // sentences, so the old one is gone.
    EXPECT_EQ(content.rows, QList<qsizetype>({1, 1, 2}));
    // In sentence-number order, 1 then 2.
    EXPECT_EQ(content.kopfnotenSaetze, QStringList({"#Er/Sie# ist sehr fleißig.", "#Er/Sie# ist fleißig."}));
}

// "Alte ergänzen" on a database that does not read whole would make it the
// database in use with the new sentences in it: it is said, and nothing is
// asked, changed or ended.
TEST_F(ImportCommandTest, ADamagedDatabaseIsNotExtended)
{
    const QString other = makeDatabase(QStringLiteral("Kelvaro-Test.rbd"));
    app->pSentenceDB->Close();
    // The program now works on another database, so the file at importedPath is not the one in
    // use.
    ASSERT_TRUE(app->OpenSentenceDBwithName(other));
    PhrasingFixtures::damagedSampleCopy("Zuveruzirodereruzed2010.rbd", importedPath);
    QFile damaged(importedPath);
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    // The damaged file's bytes, kept to prove below that the import does not write to it.
    const QByteArray before = damaged.readAll();
    damaged.close();
    // Emptied, so only the dialogs raised by the import are counted.
    ui.okDialogs.clear();
    ui.messageDialogAnswers << 0;
    ui.openFileAnswers << kopfnotenFile;

    // The damage is found before any file dialog, so the queued answer is never taken.
    EXPECT_FALSE(app->ImportSentencesFromTabDelimFile());

    ASSERT_EQ(ui.okDialogs.size(), 1);
    EXPECT_EQ(ui.okDialogs[0].header, u"Datenbank beschädigt!");
    EXPECT_TRUE(ui.okDialogs[0].text.endsWith(QDir::toNativeSeparators(importedPath)));
    EXPECT_TRUE(ui.openFileRequests.isEmpty());
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
    EXPECT_TRUE(quitCodes.isEmpty());
    EXPECT_TRUE(app->pSentenceDB->isConnected());
    EXPECT_EQ(app->pSentenceDB->DatabaseFile, QFileInfo(other).absoluteFilePath());
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    // The damaged file is byte for byte as it was.
    EXPECT_EQ(damaged.readAll(), before);
}

TEST_F(ImportCommandTest, WhenNoDatabaseCanBeCreatedThePreviousOneIsOpenAgain)
{
    // The program works on another database; a folder is in the way of the
    // file the import builds.
    const QString other = makeDatabase(QStringLiteral("Kelvaro-Test.rbd"));
    app->pSentenceDB->Close();
    ASSERT_TRUE(app->OpenSentenceDBwithName(other));
    // The database is moved aside and a folder takes its name, so the import cannot create its
    // file there.
    ASSERT_TRUE(QFile::rename(importedPath, importedPath + QStringLiteral(".bak")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(ImportedDatabase));
    ui.messageDialogAnswers << 1;
    ui.openFileAnswers << phrasingFile << standardFile << kopfnotenFile;

    EXPECT_FALSE(app->ImportSentencesFromTabDelimFile());

    // The import reports that it failed, then reconnects to the database that was in use and does
    // not quit.
    EXPECT_EQ(ui.msgBoxes, QStringList{"Database not created"});
    ASSERT_TRUE(app->pSentenceDB);
    EXPECT_TRUE(app->pSentenceDB->isConnected()) << "the program does not run on without its database";
    EXPECT_EQ(app->pSentenceDB->DatabaseFile, QFileInfo(other).absoluteFilePath());
    EXPECT_TRUE(quitCodes.isEmpty());
}
