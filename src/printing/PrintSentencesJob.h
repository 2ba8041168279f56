#pragma once

#include <QString>

#include <optional>

// Hands a sentence-list printout to the system's print spooler: writes it as
// UTF-8 to the file ".KV8-Satzliste.txt" in a temporary folder of its own
// (readable by this user only, so no other user can replace the file by a
// link), runs `lpr` (found in an absolute folder of PATH) with that file as
// its one argument, and removes file and folder once lpr has returned. No
// shell is involved, so no path can be misread as a command. The program
// keeps painting while lpr runs (see SpoolerCommand).
class PrintSentencesJob {
public:
    // What the user is told when the job failed: heading and text.
    struct Failure {
        QString header;
        QString text;
    };

    // How long lpr may take before it is given up; a spooler normally
    // answers within a second.
    static constexpr int DefaultTimeoutMs = 60000;

    // Nothing when the spooler took the file.
    static std::optional<Failure> print(const QString &printout, int timeoutMs = DefaultTimeoutMs);
};
