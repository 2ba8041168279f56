#pragma once

#include <QString>
#include <QStringList>

// Everything under `root`, hidden files and sub-folders included, sorted: each
// entry's path below `root`, a link with what it names, a file with its mode
// (octal) and its bytes (hex). Two snapshots are equal exactly when nothing
// there was added, removed, renamed, written or given another mode.
QStringList folderSnapshot(const QString &root);

// One file's line of a snapshot.
QString snapshotEntry(const QString &root, const QString &path);
