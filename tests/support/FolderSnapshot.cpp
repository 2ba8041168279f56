/*
 * Lists a folder tree as sorted text lines, so two snapshots can be compared with ==. Each line
 * comes from snapshotEntry via lstat, so a link is reported by its target and never followed.
 */
#include "support/FolderSnapshot.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

QString snapshotEntry(const QString &root, const QString &path)
{
    QString entry = QDir(root).relativeFilePath(path);
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return entry + QStringLiteral(" <missing>");
    if (S_ISLNK(info.st_mode))
        return entry + QStringLiteral(" -> ") + QFile::symLinkTarget(path);
    if (!S_ISREG(info.st_mode))
        return entry + QStringLiteral(" <folder or special>");
    QFile file(path);
    // Permission bits in octal, e.g. mode 0644 gives "644".
    entry += u' ' + QString::number(info.st_mode & 07777, 8) + u' ';
    return entry +
           (file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex()) : QStringLiteral("<unread>"));
}

QStringList folderSnapshot(const QString &root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << snapshotEntry(root, it.next());
    entries.sort();
    return entries;
}
