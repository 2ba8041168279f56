#include "app/AtomicFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// QSaveFile puts its copy beside the file under the file's name, a dot and
// six random letters, and renames it over the file at the end. A write
// killed between the two leaves that copy behind for good.
QRegularExpression staleCopyPattern(const QString &fileName)
{
    return QRegularExpression(QStringLiteral("\\A%1\\.[A-Za-z]{6}\\z").arg(QRegularExpression::escape(fileName)));
}

} // namespace

bool AtomicFileWriter::write(const QString &path, QByteArrayView content)
{
    if (path.isEmpty())
        return false;
    removeStaleCopies(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content.data(), content.size()) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void AtomicFileWriter::removeStaleCopies(const QString &path)
{
    const QFileInfo target(path);
    const QRegularExpression pattern = staleCopyPattern(target.fileName());
    // Only plain files: a link, a folder or a pipe of such a name is not a
    // copy. The name is matched exactly, not as a wildcard, since a file name
    // may hold "[" or "*".
    const QStringList names = target.dir().entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (pattern.match(name).hasMatch())
            QFile::remove(target.dir().filePath(name));
    }
}
