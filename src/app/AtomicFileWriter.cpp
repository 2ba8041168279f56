#include "app/AtomicFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Links deeper than this are taken for a loop.
constexpr int kMaximumLinkDepth = 40;

// The copy's name: hidden, with a marker no teacher's file carries, and
// random letters so that two saves into one folder never meet. It does not
// hold the file's name, which may already be as long as a name can be.
QByteArray copyName()
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = ".kelvaro-sichern-";
    for (int i = 0; i < 10; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return name;
}

// The file a save replaces: a link is followed to the file it names, so the
// link stays and its target gets the new content. Empty for a loop.
QString finalTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink(); ++depth) {
        if (depth == kMaximumLinkDepth)
            return {};
        info.setFile(info.symLinkTarget());
    }
    return info.absoluteFilePath();
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Writes every byte or reports that it could not: a write may take only
// part, and a full disk or a file-size limit shows only in its answer.
bool writeAll(int fd, QByteArrayView content)
{
    const char *data = content.data();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// A rename reaches the disk with its folder; until then a power cut may
// bring back the old name's old file, or none. A folder this user may not
// open (one it may write into and enter but not list) cannot be synced by it;
// the file already holds its new content, so that is no failed save.
bool syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    // Some file systems cannot sync a folder at all; there is nothing more to do.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

// The copy beside the target, removed again unless it took the target's place.
// Where the file system allows it the copy has no name until it is whole, so
// a save killed while it writes leaves nothing behind in the teacher's folder;
// elsewhere, and where the whole copy cannot be given a name, it is named from
// the start.
class CopyBeside {
public:
    explicit CopyBeside(const QByteArray &folder) : m_folder(folder)
    {
        // The name comes through the process's own view of its files.
        if (::access("/proc/self/fd", F_OK) == 0)
            m_fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (m_fd < 0)
            openNamed();
    }
    ~CopyBeside()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_placed && !m_path.isEmpty())
            ::unlink(m_path.constData());
    }
    CopyBeside(const CopyBeside &) = delete;
    CopyBeside &operator=(const CopyBeside &) = delete;

    bool made() const { return m_fd >= 0; }

    // Writes the content, gives the copy the mode the file is to have, makes
    // sure all of it is on the disk and gives it a name in the folder.
    bool fill(QByteArrayView content, mode_t mode)
    {
        if (!writeWhole(content, mode))
            return false;
        if (!m_path.isEmpty() || giveName())
            return true;
        // Linking through the process's view of its files can be refused
        // (a sandbox that allows no hard links); a copy named from the start
        // serves as well.
        ::close(m_fd);
        openNamed();
        return made() && writeWhole(content, mode);
    }

    bool replace(const QByteArray &target)
    {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            return false;
        m_placed = ::rename(m_path.constData(), target.constData()) == 0;
        return m_placed;
    }

private:
    QByteArray namedInFolder() const { return m_folder + '/' + copyName(); }

    void openNamed()
    {
        m_fd = -1;
        for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
            m_path = namedInFolder();
            m_fd = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (m_fd < 0 && errno != EEXIST)
                break;
        }
        if (m_fd < 0)
            m_path.clear();
    }

    bool writeWhole(QByteArrayView content, mode_t mode)
    {
        return writeAll(m_fd, content) && ::fchmod(m_fd, mode) == 0 && ::fsync(m_fd) == 0;
    }

    // The unnamed copy gets a name of its own for the moment until the
    // rename puts it in the file's place.
    bool giveName()
    {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = namedInFolder();
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
                m_path = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    QByteArray m_folder;
    QByteArray m_path; // empty while the copy has no name
    int m_fd = -1;
    bool m_placed = false;
};

} // namespace

bool AtomicFileWriter::write(const QString &path, QByteArrayView content)
{
    if (path.isEmpty())
        return false;
    const QString target = finalTarget(path);
    if (target.isEmpty())
        return false;
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());

    // A file in the way stays as it is when it is no plain file (a folder, a
    // pipe) or is kept read-only; a new file gets the usual mode.
    mode_t mode = 0666 & ~currentUmask();
    struct stat existing {};
    if (::stat(targetName.constData(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode) || ::access(targetName.constData(), W_OK) != 0)
            return false;
        mode = existing.st_mode & 07777;
    } else if (errno != ENOENT) {
        return false;
    }

    CopyBeside copy(folder);
    if (!copy.made() || !copy.fill(content, mode) || !copy.replace(targetName))
        return false;
    return syncFolder(folder);
}
