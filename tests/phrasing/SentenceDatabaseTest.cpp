/*
 * Exercises SentenceDatabase directly. The tests cover which key opens which file, how DatabaseKey
 * chooses between a derived raw key and the plain passphrase, and that bound values come back
 * unchanged. They also cover how errors are reported, how a closed or never-opened connection
 * behaves, and how large the page cache is set. Each test builds its own files in a temporary
 * folder through makeDatabase, which creates the file with the given key, adds one table and
 * closes it again.
 */
#include "phrasing/SentenceDatabase.h"
#include "phrasing/DatabaseCredentials.h"
#include "phrasing/DatabaseKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SentenceDatabaseTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString makeDatabase(const QString &name, const QString &key)
    {
        SentenceDatabase db;
        db.DatabaseFile = dir.filePath(name);
        db.EncryptionKey = key;
        EXPECT_TRUE(db.CreateDatabaseFile());
        // Table t gives later tests one text, one binary and one float column.
        EXPECT_TRUE(db.SQLExecute(QStringLiteral("CREATE TABLE t (a varchar, b Binary, c float)")));
        // The file is closed so each test reaches it again through Connect.
        db.Close();
        return db.DatabaseFile;
    }

    // Uses a fresh object each time and reports only whether Connect succeeded.
    static bool connect(const QString &path, const QString &key)
    {
        SentenceDatabase db;
        db.DatabaseFile = path;
        db.EncryptionKey = key;
        return db.Connect();
    }
};

TEST_F(SentenceDatabaseTest, ConnectsOnlyWithTheKeyThatFits)
{
    const QString encrypted = makeDatabase(QStringLiteral("enc.rbd"), DatabaseCredentials::EncryptionKey);
    const QString plain = makeDatabase(QStringLiteral("plain.rbd"), QString());
    QFile junk(dir.filePath(QStringLiteral("junk.rbd")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    QDir(dir.path()).mkdir(QStringLiteral("folder.rbd"));

    struct Case {
        const char *what;
        QString path;
        QString key;
        bool connects;
    };
    // A key works only on a file encrypted with that key. A plain file refuses a key, just as an
    // encrypted file refuses no key or a wrong one. Junk, a folder, a missing file and an empty
    // name never connect.
    const Case cases[] = {
        {"encrypted, right key", encrypted, DatabaseCredentials::EncryptionKey, true},
        {"encrypted, no key", encrypted, QString(), false},
        {"encrypted, wrong key", encrypted, QStringLiteral("falsch"), false},
        {"plain, no key", plain, QString(), true},
        {"plain, with key", plain, DatabaseCredentials::EncryptionKey, false},
        {"not a database", junk.fileName(), DatabaseCredentials::EncryptionKey, false},
        {"not a database, no key", junk.fileName(), QString(), false},
        {"folder", dir.filePath(QStringLiteral("folder.rbd")), QString(), false},
        {"missing", dir.filePath(QStringLiteral("missing.rbd")), QString(), false},
        {"empty name", QString(), QString(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(connect(c.path, c.key), c.connects) << c.what;
    // The missing-file case must not leave a new empty file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing.rbd")))) << "connecting must not create files";
}

// The key is derived by the program only where the file holds its salt;
// everywhere else SQLCipher gets the passphrase, as before.
TEST_F(SentenceDatabaseTest, TheDerivedRawKeyIsOnlyUsedForAFileWithItsSalt)
{
    const QByteArray passphrase = DatabaseCredentials::EncryptionKey.toUtf8();
    const QString encrypted = makeDatabase(QStringLiteral("verschluesselt.rbd"), DatabaseCredentials::EncryptionKey);
    const QString plain = makeDatabase(QStringLiteral("offen.rbd"), QString());
    QFile shortFile(dir.filePath(QStringLiteral("kurz.rbd")));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write("kurz");
    shortFile.close();

    // Only the encrypted file gets a derived key, written as x'...' with two hex digits per key
    // byte. KeySize bytes give 2 * KeySize digits, plus x and two quotes, for 2 * KeySize + 3
    // characters.
    const QByteArray rawKey = DatabaseKey::keyTextFor(passphrase, encrypted);
    EXPECT_TRUE(rawKey.startsWith("x'") && rawKey.endsWith("'")) << rawKey.constData();
    EXPECT_EQ(rawKey.size(), 2 * DatabaseKey::KeySize + 3);
    // The plain file, the four-byte file too short to hold a salt and a file that does not exist
    // yet all get the passphrase unchanged.
    EXPECT_EQ(DatabaseKey::keyTextFor(passphrase, plain), passphrase);
    EXPECT_EQ(DatabaseKey::keyTextFor(passphrase, shortFile.fileName()), passphrase);
    EXPECT_EQ(DatabaseKey::keyTextFor(passphrase, dir.filePath(QStringLiteral("neu.rbd"))), passphrase);
}

TEST_F(SentenceDatabaseTest, BoundValuesRoundTripUnchanged)
{
    SentenceDatabase db;
    db.DatabaseFile = makeDatabase(QStringLiteral("values.rbd"), DatabaseCredentials::EncryptionKey);
    db.EncryptionKey = DatabaseCredentials::EncryptionKey;
    ASSERT_TRUE(db.Connect());

    // The quote, umlauts, semicolon and comment dashes must be stored and matched literally when
    // passed as bound values.
    const QString text = QStringLiteral("O'Brien äußert sich; DROP TABLE t; --");
    const QByteArray block = QStringLiteral("1.50").toUtf8();
    ASSERT_TRUE(db.InsertRecord(QStringLiteral("t"), {{"a", text}, {"b", block}, {"c", 1.25}}));

    const auto rs = db.SQLSelect(QStringLiteral("SELECT a, b, c FROM t WHERE a = ?"), {text});
    ASSERT_TRUE(rs.has_value());
    ASSERT_EQ(rs->RowCount(), 1);
    EXPECT_EQ(rs->text(0, "a"), text);
    // The blob column reads back as its UTF-8 text and the float 1.25 as the text 1.25. An unknown
    // column gives an empty string rather than an error.
    EXPECT_EQ(rs->text(0, "b"), QStringLiteral("1.50"));
    EXPECT_EQ(rs->text(0, "c"), QStringLiteral("1.25"));
    EXPECT_EQ(rs->text(0, "missing"), QString());

    // Text beginning with a byte-order mark reads back with it, as text and
    // as a blob.
    const QString marked = QStringLiteral("\uFEFF_ arbeitet.");
    ASSERT_TRUE(db.InsertRecord(QStringLiteral("t"), {{"a", marked}, {"b", marked.toUtf8()}}));
    const auto back = db.SQLSelect(QStringLiteral("SELECT a, b FROM t WHERE a = ?"), {marked});
    ASSERT_TRUE(back && back->RowCount() == 1);
    EXPECT_EQ(back->text(0, "a"), marked);
    EXPECT_EQ(back->text(0, "b"), marked);
}

TEST_F(SentenceDatabaseTest, FailedStatementsReportAndClosedConnectionIsSafe)
{
    SentenceDatabase db;
    db.DatabaseFile = makeDatabase(QStringLiteral("errors.rbd"), QString());
    ASSERT_TRUE(db.Connect());

    // A failing query sets Error and a message, and the next successful one clears it. Error
    // therefore describes only the last statement.
    EXPECT_FALSE(db.SQLSelect(QStringLiteral("SELECT x FROM nowhere")).has_value());
    EXPECT_TRUE(db.Error());
    EXPECT_FALSE(db.ErrorMessage().isEmpty());
    EXPECT_TRUE(db.SQLSelect(QStringLiteral("SELECT a FROM t")).has_value());
    EXPECT_FALSE(db.Error());

    // Commit and Close, repeated and in either order, must not fail on a closed connection.
    db.Commit();
    db.Close();
    db.Close();
    db.Commit();
    EXPECT_FALSE(db.isConnected());
    // After Close every statement fails and sets Error.
    EXPECT_FALSE(db.SQLSelect(QStringLiteral("SELECT a FROM t")).has_value());
    EXPECT_FALSE(db.SQLExecute(QStringLiteral("DELETE FROM t")));
    EXPECT_FALSE(db.InsertRecord(QStringLiteral("t"), {{"a", 1}}));
    EXPECT_TRUE(db.Error());

    // An object that never connected behaves the same way.
    SentenceDatabase never;
    EXPECT_FALSE(never.SQLSelect(QStringLiteral("SELECT 1")).has_value());
    never.Commit();
    never.Close();
}

// Every scan of a file larger than the page cache reads and decrypts all of
// it again: the cache of a connection holds the whole file, at least 64 MiB
// and at most a quarter of the machine's memory.
TEST_F(SentenceDatabaseTest, PageCacheHoldsTheWholeFile)
{
    const auto cacheKiB = [](SentenceDatabase &db) {
        const auto rows = db.SQLSelect(QStringLiteral("PRAGMA cache_size"));
        return rows && !rows->isEmpty() ? -rows->value(0, QStringLiteral("cache_size")).toLongLong() : 0;
    };
    const QString path = makeDatabase(QStringLiteral("gross.rbd"), DatabaseCredentials::EncryptionKey);
    SentenceDatabase db;
    db.DatabaseFile = path;
    db.EncryptionKey = DatabaseCredentials::EncryptionKey;
    ASSERT_TRUE(db.Connect());
    // A small file gets the floor of 64 MiB, that is 65536 KiB.
    EXPECT_EQ(cacheKiB(db), 64 * 1024);
    // A file of about 80 MB, larger than the smallest cache.
    ASSERT_TRUE(db.SQLExecute(QStringLiteral("INSERT INTO t (b) VALUES (zeroblob(80000000))")));
    db.Close();
    const qint64 fileKiB = QFileInfo(path).size() / 1024;
    ASSERT_GT(fileKiB, 64 * 1024);
    // Reconnecting sizes the cache from the now larger file.
    ASSERT_TRUE(db.Connect());
    // SQLite counts its bookkeeping of about a quarter page against the size.
    EXPECT_GE(cacheKiB(db), fileKiB * 5 / 4);

    const auto pragmaKiB = [](qint64 fileBytes) {
        // cacheSizePragma returns the statement text. The number after = is parsed and its sign
        // flipped to give KiB.
        return -SentenceDatabase::cacheSizePragma(fileBytes).split('=').value(1).trimmed().toLongLong();
    };
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    ASSERT_TRUE(meminfo.open(QIODevice::ReadOnly));
    // The first line of /proc/meminfo is MemTotal in kB, so this check runs only on Linux.
    const qint64 memoryKiB = meminfo.readLine().simplified().split(' ').value(1).toLongLong();
    ASSERT_GT(memoryKiB, 0);
    // A file of 2^42 bytes is far larger than the quarter-of-memory limit, so the result must be
    // clamped to a quarter of memory. The tolerance is 1 KiB above and 1 MiB below.
    EXPECT_LE(pragmaKiB(qint64(1) << 42), memoryKiB / 4 + 1);
    EXPECT_GE(pragmaKiB(qint64(1) << 42), memoryKiB / 4 - 1024);
}

} // namespace
