/*
 * Wraps one SQLCipher connection: open() connects with the chosen flags, applies the key, proves
 * it by reading the schema and sizes the page cache. Statements are prepared in a scoped
 * Statement, their QVariant values are bound by type, and rows are read back into QVariants that
 * make up a RecordSet. Each statement either clears the error code and message or records its
 * failure. A failure that points to a damaged file calls onDamaged, at most once per connection,
 * until the next open.
 */
#include "phrasing/SentenceDatabase.h"

#include "phrasing/DatabaseKey.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

#include <cerrno>
#include <unistd.h>

namespace {

// One prepared statement, finalised when it goes out of scope.
class Statement {
public:
    // The prepare result is kept for prepareResult(); m_stmt stays null when preparing fails, and
    // sqlite3_finalize on null does nothing.
    Statement(sqlite3 *db, const QString &sql)
    {
        const QByteArray utf8 = sql.toUtf8();
        m_rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_stmt, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    int prepareResult() const { return m_rc; }
    sqlite3_stmt *get() const { return m_stmt; }

    // Placeholders are numbered from 1. Binding stops at the first value that is refused, and that
    // code is returned.
    int bind(const QVariantList &binds)
    {
        for (int i = 0; i < binds.size(); ++i) {
            const int rc = bindOne(i + 1, binds[i]);
            if (rc != SQLITE_OK)
                return rc;
        }
        return SQLITE_OK;
    }

private:
    int bindOne(int index, const QVariant &v)
    {
        // Both an invalid and a null QVariant become SQL NULL.
        if (!v.isValid() || v.isNull())
            return sqlite3_bind_null(m_stmt, index);
        switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            // A bool is stored as the integer 0 or 1.
            return sqlite3_bind_int64(m_stmt, index, v.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float:
            return sqlite3_bind_double(m_stmt, index, v.toDouble());
        case QMetaType::QByteArray: {
            const QByteArray bytes = v.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, so the local array may be freed when
            // this returns.
            return sqlite3_bind_blob(m_stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        }
        // Everything else, QString included, is bound as its UTF-8 text.
        default: {
            const QByteArray utf8 = v.toString().toUtf8();
            return sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        }
    }

    sqlite3_stmt *m_stmt = nullptr;
    int m_rc = SQLITE_OK;
};

// The value's storage class decides the type: integer, real, text (decoded with any leading
// byte-order mark kept), blob, or an invalid QVariant for NULL.
QVariant columnValue(sqlite3_stmt *stmt, int col)
{
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt, col)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, col));
    case SQLITE_TEXT:
        return QVariant(RecordSet::fromStoredUtf8(QByteArrayView(
            reinterpret_cast<const char *>(sqlite3_column_text(stmt, col)), sqlite3_column_bytes(stmt, col))));
    case SQLITE_BLOB:
        return QVariant(
            QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, col)), sqlite3_column_bytes(stmt, col)));
    default:
        return QVariant();
    }
}

const QString kNotConnected = QStringLiteral("Keine Verbindung zur Datenbank.");

constexpr qint64 KiB = 1024;
// The lower bound of the cache, in KiB: 65536 KiB, that is 64 MiB.
constexpr qint64 SmallestCacheKiB = 64 * KiB;

// The machine's memory in KiB; 0 when the system does not say.
qint64 physicalMemoryKiB()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // For example, 4194304 pages of 4096 bytes give 16777216 KiB.
    return pages > 0 && pageSize > 0 ? qint64(pages) * pageSize / KiB : 0;
}

} // namespace

// A file of 104857600 bytes gives 102400 * 3 / 2 = 153600 KiB, which is above the 65536 floor and
// below a quarter of 16 GiB (4194304 KiB). A missing file reports 0 bytes and gets the floor. The
// negative number tells SQLite the size is in KiB, not in pages.
QByteArray SentenceDatabase::cacheSizePragma(qint64 fileBytes)
{
    // SQLite counts the cache's own bookkeeping per page against the size,
    // about a quarter of a 1 KiB page: half as much again holds every page.
    qint64 kib = std::max(SmallestCacheKiB, fileBytes / KiB * 3 / 2);
    // The floor holds even when a quarter of the memory is smaller.
    if (const qint64 memory = physicalMemoryKiB(); memory > 0)
        kib = std::min(kib, std::max(SmallestCacheKiB, memory / 4));
    return "PRAGMA cache_size = -" + QByteArray::number(kib);
}

SentenceDatabase::~SentenceDatabase()
{
    Close();
}

bool SentenceDatabase::Connect()
{
    return open(SQLITE_OPEN_READWRITE);
}

bool SentenceDatabase::CreateDatabaseFile()
{
    return open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

bool SentenceDatabase::ConnectReadOnly()
{
    return open(SQLITE_OPEN_READONLY);
}

bool SentenceDatabase::isReadOnly() const
{
    // sqlite3_db_readonly gives -1 when there is no "main" database, so only 1 counts as
    // read-only.
    return m_db && sqlite3_db_readonly(m_db, "main") == 1;
}

bool SentenceDatabase::open(int flags)
{
    // Any previous handle is closed, and the error state and damage flag are reset, so each
    // opening starts fresh.
    Close();
    clearError();
    m_damageReported = false;
    m_openFailure = OpenFailure::None;
    // Checked here because SQLite opens a private temporary database for an empty name.
    if (DatabaseFile.isEmpty() || QFileInfo(DatabaseFile).isDir()) {
        setError(SQLITE_CANTOPEN, QStringLiteral("unable to open database file"));
        m_openFailure = OpenFailure::Other;
        return false;
    }
    const QByteArray path = DatabaseFile.toUtf8();
    // SQLite usually hands back a handle even when opening fails, and that handle is closed below.
    int rc = sqlite3_open_v2(path.constData(), &m_db, flags, nullptr);
    // Set before the first read, so that the key probe below waits too.
    if (rc == SQLITE_OK)
        sqlite3_busy_timeout(m_db, int(lockWait().count()));
    if (rc == SQLITE_OK && !EncryptionKey.isEmpty()) {
        const QByteArray key = DatabaseKey::keyTextFor(EncryptionKey.toUtf8(), DatabaseFile);
        rc = sqlite3_key(m_db, key.constData(), int(key.size()));
    }
    if (rc == SQLITE_OK) {
        // A wrong key or a file that is no database shows only on the first read.
        rc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    // The message and the system error are read from the handle before it is closed.
    if (rc != SQLITE_OK) {
        setErrorFromHandle(rc);
        setOpenFailure(rc);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        return false;
    }
    sqlite3_exec(m_db, cacheSizePragma(QFileInfo(DatabaseFile).size()).constData(), nullptr, nullptr, nullptr);
    return true;
}

std::optional<RecordSet> SentenceDatabase::SQLSelect(const QString &sql, const QVariantList &binds)
{
    if (!m_db) {
        setError(SQLITE_MISUSE, kNotConnected);
        return std::nullopt;
    }
    Statement stmt(m_db, sql);
    int rc = stmt.prepareResult();
    if (rc == SQLITE_OK)
        rc = stmt.bind(binds);
    if (rc != SQLITE_OK) {
        statementFailed(rc);
        return std::nullopt;
    }
    // Column names are taken from the prepared statement, so a select without rows still knows its
    // columns.
    QStringList columns;
    const int columnCount = sqlite3_column_count(stmt.get());
    for (int c = 0; c < columnCount; ++c)
        columns << QString::fromUtf8(sqlite3_column_name(stmt.get(), c));
    QList<QVariantList> rows;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        QVariantList row;
        row.reserve(columnCount);
        for (int c = 0; c < columnCount; ++c)
            row << columnValue(stmt.get(), c);
        rows << row;
    }
    // A step that fails after some rows discards those rows; the caller gets nothing.
    if (rc != SQLITE_DONE) {
        statementFailed(rc);
        return std::nullopt;
    }
    clearError();
    return RecordSet(columns, rows);
}

bool SentenceDatabase::SQLExecute(const QString &sql, const QVariantList &binds)
{
    if (!m_db) {
        setError(SQLITE_MISUSE, kNotConnected);
        return false;
    }
    Statement stmt(m_db, sql);
    int rc = stmt.prepareResult();
    if (rc == SQLITE_OK)
        rc = stmt.bind(binds);
    if (rc == SQLITE_OK) {
        // Rows that the statement returns are stepped over and discarded, so it still ends as a
        // success.
        while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        }
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) {
        statementFailed(rc);
        return false;
    }
    clearError();
    return true;
}

bool SentenceDatabase::InsertRecord(const QString &table, const DatabaseRecord &record)
{
    QStringList columns;
    QStringList marks;
    QVariantList values;
    for (const auto &[column, value] : record) {
        columns << QLatin1Char('"') + column + QLatin1Char('"');
        marks << QStringLiteral("?");
        values << value;
    }
    // A record with the columns Nr and Note in table Saetze gives INSERT INTO "Saetze" ("Nr",
    // "Note") VALUES (?, ?).
    const QString sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                            .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    return SQLExecute(sql, values);
}

void SentenceDatabase::Commit()
{
    // sqlite3_get_autocommit is nonzero outside a transaction, so COMMIT runs only while one is
    // open; its result is ignored.
    if (m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
}

void SentenceDatabase::Close()
{
    if (m_db) {
        // Every Statement is finalised when it goes out of scope, so none is left open when the
        // handle closes.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

int SentenceDatabase::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

void SentenceDatabase::setError(int code, const QString &message)
{
    m_errorCode = code;
    m_errorMessage = message;
}

void SentenceDatabase::statementFailed(int code)
{
    setErrorFromHandle(code);
    // SQLCipher answers a page that fails its check with "out of memory".
    const int primary = code & 0xff;
    // The low byte gives the primary code: SQLITE_CORRUPT_VTAB, 267, & 0xff = 11, which is
    // SQLITE_CORRUPT. Out of memory counts as damage only for an encrypted file.
    const bool damaged =
        primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || (primary == SQLITE_NOMEM && !EncryptionKey.isEmpty());
    if (!damaged || m_damageReported || !onDamaged)
        return;
    m_damageReported = true;
    onDamaged(DatabaseFile);
}

void SentenceDatabase::setOpenFailure(int code)
{
    const int primary = code & 0xff;
    const int systemError = m_db ? sqlite3_system_errno(m_db) : 0;
    // This runs after the error is recorded and before the handle is closed, because
    // sqlite3_system_errno needs the handle.
    if (primary == SQLITE_BUSY)
        m_openFailure = OpenFailure::InUse;
    else if (primary == SQLITE_CANTOPEN && (systemError == EACCES || systemError == EPERM))
        m_openFailure = OpenFailure::NotPermitted;
    else
        m_openFailure = OpenFailure::Other;
}

void SentenceDatabase::setErrorFromHandle(int code)
{
    // Without a handle, only SQLite's generic text for the code is available.
    const char *message = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
    setError(code, QString::fromUtf8(message));
}
