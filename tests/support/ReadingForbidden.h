#pragma once

#include <QFileDevice>
#include <QString>

// What a folder of mode 333 allows everyone: to write into it and to enter
// it, not to list it.
inline constexpr QFileDevice::Permissions kWriteAndEnter = QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                           QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                                           QFileDevice::WriteOther | QFileDevice::ExeOther;

// A file or folder the user may not read: its mode allows no one to read it,
// only what `left` still allows. Root reads it all the same, so as root the
// calling thread (and the threads and child processes it starts meanwhile)
// gives up its right to override file modes while this lives. Both the mode
// and the right are given back at the end.
class ReadingForbidden {
public:
    explicit ReadingForbidden(const QString &path, QFileDevice::Permissions left = {});
    ~ReadingForbidden();
    ReadingForbidden(const ReadingForbidden &) = delete;
    ReadingForbidden &operator=(const ReadingForbidden &) = delete;

    // Empty when reading is refused now; else why it cannot be.
    QString whyNot() const { return m_whyNot; }

private:
    QString m_path;
    QFileDevice::Permissions m_before;
    QString m_whyNot;
    bool m_capabilitiesLowered = false;
};
