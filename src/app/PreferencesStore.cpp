/*
 * Adds the file side to PreferencesClass. ReadPrefs always returns a fresh object, filled from the
 * current or the previous file when one opens, and marks a first launch. SavePrefs renders the
 * text in memory and hands it to AtomicFileWriter under the current file name. Reading may fall
 * back to the previous name, but saving always writes the current one.
 */
#include "app/PreferencesStore.h"

#include "app/AtomicFileWriter.h"
#include "app/VersionInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QTextStream>

PreferencesLoad PreferencesStore::ReadPrefs(const QString &homeFolder, const VersionInfo &running)
{
    PreferencesLoad load;
    load.prefs = std::make_unique<PreferencesClass>();
    if (homeFolder.isEmpty())
        return load;

    const QDir home(homeFolder);
    QString path = home.filePath(PrefsFileNames::kCurrent);
    // No current file means this version has not saved yet.
    load.firstLaunchNewVersion = !QFileInfo::exists(path);
    if (load.firstLaunchNewVersion) {
        path = home.filePath(PrefsFileNames::kPrevious);
        if (!QFileInfo::exists(path)) {
            // Not creatable (no such folder, read-only): the defaults serve.
            QFile created(path);
            // A newly created empty file reads as no lines, so the defaults stay and the empty
            // Version marks a first launch.
            if (created.open(QIODevice::WriteOnly))
                created.close();
        }
    }

    // A file that cannot be opened (a folder of that name, no permission)
    // leaves the defaults; its missing "Version" marks a first launch.
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QTextStream stream(&file);
        stream.setEncoding(QStringConverter::Utf8);
        load.prefs->Read(stream);
        file.close();
    }

    // This also marks a current file that was saved by another major.minor or has no Version line.
    if (!load.prefs->AppVersionEqualToVersionLastSaved(running))
        load.firstLaunchNewVersion = true;
    return load;
}

QString PreferencesStore::prefsFile(const QString &homeFolder)
{
    return homeFolder.isEmpty() ? QString() : QDir(homeFolder).filePath(PrefsFileNames::kCurrent);
}

bool PreferencesStore::SavePrefs(const QString &homeFolder, const PreferencesClass &prefs, const VersionInfo &running)
{
    if (homeFolder.isEmpty())
        return false;

    // The text is rendered into memory first, so a failed Write returns before the file on disk is
    // touched.
    QByteArray text;
    QTextStream stream(&text, QIODevice::WriteOnly);
    stream.setEncoding(QStringConverter::Utf8);
    if (!prefs.Write(stream, running))
        return false;
    return AtomicFileWriter::write(prefsFile(homeFolder), text);
}
