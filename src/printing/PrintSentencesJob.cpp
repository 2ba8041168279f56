#include "printing/PrintSentencesJob.h"

#include "printing/PrintSentencesTexts.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using Failure = PrintSentencesJob::Failure;

std::optional<Failure> writePrintFile(const QString &path, const QString &printout)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Failure{PrintSentencesTexts::NoWritePermission, PrintSentencesTexts::PrintFileNotCreated};
    const QByteArray bytes = printout.toUtf8();
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        return Failure{PrintSentencesTexts::NoWritePermission, PrintSentencesTexts::PrintFileNotWritten};
    return std::nullopt;
}

Failure printerError(const QString &text)
{
    return {PrintSentencesTexts::PrinterReportsError, text};
}

// Whatever lpr said, then its exit code. A failure without a word from lpr
// is reported too: the printout did not reach the spooler.
Failure exitFailure(const QString &output, int exitCode)
{
    const QString code = PrintSentencesTexts::ErrorCodeLabel + QString::number(exitCode);
    return printerError(output.isEmpty() ? code : output + PrintSentencesTexts::EndOfLine + code);
}

std::optional<Failure> runSpooler(const QString &path, int timeoutMs)
{
    QProcess lpr;
    lpr.setProcessChannelMode(QProcess::MergedChannels);
    lpr.start(PrintSentencesTexts::PrintCommand, {path}, QIODevice::ReadOnly);
    // Starting fails at once when there is no lpr; the time limit is for
    // the spooler's answer.
    if (!lpr.waitForStarted(-1))
        return printerError(PrintSentencesTexts::PrintCommandNotStarted);
    if (!lpr.waitForFinished(timeoutMs)) {
        lpr.kill();
        lpr.waitForFinished();
        return printerError(PrintSentencesTexts::PrintCommandTimedOut);
    }
    if (lpr.exitStatus() == QProcess::CrashExit)
        return printerError(PrintSentencesTexts::PrintCommandCrashed);
    if (lpr.exitCode() != 0)
        return exitFailure(QString::fromLocal8Bit(lpr.readAll()), lpr.exitCode());
    return std::nullopt;
}

} // namespace

std::optional<PrintSentencesJob::Failure> PrintSentencesJob::print(const QString &printout, int timeoutMs)
{
    // The folder and the file in it go when this returns, whatever happened.
    const QTemporaryDir folder;
    if (!folder.isValid())
        return Failure{PrintSentencesTexts::NoWritePermission, PrintSentencesTexts::PrintFileNotCreated};
    const QString path = folder.filePath(PrintSentencesTexts::PrintFileName);
    if (auto failure = writePrintFile(path, printout))
        return failure;
    return runSpooler(path, timeoutMs);
}
