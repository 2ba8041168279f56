/*
 * Prints a sentence list by writing it to a file in a fresh temporary folder and running the
 * spooler command on that file. print() makes the folder, writePrintFile writes the text as UTF-8,
 * and runSpooler runs SpoolerCommand and turns each way the command ended into a Failure of
 * heading and text. The first failure is returned and stops the chain; the folder and file go when
 * print returns.
 */
#include "printing/PrintSentencesJob.h"

#include "printing/PrintSentencesTexts.h"
#include "printing/SpoolerCommand.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using Failure = PrintSentencesJob::Failure;

std::optional<Failure> writePrintFile(const QString &path, const QString &printout)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Failure{PrintSentencesTexts::NoWritePermission, PrintSentencesTexts::PrintFileNotCreated};
    const QByteArray bytes = printout.toUtf8();
    // A short write or a failed flush counts as unwritten; flushing here makes buffered bytes that
    // cannot be written show up before the check.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    // Closing can still fail while writing the rest, so the device's error is checked after it.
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
    // Exit code 2 with no output, for example, reports the label followed by 2 alone.
    const QString code = PrintSentencesTexts::ErrorCodeLabel + QString::number(exitCode);
    return printerError(output.isEmpty() ? code : output + PrintSentencesTexts::EndOfLine + code);
}

std::optional<Failure> runSpooler(const QString &path, int timeoutMs)
{
    const SpoolerCommand::Outcome lpr = SpoolerCommand::run(PrintSentencesTexts::PrintCommand, {path}, timeoutMs);
    // Only a normal exit goes on to the exit code; every other end has its own message.
    switch (lpr.end) {
    case SpoolerCommand::End::NotStarted:
        return printerError(PrintSentencesTexts::PrintCommandNotStarted);
    case SpoolerCommand::End::TimedOut:
        return printerError(PrintSentencesTexts::PrintCommandTimedOut);
    case SpoolerCommand::End::Crashed:
        return printerError(PrintSentencesTexts::PrintCommandCrashed);
    case SpoolerCommand::End::Exited:
        break;
    }
    // A nonzero exit means lpr refused the file, whatever it printed.
    if (lpr.exitCode != 0)
        return exitFailure(lpr.output, lpr.exitCode);
    return std::nullopt;
}

} // namespace

std::optional<PrintSentencesJob::Failure> PrintSentencesJob::print(const QString &printout, int timeoutMs)
{
    // The folder and the file in it go when this returns, whatever happened.
    const QTemporaryDir folder;
    // A folder that could not be made is reported like a print file that could not be created.
    if (!folder.isValid())
        return Failure{PrintSentencesTexts::NoWritePermission, PrintSentencesTexts::PrintFileNotCreated};
    const QString path = folder.filePath(PrintSentencesTexts::PrintFileName);
    if (auto failure = writePrintFile(path, printout))
        return failure;
    return runSpooler(path, timeoutMs);
}
