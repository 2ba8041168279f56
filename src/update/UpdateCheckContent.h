#pragma once

#include "app/VersionInfo.h"

#include <QString>

// What the update dialog shows for one check: the answer to "is there a newer
// version, and may I have it for free?", worked out from the feed's versions
// and the running one.
class UpdateCheckContent {
public:
    enum class Verdict {
        NoInformation, // a version is missing: the feed could not be read
        NoNewerVersion,
        FreeUpdate, // the download address is set when the feed gave a web address
        PaidUpdate,
    };

    // Any of the versions may be missing (nullptr). Versions compare by their
    // numbers, so 11.10.0 and 100.0.0 are both newer than 11.5.5. Only an http
    // or https download address is ever offered: the feed travels unencrypted.
    static UpdateCheckContent make(const VersionInfo *latest, const VersionInfo *updateFrom, const VersionInfo *current,
                                   const QString &downloadAddress);

    // True when the download address is one the browser may be asked to open.
    static bool isWebAddress(const QString &address);

    Verdict verdict = Verdict::NoInformation;
    // Both empty for NoInformation: the dialog then leaves its labels as they
    // are.
    QString appVersionText;
    QString latestVersionText;
    // Each line ends with the platform line end.
    QString message;
    // Empty unless the update is free and the feed named a web address.
    QString downloadUrl;
};
