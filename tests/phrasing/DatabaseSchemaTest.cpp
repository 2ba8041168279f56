/*
 * Checks that DatabaseSchema::CreateDB builds an encrypted file holding the three sentence tables
 * with their exact CREATE text. It also covers how the four flags choose between a new file and
 * renewing single tables, and what happens to existing files, folders and missing paths. The
 * fixture supplies a temporary folder, a fake UI whose message boxes each test inspects, a row
 * counter, and a key check that opens the file on a connection of its own.
 */
#include "phrasing/DatabaseSchema.h"
#include "phrasing/DatabaseCredentials.h"
#include "phrasing/RecordWriter.h"
#include "support/FakeUiServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DatabaseSchemaTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiServices ui;

    QString path(const QString &name) const { return dir.filePath(name); }

    // Returns -1 when the select fails, so a missing table or a closed connection is told apart
    // from an empty table, which counts 0.
    static qint64 count(SentenceDatabase &db, const QString &table)
    {
        const auto rs = db.SQLSelect(QStringLiteral("SELECT count(*) AS n FROM ") + table);
        return rs ? rs->value(0, QStringLiteral("n")).toLongLong() : -1;
    }

    // Opens a separate connection with the given key and reports only whether Connect succeeded;
    // the connection ends with the function.
    static bool opens(const QString &file, const QString &key)
    {
        SentenceDatabase db;
        db.DatabaseFile = file;
        db.EncryptionKey = key;
        return db.Connect();
    }
};

TEST_F(DatabaseSchemaTest, NewDatabaseHoldsTheThreeTablesExactlyAsWrittenAndIsEncrypted)
{
    // Pins the statement itself, its length and its carriage-return line break, because
    // sqlite_master keeps the CREATE text as it was executed and the loop below compares it
    // verbatim.
    EXPECT_EQ(DatabaseSchema::CreateSaetze.size(), 240);
    EXPECT_TRUE(DatabaseSchema::CreateSaetze.startsWith(QStringLiteral("CREATE TABLE Saetze (\r   Oberkategorie")));

    // The first flag asks for a new file, the other three for the Saetze, Standardsaetze and
    // Kopfnotensaetze tables, as the merge test below shows.
    auto db = DatabaseSchema::CreateDB(ui, path(QStringLiteral("neu.rbd")), true, true, true, true);
    ASSERT_TRUE(db);
    EXPECT_TRUE(db->isConnected());
    EXPECT_TRUE(ui.msgBoxes.isEmpty()) << ui.msgBoxes.join(u'|').toStdString();

    const auto rs = db->SQLSelect(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table'"));
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RowCount(), 3);
    const std::pair<QString, QString> expected[] = {
        {QStringLiteral("Saetze"), DatabaseSchema::CreateSaetze},
        {QStringLiteral("Standardsaetze"), DatabaseSchema::CreateStandardsaetze},
        {QStringLiteral("Kopfnotensaetze"), DatabaseSchema::CreateKopfnotensaetze},
    };
    // Row i is matched against expected[i], so the tables must come back in this creation order.
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(rs->text(i, QStringLiteral("name")), expected[i].first);
        EXPECT_EQ(rs->text(i, QStringLiteral("sql")), expected[i].second) << expected[i].first.toStdString();
    }
    db->Close();

    EXPECT_TRUE(opens(path(QStringLiteral("neu.rbd")), DatabaseCredentials::EncryptionKey));
    EXPECT_FALSE(opens(path(QStringLiteral("neu.rbd")), QString())) << "the file must be encrypted";
}

TEST_F(DatabaseSchemaTest, MergeKeepsSentencesAndEmptiesConductGrades)
{
    const QString file = path(QStringLiteral("alt.rbd"));
    {
        auto db = DatabaseSchema::CreateDB(ui, file, true, true, true, true);
        ASSERT_TRUE(db);
        RecordWriter writer(*db, ui);
        ASSERT_TRUE(writer.InsertDBRec("Ober", "Kat", "Sub", 1, 1, 4, 1, "Satz", ""));
        ASSERT_TRUE(writer.InsertStdDBRec("Versetzung", 1, 1, 0, "Standard"));
        ASSERT_TRUE(writer.InsertKopfnotenDBRec("Verhalten", "Sozial", 1, 0, "Gruppe", "", "1"));
    }

    // Only the conduct-grade table is renewed: the others keep their rows, silently.
    auto merged = DatabaseSchema::CreateDB(ui, file, false, false, false, true);
    ASSERT_TRUE(merged);
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
    EXPECT_EQ(count(*merged, QStringLiteral("Saetze")), 1);
    EXPECT_EQ(count(*merged, QStringLiteral("Standardsaetze")), 1);
    EXPECT_EQ(count(*merged, QStringLiteral("Kopfnotensaetze")), 0);
    merged->Close();

    // Asking for tables that exist reports each failure, goes on and keeps the rows.
    auto again = DatabaseSchema::CreateDB(ui, file, false, true, true, true);
    ASSERT_TRUE(again);
    // Only the two sentence tables raise a message; renewing Kopfnotensaetze a second time stays
    // silent and leaves it with no rows.
    ASSERT_EQ(ui.msgBoxes.size(), 2);
    EXPECT_TRUE(ui.msgBoxes[0].contains(QStringLiteral("Saetze"))) << ui.msgBoxes[0].toStdString();
    EXPECT_TRUE(ui.msgBoxes[1].contains(QStringLiteral("Standardsaetze"))) << ui.msgBoxes[1].toStdString();
    EXPECT_EQ(count(*again, QStringLiteral("Saetze")), 1);
    EXPECT_EQ(count(*again, QStringLiteral("Standardsaetze")), 1);
    EXPECT_EQ(count(*again, QStringLiteral("Kopfnotensaetze")), 0);
}

TEST_F(DatabaseSchemaTest, NewFileReplacesAFileButNeverTouchesAFolder)
{
    const QString file = path(QStringLiteral("ersetzen.rbd"));
    {
        auto db = DatabaseSchema::CreateDB(ui, file, true, true, true, true);
        ASSERT_TRUE(db);
        ASSERT_TRUE(RecordWriter(*db, ui).InsertStdDBRec("Alt", 1, 1, 0, "alter Satz"));
    }
    // With the new-file flag set, the existing database is replaced and its standard-sentence row
    // is gone.
    auto fresh = DatabaseSchema::CreateDB(ui, file, true, true, true, true);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(count(*fresh, QStringLiteral("Standardsaetze")), 0);
    EXPECT_TRUE(ui.msgBoxes.isEmpty());

    // A plain text file of that name is replaced by a database as well.
    const QString text = path(QStringLiteral("text.rbd"));
    QFile junk(text);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("kein Datenbankinhalt\n");
    junk.close();
    EXPECT_TRUE(DatabaseSchema::CreateDB(ui, text, true, true, true, true));

    const QString folder = path(QStringLiteral("ordner.rbd"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/inhalt")));
    // A folder at the path makes CreateDB return null, and the folder's contents survive.
    EXPECT_EQ(DatabaseSchema::CreateDB(ui, folder, true, true, true, true), nullptr);
    EXPECT_TRUE(QDir(folder + QStringLiteral("/inhalt")).exists());
    EXPECT_TRUE(ui.msgBoxes.isEmpty()) << "a failed connection shows nothing";
}

TEST_F(DatabaseSchemaTest, MissingFileWithoutNewFileGivesNoDatabase)
{
    const QString file = path(QStringLiteral("fehlt.rbd"));
    // Without the new-file flag, a missing path yields null and no file is created, even though a
    // table flag is set.
    EXPECT_EQ(DatabaseSchema::CreateDB(ui, file, false, false, false, true), nullptr);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
}

} // namespace
