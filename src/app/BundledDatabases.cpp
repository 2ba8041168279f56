/*
 * Looks for the sample databases beside the program's folder, under ../share/kelvaro first, then
 * ../data, and falls back to the program's folder.
 */
#include "app/BundledDatabases.h"

#include <QDir>
#include <QFileInfo>

QString BundledDatabases::folder(const QString &programFolder)
{
    const QDir program(programFolder);
    for (const char *relative : {"../share/kelvaro", "../data"}) {
        const QString candidate = QDir::cleanPath(program.absoluteFilePath(QLatin1String(relative)));
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    return programFolder;
}
