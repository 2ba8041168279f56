/*
 * Checks how SentenceDatabaseOpener finds, unlocks and accepts a phrasing database. A path or bare
 * name is resolved in the working folder, then in the program's folder given to the opener, and
 * the file chooser is offered when nothing usable turns up. The program's key is tried first, then
 * no key. A file without the table Saetze is announced in a dialog before the chooser opens again.
 * The fake UI queues chooser answers and records every request and dialog, so each test checks
 * both the result and what the user was shown.
 */
#include "phrasing/SentenceDatabaseOpener.h"
#include "phrasing/BlockedDatabase.h"
#include "phrasing/DatabaseCredentials.h"
#include "support/FakeUiServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SentenceDatabaseOpenerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QTemporaryDir appFolder;
    FakeUiServices ui;
    // The opener gets appFolder as the program's own folder. Both the bare-name lookup and the
    // chooser's start folder come from it.
    SentenceDatabaseOpener opener{ui, appFolder.path()};
    QString previousCurrent = QDir::currentPath();

    // Several tests move the working folder with QDir::setCurrent. Restoring it keeps later tests
    // from resolving names against a temporary folder that has been removed.
    void TearDown() override { QDir::setCurrent(previousCurrent); }

    // A database whose sentence number 1 for class 1 stands in `bestNote`.
    QString makeDatabase(const QString &name, const QString &key, int bestNote = 1, bool withSaetze = true)
    {
        SentenceDatabase db;
        db.DatabaseFile = dir.filePath(name);
        db.EncryptionKey = key;
        EXPECT_TRUE(db.CreateDatabaseFile());
        if (withSaetze) {
            EXPECT_TRUE(db.SQLExecute(QStringLiteral("CREATE TABLE Saetze (Nr Integer, Note Integer, "
                                                     "Startklasse Integer, Endklasse Integer)")));
            // Sentence 1 gets grade bestNote for classes 1 to 4 and grade 2 for classes 5 to 10.
            // The tests read the best grade and the grade sections by class level from these rows.
            EXPECT_TRUE(
                db.SQLExecute(QStringLiteral("INSERT INTO Saetze VALUES (1, ?, 1, 4), (1, 2, 5, 10)"), {bestNote}));
        } else {
            // Without Saetze the file is still a working database, yet the opener rejects it as a
            // phrasing database.
            EXPECT_TRUE(db.SQLExecute(QStringLiteral("CREATE TABLE Other (x)")));
        }
        return db.DatabaseFile;
    }
};

TEST_F(SentenceDatabaseOpenerTest, OpensAPathOrAFileInTheWorkingFolderWithoutAsking)
{
    const QString path =
        makeDatabase(QStringLiteral("Zuveruzirodereruzed2010.rbd"), DatabaseCredentials::EncryptionKey);

    DatabaseOpening byPath = opener.open(path);
    EXPECT_TRUE(byPath.connected);
    // chosenFile stays empty when no chooser was needed; it carries only a path the user picked.
    EXPECT_TRUE(byPath.chosenFile.isEmpty());
    EXPECT_EQ(byPath.database->EncryptionKey, DatabaseCredentials::EncryptionKey);
    EXPECT_EQ(byPath.database->UserName, DatabaseCredentials::UserName);
    // A best grade of 1 means the grades count up, so the order is ascending.
    EXPECT_EQ(byPath.database->pBestNoteString, QStringLiteral("1"));
    EXPECT_TRUE(byPath.database->pHasNoteOrderASC);

    QDir::setCurrent(dir.path());
    DatabaseOpening byName = opener.open(QStringLiteral("Zuveruzirodereruzed2010.rbd"));
    EXPECT_TRUE(byName.connected);
    EXPECT_TRUE(byName.chosenFile.isEmpty());
    // Neither the full path nor the bare name in the working folder made the opener ask for a
    // file.
    EXPECT_TRUE(ui.openFileRequests.isEmpty());
}

TEST_F(SentenceDatabaseOpenerTest, AsksForTheFileWhenTheNameFindsNoDatabase)
{
    const QString chosen = makeDatabase(QStringLiteral("chosen.rbd"), DatabaseCredentials::EncryptionKey);
    QDir(dir.path()).mkdir(QStringLiteral("folder.rbd"));
    QDir::setCurrent(dir.path());

    // A missing file, an empty name and a folder all lead to the chooser.
    ui.openFileAnswers << chosen << chosen << chosen;
    // Each open consumes one queued answer, so the three names use up the three copies of chosen.
    for (const QString &name : {QStringLiteral("missing.rbd"), QString(), QStringLiteral("folder.rbd")}) {
        DatabaseOpening opening = opener.open(name);
        EXPECT_TRUE(opening.connected) << name.toStdString();
        EXPECT_EQ(opening.chosenFile, chosen) << name.toStdString();
    }
    // Only the first request's texts are checked. Its start folder is the program's folder, not
    // the working folder.
    ASSERT_EQ(ui.openFileRequests.size(), 3);
    const FileDialogRequest &request = ui.openFileRequests.first();
    EXPECT_EQ(request.title, QStringLiteral("Datenbank auswählen..."));
    EXPECT_EQ(request.prompt, QStringLiteral("Bitte Datenbank mit den Doveduduzodezedozuv auswählen"));
    EXPECT_EQ(request.typeName, QStringLiteral("Zotra/SentenceDB"));
    EXPECT_EQ(request.initialFolder, appFolder.path());
}

// The preferences keep the sample database by its bare name, and the program
// is started from any folder: after the working folder, the name is looked
// up among the databases that come with the program, where the chooser opens
// when it is nowhere.
TEST_F(SentenceDatabaseOpenerTest, ABareNameIsLookedUpInTheWorkingFolderThenAmongTheProgramsDatabases)
{
    QTemporaryDir working;
    QDir::setCurrent(working.path());
    // The database has no key, so every copy connects on the opener's second, keyless attempt.
    const QString database = makeDatabase(QStringLiteral("Vorlage.rbd"), QString());
    for (const QString &copy :
         {appFolder.filePath(QStringLiteral("Zuveruzirodereruzed2010.rbd")),
          appFolder.filePath(QStringLiteral("Beide.rbd")), working.filePath(QStringLiteral("Beide.rbd"))})
        ASSERT_TRUE(QFile::copy(database, copy));
    struct Case {
        const char *name;
        QString expected; // empty: the chooser is offered
    };
    // A name only in the program's folder is found there. A name in both folders resolves to the
    // working folder. A name in neither opens the chooser in the program's folder.
    const Case cases[] = {
        {"Zuveruzirodereruzed2010.rbd", appFolder.filePath(QStringLiteral("Zuveruzirodereruzed2010.rbd"))},
        {"Beide.rbd", working.filePath(QStringLiteral("Beide.rbd"))},
        {"Fehlt.rbd", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ui.openFileRequests.clear();
        const DatabaseOpening opening = opener.open(QLatin1String(c.name));
        EXPECT_EQ(opening.connected, !c.expected.isEmpty());
        if (c.expected.isEmpty()) {
            ASSERT_EQ(ui.openFileRequests.size(), 1);
            EXPECT_EQ(ui.openFileRequests[0].initialFolder, appFolder.path());
        } else {
            EXPECT_EQ(opening.database->DatabaseFile, c.expected);
            EXPECT_TRUE(ui.openFileRequests.isEmpty());
        }
    }
}

// A program writing to the database holds its lock for a moment: the opening
// waits for it instead of calling the file no database, also on the second
// try that a file without encryption needs.
TEST_F(SentenceDatabaseOpenerTest, ALockThatEndsWhileTheOpeningWaitsCostsNothing)
{
    // The test runs once with the program's key and once with none. The plain file first fails the
    // keyed attempt, so the wait must also cover the second attempt.
    for (const QString &key : {DatabaseCredentials::EncryptionKey, QString()}) {
        SCOPED_TRACE(key.isEmpty() ? "plain" : "encrypted");
        const QString path =
            makeDatabase(key.isEmpty() ? QStringLiteral("plain.rbd") : QStringLiteral("secret.rbd"), key);
        // The file is held locked, and the lock is released 300 ms later while open is already
        // waiting.
        HeldByAnotherProgram writer(path);
        ASSERT_TRUE(writer.holds());
        writer.releaseAfter(std::chrono::milliseconds(300));

        const DatabaseOpening opening = opener.open(path);

        EXPECT_TRUE(opening.connected);
        EXPECT_EQ(opening.database->EncryptionKey, key);
        // No dialog and no chooser means the lock was waited out rather than taken for a bad file.
        EXPECT_TRUE(ui.okDialogs.isEmpty());
        EXPECT_TRUE(ui.openFileRequests.isEmpty());
    }
}

TEST_F(SentenceDatabaseOpenerTest, ACancelledChoiceLeavesASafeUnconnectedDatabase)
{
    // No chooser answer is queued, so the choice is cancelled.
    DatabaseOpening opening = opener.open(dir.filePath(QStringLiteral("missing.rbd")));
    EXPECT_FALSE(opening.connected);
    ASSERT_TRUE(opening.database);
    // The opening still returns a database object, only with no file. Queries on it fail,
    // GetSectionFromCatNum1 gives an empty string, and it is not editable.
    EXPECT_TRUE(opening.database->DatabaseFile.isEmpty());
    EXPECT_FALSE(opening.database->SQLSelect(QStringLiteral("select Note from Saetze")).has_value());
    EXPECT_EQ(SentenceDatabaseOpener::GetSectionFromCatNum1(*opening.database, QStringLiteral("1")), QString());
    EXPECT_FALSE(SentenceDatabaseOpener::SentenceDBisEditable(opening.database.get()));
}

TEST_F(SentenceDatabaseOpenerTest, FallsBackToNoKey)
{
    // The plain file fails with the program's key and connects on the keyless attempt, keeping an
    // empty key.
    DatabaseOpening plain = opener.open(makeDatabase(QStringLiteral("plain.rbd"), QString()));
    EXPECT_TRUE(plain.connected);
    EXPECT_TRUE(plain.database->EncryptionKey.isEmpty());
    EXPECT_TRUE(ui.openFileRequests.isEmpty());
}

TEST_F(SentenceDatabaseOpenerTest, AFileThatIsNoPhrasingDatabaseIsSaidAndTheChooserOffered)
{
    const QString text = dir.filePath(QStringLiteral("notes.rbd"));
    const QString empty = dir.filePath(QStringLiteral("leer.rbd"));
    // The text file and the empty file are not phrasing databases. The file other has a table but
    // no Saetze.
    for (const auto &[path, content] :
         {std::pair{text, QByteArray("Das ist keine Datenbank.\n")}, std::pair{empty, QByteArray()}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QString other = makeDatabase(QStringLiteral("andere.rbd"), QString(), 1, false);
    const QString good = makeDatabase(QStringLiteral("gut.rbd"), DatabaseCredentials::EncryptionKey);

    for (const QString &named : {text, empty, other}) {
        SCOPED_TRACE(named.toStdString());
        ui.okDialogs.clear();
        ui.openFileRequests.clear();
        // The teacher first picks another wrong file, then the right one.
        ui.openFileAnswers << text << good;

        // Expected sequence: a dialog for the named file, the chooser, a dialog for the wrongly
        // picked text file, the chooser again, then the good file connects. Each dialog text ends
        // with the rejected path in native separators.
        DatabaseOpening opening = opener.open(named);

        EXPECT_TRUE(opening.connected);
        EXPECT_EQ(opening.chosenFile, good);
        EXPECT_EQ(opening.database->DatabaseFile, good);
        EXPECT_EQ(ui.openFileRequests.size(), 2);
        ASSERT_EQ(ui.okDialogs.size(), 2);
        EXPECT_EQ(ui.okDialogs[0].header, u"Keine Doveduduzodezedozuv-Datenbank!");
        EXPECT_TRUE(ui.okDialogs[0].text.endsWith(QDir::toNativeSeparators(named)))
            << ui.okDialogs[0].text.toStdString();
        EXPECT_TRUE(ui.okDialogs[1].text.endsWith(QDir::toNativeSeparators(text)));
    }
    // examine gives the same verdict without any dialog: a database lacking Saetze is NotPhrasing,
    // one with it is Phrasing.
    EXPECT_EQ(SentenceDatabaseOpener::examine(other), DatabaseVerdict::NotPhrasing);
    EXPECT_EQ(SentenceDatabaseOpener::examine(good), DatabaseVerdict::Phrasing);

    // Cancelling the chooser leaves nothing connected.
    ui.okDialogs.clear();
    // The answer queue is empty now, so after the one dialog for the text file the chooser is
    // cancelled and nothing connects.
    DatabaseOpening cancelled = opener.open(text);
    EXPECT_FALSE(cancelled.connected);
    EXPECT_FALSE(cancelled.database->isConnected());
    EXPECT_EQ(ui.okDialogs.size(), 1);
}

TEST_F(SentenceDatabaseOpenerTest, BestGradeAndOrderComeFromSentenceNumberOne)
{
    struct Case {
        const char *what;
        int bestNote;
        QString best;
        bool ascending;
    };
    // Only a best grade of 1 counts as ascending; 5 and 6 both give descending order.
    const Case cases[] = {
        {"German database", 1, QStringLiteral("1"), true},
        {"Swiss database", 6, QStringLiteral("6"), false},
        {"grade five", 5, QStringLiteral("5"), false},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString path =
            makeDatabase(QStringLiteral("best%1.rbd").arg(n++), DatabaseCredentials::EncryptionKey, c.bestNote);
        DatabaseOpening opening = opener.open(path);
        EXPECT_TRUE(opening.connected) << c.what;
        EXPECT_EQ(opening.database->pBestNoteString, c.best) << c.what;
        EXPECT_EQ(opening.database->pHasNoteOrderASC, c.ascending) << c.what;
    }
}

TEST_F(SentenceDatabaseOpenerTest, NoRowForClassLevelGivesOne)
{
    // The database has grade 6 for classes 1 to 4 and grade 2 for classes 5 to 10 under sentence
    // 1.
    DatabaseOpening opening = opener.open(makeDatabase(QStringLiteral("g.rbd"), QString(), 6));
    ASSERT_TRUE(opening.connected);
    // Class 7 falls in the row for classes 5 to 10, giving 2. No row covers class 11, so the
    // result falls back to 1.
    EXPECT_EQ(SentenceDatabaseOpener::GetSectionFromCatNum1(*opening.database, QStringLiteral("7")),
              QStringLiteral("2"));
    EXPECT_EQ(SentenceDatabaseOpener::GetSectionFromCatNum1(*opening.database, QStringLiteral("11")),
              QStringLiteral("1"));
    // A connected database is editable, while a null pointer is not.
    EXPECT_TRUE(SentenceDatabaseOpener::SentenceDBisEditable(opening.database.get()));
    EXPECT_FALSE(SentenceDatabaseOpener::SentenceDBisEditable(nullptr));
}

} // namespace
