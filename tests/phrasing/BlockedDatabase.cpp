/*
 * Holds a SQLite file's exclusive lock from a second connection. The constructor first tries the
 * program's derived key, then no key. lock() reopens the file and begins an exclusive transaction,
 * and release() rolls that transaction back. releaseAfter() starts a thread that sleeps and then
 * releases the lock. The destructor joins that thread before it releases and closes.
 */
#include "BlockedDatabase.h"

#include "phrasing/DatabaseCredentials.h"
#include "phrasing/DatabaseKey.h"

#include <sqlite3.h>

HeldByAnotherProgram::HeldByAnotherProgram(const QString &file)
{
    // The keyless try runs only if the keyed one fails, and each try closes the previous
    // connection before opening.
    m_holds = lock(file, DatabaseKey::keyTextFor(DatabaseCredentials::EncryptionKey.toUtf8(), file)) ||
              lock(file, QByteArray());
}

bool HeldByAnotherProgram::lock(const QString &file, const QByteArray &key)
{
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    if (!key.isEmpty() && sqlite3_key(m_db, key.constData(), int(key.size())) != SQLITE_OK)
        return false;
    // BEGIN EXCLUSIVE takes the lock at once; reading the schema proves that
    // the key fits.
    return sqlite3_exec(m_db, "BEGIN EXCLUSIVE; SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr) ==
           SQLITE_OK;
}

void HeldByAnotherProgram::releaseAfter(std::chrono::milliseconds delay)
{
    m_releaser = std::thread([this, delay] {
        std::this_thread::sleep_for(delay);
        release();
    });
}

void HeldByAnotherProgram::release()
{
    if (m_holds)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_holds = false;
}

HeldByAnotherProgram::~HeldByAnotherProgram()
{
    if (m_releaser.joinable())
        m_releaser.join();
    release();
    sqlite3_close_v2(m_db);
}
