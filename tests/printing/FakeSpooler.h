#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Stands in for the system's `lpr` for the life of the object: a script of
// that name in a folder put first on PATH. It records its arguments and the
// content of the file it was given, then prints `output` and exits with
// `exitCode`. A spooler made `missing` leaves PATH with no lpr at all; one
// made `hanging` never returns by itself.
class FakeSpooler {
public:
    enum class Kind { Recording, Missing, Hanging };

    explicit FakeSpooler(Kind kind = Kind::Recording, int exitCode = 0, const QByteArray &output = {});
    ~FakeSpooler();
    FakeSpooler(const FakeSpooler &) = delete;
    FakeSpooler &operator=(const FakeSpooler &) = delete;

    // Whether lpr ran, the arguments it was given, and the file's bytes as
    // lpr read them.
    bool ran() const;
    QStringList arguments() const;
    QByteArray printedBytes() const;
    // The printed file as text.
    QString printed() const { return QString::fromUtf8(printedBytes()); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};
