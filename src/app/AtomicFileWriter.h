#pragma once

#include <QByteArrayView>
#include <QString>

// Writes the files the user keeps (preferences, student documents) in one
// piece: the new content goes into a copy beside the file, and only once
// every byte of it is known to be on the disk does the copy take the file's
// place. A crash, a kill or a full disk leaves the previous file as it was.
class AtomicFileWriter {
public:
    // Replaces `path` by `content`. A link is written through to the file it
    // names; the file keeps its permissions. False when it could not be
    // written; the file then holds what it held before, and nothing else in
    // its folder has changed.
    static bool write(const QString &path, QByteArrayView content);
};
