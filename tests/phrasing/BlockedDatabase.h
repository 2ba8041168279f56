#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <thread>

struct sqlite3;

// Another program writing to a database file: a second connection, made with
// the SQLite library directly, that holds the file's exclusive lock (as any
// writer does while it writes) until it lets go.
class HeldByAnotherProgram {
public:
    // Takes the lock; holds() says whether it did. The file is opened with
    // the program's key, or without one when that does not fit.
    explicit HeldByAnotherProgram(const QString &file);
    ~HeldByAnotherProgram();
    HeldByAnotherProgram(const HeldByAnotherProgram &) = delete;
    HeldByAnotherProgram &operator=(const HeldByAnotherProgram &) = delete;

    bool holds() const { return m_holds; }
    // Lets go after `delay`, on a thread of its own, while the program under
    // test waits.
    void releaseAfter(std::chrono::milliseconds delay);

private:
    bool lock(const QString &file, const QByteArray &key);
    void release();

    sqlite3 *m_db = nullptr;
    bool m_holds = false;
    std::thread m_releaser;
};
