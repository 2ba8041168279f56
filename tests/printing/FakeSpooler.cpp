#include "FakeSpooler.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray shellQuoted(const QString &text)
{
    QByteArray quoted = text.toUtf8();
    quoted.replace('\'', "'\\''");
    return '\'' + quoted + '\'';
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

FakeSpooler::FakeSpooler(Kind kind, int exitCode, const QByteArray &output) : m_oldPath(qgetenv("PATH"))
{
    const QString bin = m_dir.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    if (kind == Kind::Missing) {
        // Only this empty folder: no lpr of the machine can be found either.
        qputenv("PATH", bin.toUtf8());
        return;
    }
    const QByteArray record = shellQuoted(m_dir.path());
    QByteArray script = "#!/bin/sh\n";
    if (kind == Kind::Hanging)
        script += "exec sleep 30\n";
    script += "printf '%s\\n' \"$@\" > " + record + "/arguments\n";
    script += "cat \"$1\" > " + record + "/printed\n";
    script += "printf '%s' " + shellQuoted(QString::fromUtf8(output)) + "\n";
    script += "exit " + QByteArray::number(exitCode) + "\n";
    QFile lpr(QDir(bin).filePath(QStringLiteral("lpr")));
    EXPECT_TRUE(lpr.open(QIODevice::WriteOnly));
    lpr.write(script);
    lpr.close();
    lpr.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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
    text.chop(1); // the last line's end
    return text.split(u'\n');
}

QByteArray FakeSpooler::printedBytes() const
{
    return readFile(m_dir.filePath(QStringLiteral("printed")));
}
