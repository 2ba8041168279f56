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
    // A recording spooler that then runs `script`, shell commands of the test's
    // own, instead of printing and exiting.
    struct Script {
        QByteArray commands;
    };
    explicit FakeSpooler(const Script &script);
    ~FakeSpooler();
    FakeSpooler(const FakeSpooler &) = delete;
    FakeSpooler &operator=(const FakeSpooler &) = delete;

    // Whether lpr ran, the arguments it was given, and the file's bytes as
    // lpr read them.
    bool ran() const;
    QStringList arguments() const;
    QByteArray printedBytes() const;
    // A file in the spooler's own folder, for scripts to leave notes in.
    QString notePath(const QString &name) const { return m_dir.filePath(name); }
    // The printed file as text.
    QString printed() const { return QString::fromUtf8(printedBytes()); }

private:
    void install(const QByteArray &afterRecording, bool hanging);

    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};
