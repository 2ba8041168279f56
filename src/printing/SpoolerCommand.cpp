#include "printing/SpoolerCommand.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>
#include <QTimer>

#include <signal.h>
#include <unistd.h>

namespace {

// Keeps the first MaxOutputBytes of the output and reads the rest away, so
// that a command that writes without end takes no memory.
class OutputHead {
public:
    void take(QProcess &process)
    {
        while (process.bytesAvailable() > 0) {
            const QByteArray bytes = process.read(64 * 1024);
            const qsizetype room = SpoolerCommand::MaxOutputBytes - m_kept;
            if (room > 0) {
                // A stateful decoder holds back a character cut at the end.
                m_text += m_decoder(bytes.left(room));
                m_kept += qMin(room, bytes.size());
            }
        }
    }
    QString text() const { return m_text; }

private:
    QStringDecoder m_decoder{QStringDecoder::System};
    QString m_text;
    qsizetype m_kept = 0;
};

} // namespace

QString SpoolerCommand::findInPath(const QString &command)
{
    const QStringList folders = qEnvironmentVariable("PATH").split(QLatin1Char(':'));
    for (const QString &folder : folders) {
        if (!QDir::isAbsolutePath(folder))
            continue;
        const QFileInfo candidate(QDir(folder).filePath(command));
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.absoluteFilePath();
    }
    return QString();
}

SpoolerCommand::Outcome SpoolerCommand::run(const QString &command, const QStringList &arguments, int timeoutMs)
{
    Outcome outcome;
    const QString program = findInPath(command);
    if (program.isEmpty())
        return outcome;

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Nothing is ever written to it: a spooler that reads its standard input
    // must find it at its end instead of waiting for us until the time limit.
    process.setStandardInputFile(QProcess::nullDevice());
    // Its own group, so that the time limit reaches whatever it started.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    OutputHead output;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&] { output.take(process); });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);

    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(-1))
        return outcome;
    limit.start(timeoutMs);
    if (process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (process.state() != QProcess::NotRunning) {
        ::kill(-pid_t(process.processId()), SIGKILL);
        process.waitForFinished(-1);
        outcome.end = End::TimedOut;
        return outcome;
    }
    output.take(process);
    outcome.output = output.text();
    outcome.exitCode = process.exitCode();
    outcome.end = process.exitStatus() == QProcess::CrashExit ? End::Crashed : End::Exited;
    return outcome;
}
