/*
 * Stands in for the system's lpr. install() writes a shell script named lpr into a temporary
 * folder's bin and puts that folder first on PATH. When run, the script records its arguments and
 * a copy of the file named by its first argument in the spooler's folder, then runs the caller's
 * commands. ran(), arguments() and printedBytes() read those recordings back, and the destructor
 * puts the saved PATH back.
 */
#include "FakeSpooler.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Wraps the text in single quotes for /bin/sh and turns each quote inside it into '\'' (close,
// escaped quote, reopen), so it's becomes 'it'\''s'.
QByteArray shellQuoted(const QString &text)
{
    QByteArray quoted = text.toUtf8();
    quoted.replace('\'', "'\\''");
    return '\'' + quoted + '\'';
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that is missing or unreadable reads as empty bytes, for example when lpr never ran.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

FakeSpooler::FakeSpooler(Kind kind, int exitCode, const QByteArray &output) : m_oldPath(qgetenv("PATH"))
{
    if (kind == Kind::Missing) {
        // Only an empty folder: no lpr of the machine can be found either.
        const QString bin = m_dir.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        // PATH is replaced, not prepended to, so no directory of the machine is searched.
        qputenv("PATH", bin.toUtf8());
        return;
    }
    install("printf '%s' " + shellQuoted(QString::fromUtf8(output)) + "\nexit " + QByteArray::number(exitCode) + "\n",
            kind == Kind::Hanging);
}

FakeSpooler::FakeSpooler(const Script &script) : m_oldPath(qgetenv("PATH"))
{
    install(script.commands + "\n", false);
}

void FakeSpooler::install(const QByteArray &afterRecording, bool hanging)
{
    const QString bin = m_dir.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    const QByteArray record = shellQuoted(m_dir.path());
    QByteArray script = "#!/bin/sh\n";
    // The exec replaces the shell before anything is recorded, so ran() stays false for a hanging
    // spooler.
    if (hanging)
        script += "exec sleep 30\n";
    script += "printf '%s\\n' \"$@\" > " + record + "/arguments\n";
    // The script takes its first argument as the file to print.
    script += "cat \"$1\" > " + record + "/printed\n";
    script += afterRecording;
    QFile lpr(QDir(bin).filePath(QStringLiteral("lpr")));
    EXPECT_TRUE(lpr.open(QIODevice::WriteOnly));
    lpr.write(script);
    lpr.close();
    // Without the owner's execute bit, a PATH lookup would not run the script.
    lpr.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Putting the folder first shadows the machine's lpr while printf, cat and sleep are still
    // found through the old PATH.
    qputenv("PATH", bin.toUtf8() + ':' + m_oldPath);
}

FakeSpooler::~FakeSpooler()
{
    qputenv("PATH", m_oldPath);
}

bool FakeSpooler::ran() const
{
    return QFile::exists(m_dir.filePath(QStringLiteral("arguments")));
}

QStringList FakeSpooler::arguments() const
{
    QString text = QString::fromUtf8(readFile(m_dir.filePath(QStringLiteral("arguments"))));
    // Dropping the final newline keeps split from adding an empty last entry: "a\nb\n" gives ["a",
    // "b"].
    text.chop(1); // the last line's end
    return text.split(u'\n');
}

QByteArray FakeSpooler::printedBytes() const
{
    return readFile(m_dir.filePath(QStringLiteral("printed")));
}
