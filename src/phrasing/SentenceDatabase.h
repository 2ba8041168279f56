#pragma once

#include "phrasing/RecordSet.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>

struct sqlite3;

// One column of a row to insert: the column name and its value. A QString is
// stored as UTF-8 text, a QByteArray as a blob, integers and doubles as numbers.
using DatabaseRecord = QList<QPair<QString, QVariant>>;

// The connection to a phrasing database: an SQLCipher file opened with the
// program's credentials. Every statement binds its values; nothing typed by a
// user is ever pasted into SQL. Every call is safe on a closed or never
// opened connection: selects give no result, statements fail with an error.
class SentenceDatabase {
public:
    SentenceDatabase() = default;
    ~SentenceDatabase();
    SentenceDatabase(const SentenceDatabase &) = delete;
    SentenceDatabase &operator=(const SentenceDatabase &) = delete;

    QString DatabaseFile;  // absolute path of the file
    QString UserName;      // kept for the record; SQLite has no users
    QString Password;      // kept for the record
    QString EncryptionKey; // empty: the file is not encrypted

    // The grade that counts as best in this database and the direction of
    // its grade sections ("1" ascending, anything else descending).
    QString pBestNoteString = QStringLiteral("1");
    bool pHasNoteOrderASC = true;

    // Every page read is decrypted, and the category browser scans the whole
    // sentence table several times per click: with a page cache smaller than
    // the file each scan would read and decrypt all of it again. So a
    // connection keeps the whole file's decrypted pages (at least 64 MiB,
    // SQLite's default is 2 MiB), bounded by a quarter of the machine's
    // memory. Memory is only taken as pages are actually read. The statement
    // that sets this cache for a file of `fileBytes` bytes:
    static QByteArray cacheSizePragma(qint64 fileBytes);

    // Called once per connection, with DatabaseFile, when a statement fails
    // because the file is damaged; a damaged file may open (opening reads
    // only its schema) and yet give partial lists.
    std::function<void(const QString &file)> onDamaged;

    // How long a connection waits for a file that another program holds
    // locked (while it writes) before it gives up: long enough for any write
    // of a teacher's program to end, short enough that nobody thinks the
    // program hangs. Tests shorten it.
    static constexpr std::chrono::milliseconds DefaultLockWait{3000};
    static std::chrono::milliseconds lockWait() { return std::chrono::milliseconds(s_lockWaitMs.load()); }
    static void setLockWait(std::chrono::milliseconds wait) { s_lockWaitMs.store(int(wait.count())); }

    // Why the last opening failed, as far as the teacher can do something
    // about it.
    enum class OpenFailure {
        None,
        InUse,        // another program held the file locked beyond lockWait()
        NotPermitted, // the system refused to let this user read the file
        Other,        // missing, a folder, no database, a wrong key...
    };
    OpenFailure openFailure() const { return m_openFailure; }

    // Opens the existing DatabaseFile with EncryptionKey and proves that the
    // key fits by reading the schema. False for a missing file, a folder, a
    // file that is no database or a wrong key, a file locked by another
    // program and one this user may not read (see openFailure()).
    bool Connect();
    // Creates DatabaseFile (encrypted with EncryptionKey) if it does not
    // exist yet and keeps the connection open.
    bool CreateDatabaseFile();
    // Opens the existing DatabaseFile for reading only, as a file on a medium
    // that cannot be written: every change fails.
    bool ConnectReadOnly();
    bool isConnected() const { return m_db != nullptr; }
    // True while the open connection cannot write: opened for reading only,
    // or SQLite could only open the file so.
    bool isReadOnly() const;

    // std::nullopt when the statement fails or the connection is closed.
    std::optional<RecordSet> SQLSelect(const QString &sql, const QVariantList &binds = {});
    // Runs one statement; the outcome is in Error(), ErrorCode(), ErrorMessage().
    bool SQLExecute(const QString &sql, const QVariantList &binds = {});
    // INSERT INTO table (columns) VALUES (?, ...), with every value bound.
    bool InsertRecord(const QString &table, const DatabaseRecord &record);

    // Every statement is written at once (autocommit); commit ends a
    // transaction that someone opened explicitly. Both are idempotent.
    void Commit();
    void Close();

    bool Error() const { return m_errorCode != 0; }
    int ErrorCode() const { return m_errorCode; }
    QString ErrorMessage() const { return m_errorMessage; }

    // Rows changed by the last UPDATE, INSERT or DELETE.
    int changes() const;

private:
    bool open(int flags);
    void setError(int code, const QString &message);
    void setErrorFromHandle(int code);
    void setOpenFailure(int code);
    // A statement failed: records the error and tells of a damaged file.
    void statementFailed(int code);
    void clearError() { setError(0, QString()); }

    sqlite3 *m_db = nullptr;
    int m_errorCode = 0;
    QString m_errorMessage;
    bool m_damageReported = false;
    OpenFailure m_openFailure = OpenFailure::None;

    static inline std::atomic<int> s_lockWaitMs{int(DefaultLockWait.count())};
};
