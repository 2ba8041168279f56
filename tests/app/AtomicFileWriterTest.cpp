// Replacing a file the user keeps: all of it or nothing, on a disk that
// fills up half-way through the write as well.
#include "app/AtomicFileWriter.h"
#include "support/FileSizeLimit.h"
#include "support/FolderSnapshot.h"
#include "support/HardLinksRefused.h"
#include "support/ReadingForbidden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

struct Layout {
    const char *what;
    // Makes the files in `root`; the file a save is given.
    QString (*make)(const QDir &root);
    // The file that holds the content.
    const char *holder;
    bool existed; // the holder keeps its mode, else it gets a new file's
};

const QByteArray kOld = "<KelvaroKopfnoten><Vorname>Anna</Vorname></KelvaroKopfnoten>";

void put(const QString &path, const QByteArray &bytes, QFile::Permissions permissions)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    file.close();
    file.setPermissions(permissions);
}

const QFile::Permissions kShared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;

const Layout kLayouts[] = {
    {"a file of its own",
     [](const QDir &root) {
         put(root.filePath(QStringLiteral("Anna.kvkopfnoten")), kOld, kShared);
         return root.filePath(QStringLiteral("Anna.kvkopfnoten"));
     },
     "Anna.kvkopfnoten", true},
    {"a link into another folder",
     [](const QDir &root) {
         root.mkdir(QStringLiteral("Ablage"));
         put(root.filePath(QStringLiteral("Ablage/Anna.kvkopfnoten")), kOld, kShared);
         QFile::link(QStringLiteral("Ablage/Anna.kvkopfnoten"), root.filePath(QStringLiteral("Anna.kvkopfnoten")));
         return root.filePath(QStringLiteral("Anna.kvkopfnoten"));
     },
     "Ablage/Anna.kvkopfnoten", true},
    {"a link to a link",
     [](const QDir &root) {
         root.mkdir(QStringLiteral("Ablage"));
         put(root.filePath(QStringLiteral("Ablage/Anna.kvkopfnoten")), kOld, kShared);
         QFile::link(QStringLiteral("Ablage/Anna.kvkopfnoten"), root.filePath(QStringLiteral("Zwischen")));
         QFile::link(QStringLiteral("Zwischen"), root.filePath(QStringLiteral("Anna.kvkopfnoten")));
         return root.filePath(QStringLiteral("Anna.kvkopfnoten"));
     },
     "Ablage/Anna.kvkopfnoten", true},
    {"no file yet", [](const QDir &root) { return root.filePath(QStringLiteral("Anna.kvkopfnoten")); },
     "Anna.kvkopfnoten", false},
};

// The folder that holds the layout's file.
QString holderFolder(const QDir &root, const Layout &layout)
{
    return QFileInfo(root.filePath(QString::fromLatin1(layout.holder))).absolutePath();
}

// The snapshot `before` once `content` was saved: the content in the file the
// name leads to, with its mode; the links stay, nothing else is there.
QStringList savedSnapshot(QStringList before, const Layout &layout, const QByteArray &content)
{
    const QString holder = QString::fromLatin1(layout.holder);
    before.removeIf([&](const QString &entry) { return entry.startsWith(holder + u' '); });
    const QString mode = QString::number(layout.existed ? 0640 : newFileMode(), 8);
    before << holder + u' ' + mode + u' ' + QString::fromLatin1(content.toHex());
    before.sort();
    return before;
}

// The disk fills up while the new content is written: the write says so, and
// nothing in the folder has changed, no copy left behind. With room again the
// content reaches the file the name leads to, the links stay links and the
// file keeps its mode. Both hold as well in a folder its user may write into
// and enter but not list, and so cannot sync.
TEST(AtomicFileWriterTest, AFullDiskLeavesEveryFileAsItWasAndTheNextWriteGoesThrough)
{
    const QByteArray content = kOld.repeated(3).replace("Anna", "Berg");
    for (const Layout &layout : kLayouts) {
        for (const bool listed : {true, false}) {
            for (const long limit : {0L, long(kOld.size() / 2)}) {
                SCOPED_TRACE(std::string(layout.what) + (listed ? "" : ", in a folder that cannot be listed") +
                             ", room for " + std::to_string(limit) + " bytes");
                QTemporaryDir folder;
                const QDir root(folder.path());
                const QString path = layout.make(root);
                const QStringList before = folderSnapshot(root.path());
                const auto save = [&] { return AtomicFileWriter::write(path, content) ? 1 : 0; };
                const auto asItsUser = [&](const std::function<int()> &step) {
                    std::optional<ReadingForbidden> unlisted;
                    if (!listed) {
                        unlisted.emplace(holderFolder(root, layout), kWriteAndEnter);
                        EXPECT_EQ(unlisted->whyNot().toStdString(), "");
                    }
                    return step();
                };

                EXPECT_EQ(asItsUser([&] { return underFileSizeLimit(limit, save); }), 0) << "the write says it failed";
                EXPECT_EQ(folderSnapshot(root.path()), before);

                EXPECT_EQ(asItsUser(save), 1);
                EXPECT_EQ(bytesOf(path), content);
                EXPECT_EQ(folderSnapshot(root.path()), savedSnapshot(before, layout, content));
            }
        }
    }
}

// Where the process may make no hard links (a sandbox refuses them), the copy
// that has no name until it is whole cannot be given one: the save goes
// through a copy named from the start and leaves nothing else behind.
TEST(AtomicFileWriterTest, WhereNoHardLinkMayBeMadeTheSaveGoesThroughANamedCopy)
{
    const QByteArray content = kOld.repeated(3).replace("Anna", "Berg");
    for (const Layout &layout : kLayouts) {
        SCOPED_TRACE(layout.what);
        QTemporaryDir folder;
        const QDir root(folder.path());
        const QString path = layout.make(root);
        const QStringList before = folderSnapshot(root.path());
        const int unnamed =
            ::open(QFile::encodeName(holderFolder(root, layout)).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (unnamed < 0 || ::access("/proc/self/fd", F_OK) != 0)
            GTEST_SKIP() << "this file system makes no copy without a name";
        ::close(unnamed);

        const int saved = inChildProcess([&] {
            if (!refuseHardLinks())
                return 2;
            return AtomicFileWriter::write(path, content) ? 1 : 0;
        });

        ASSERT_NE(saved, 2) << "this machine cannot refuse hard links";
        EXPECT_EQ(saved, 1) << "the save says it went through";
        EXPECT_EQ(folderSnapshot(root.path()), savedSnapshot(before, layout, content));
    }
}

// A save killed half-way through its write (here by the signal a write past
// the file-size limit raises) leaves the file as it was and no copy of its
// own behind in the teacher's folder.
TEST(AtomicFileWriterTest, ASaveKilledWhileItWritesLeavesNothingBehind)
{
    QTemporaryDir folder;
    const QDir root(folder.path());
    const QString path = kLayouts[0].make(root);
    const QStringList before = folderSnapshot(root.path());
    const QByteArray content = kOld.repeated(100);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit room{rlim_t(kOld.size()), rlim_t(kOld.size())};
        ::setrlimit(RLIMIT_FSIZE, &room);
        AtomicFileWriter::write(path, content);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was killed while it wrote";
    EXPECT_EQ(folderSnapshot(root.path()).join(u'\n').toStdString(), before.join(u'\n').toStdString());
}

} // namespace
