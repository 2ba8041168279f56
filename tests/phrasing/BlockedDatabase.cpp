#include "BlockedDatabase.h"

#include "phrasing/DatabaseCredentials.h"
#include "phrasing/DatabaseKey.h"

#include <sqlite3.h>

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

HeldByAnotherProgram::HeldByAnotherProgram(const QString &file)
{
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

namespace {

constexpr quint32 ModeOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool changeEffectiveCapabilities(bool lower)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    if (lower)
        data[0].effective &= ~ModeOverrides;
    else
        data[0].effective |= data[0].permitted & ModeOverrides;
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

ReadingForbidden::ReadingForbidden(const QString &file) : m_file(file)
{
    QFile::setPermissions(file, QFileDevice::Permissions());
    if (geteuid() == 0)
        m_capabilitiesLowered = changeEffectiveCapabilities(true);
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
    if (fd >= 0) {
        ::close(fd);
        m_whyNot = QStringLiteral("this user reads a file of mode 000 (root that cannot give up overriding modes)");
    } else if (errno != EACCES) {
        m_whyNot = QStringLiteral("opening a file of mode 000 failed, but not for lack of permission");
    }
}

ReadingForbidden::~ReadingForbidden()
{
    if (m_capabilitiesLowered)
        changeEffectiveCapabilities(false);
    QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
