/*
 * Makes a path unreadable and checks that it really is. The constructor clears every read bit and,
 * as root, drops the two mode-override capabilities from the thread's effective set, then probes
 * with open. The destructor raises the capabilities again and puts the old mode back.
 */
#include "support/ReadingForbidden.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Both capabilities are numbered below 32, so both sit in data[0].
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

ReadingForbidden::ReadingForbidden(const QString &path, QFileDevice::Permissions left)
    : m_path(path), m_before(QFile::permissions(path))
{
    QFile::setPermissions(path, left & ~(QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup |
                                         QFileDevice::ReadOther));
    if (geteuid() == 0)
        m_capabilitiesLowered = changeEffectiveCapabilities(true);
    // Success means reading is still allowed; an errno other than EACCES means the probe proves
    // nothing.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd >= 0) {
        ::close(fd);
        m_whyNot = QStringLiteral("this user reads what no one may read (root that cannot give up overriding modes)");
    } else if (errno != EACCES) {
        m_whyNot = QStringLiteral("reading what no one may read failed, but not for lack of permission");
    }
}

ReadingForbidden::~ReadingForbidden()
{
    if (m_capabilitiesLowered)
        changeEffectiveCapabilities(false);
    QFile::setPermissions(m_path, m_before);
}
