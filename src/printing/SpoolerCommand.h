#pragma once

#include <QString>
#include <QStringList>

// Runs the print spooler's command and waits for it without freezing the
// program: the event loop runs meanwhile (windows repaint; what the user types
// or clicks waits until the command is done), so a slow spooler up to its time
// limit leaves no window blank. The command reads an empty standard input
// and runs in a process group of its own; at the time limit the whole group
// is ended, helpers it started too.
class SpoolerCommand {
public:
    // Only so much of the command's output is kept; a spooler's message is a
    // line or two, and anything beyond would only flood the error box.
    static constexpr qsizetype MaxOutputBytes = 4096;

    enum class End { NotStarted, TimedOut, Crashed, Exited };

    struct Outcome {
        End end = End::NotStarted;
        int exitCode = 0;
        // The first MaxOutputBytes of what it wrote to stdout and stderr,
        // decoded, without a character cut in half.
        QString output;
    };

    // Runs `command`, looked up by findInPath, with `arguments`.
    static Outcome run(const QString &command, const QStringList &arguments, int timeoutMs);

    // The executable file `command` in the first absolute folder of PATH that
    // holds one; empty when none does. Relative entries ("." or an empty one)
    // are passed over: they name whatever folder the program was started in.
    static QString findInPath(const QString &command);
};
