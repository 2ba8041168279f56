#pragma once

#include <QString>
#include <QtGlobal>

// A program version: the running program's, or one read from version texts
// (the update feed).
class VersionInfo {
public:
    // The running program.
    VersionInfo();
    // From version texts. Each number is the number at the start of its text,
    // truncated toward zero (0 when the text does not start with one); the
    // build number stays 0, since texts carry none.
    VersionInfo(const QString &longVersion, const QString &majorVersion, const QString &minorVersion,
                const QString &bugFixVersion, const QString &shortVersion);

    QString pShortVersion;
    QString pLongVersion;
    qint64 pMajorVersion = 0;
    qint64 pMinorVersion = 0;
    qint64 pNonReleaseVersion = 0; // build number
    qint64 pBugFixVersion = 0;
};
