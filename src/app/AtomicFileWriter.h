#pragma once

#include <QByteArrayView>
#include <QString>

// Writes the files the user keeps (preferences, student documents) in one
// piece: the file is replaced only once the whole new content is on disk, so
// a crash, a kill or a full disk leaves the previous file as it was.
class AtomicFileWriter {
public:
    // Replaces `path` by `content`. False when it could not be written; the
    // file then holds what it held before. Each write first removes what
    // earlier writes of the same file left behind when they were killed
    // between writing their copy and putting it in place.
    static bool write(const QString &path, QByteArrayView content);

    // Removes the leftover copies of `path`: files beside it named like the
    // copies a write makes, the file name followed by a dot and six letters.
    static void removeStaleCopies(const QString &path);
};
