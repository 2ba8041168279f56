/*
 * Fills a version record either from the running program's constants or from five strings, with
 * the three numbers passed through leadingInteger.
 */
#include "app/VersionInfo.h"

#include "app/NumberText.h"
#include "app/ProgramVersion.h"

VersionInfo::VersionInfo()
    : pShortVersion(QString::fromLatin1(ProgramVersion::kShortVersion)),
      pLongVersion(QString::fromLatin1(ProgramVersion::kLongVersion)), pMajorVersion(ProgramVersion::kMajor),
      pMinorVersion(ProgramVersion::kMinor), pNonReleaseVersion(ProgramVersion::kBuild),
      pBugFixVersion(ProgramVersion::kBugFix)
{}

// Unlike the default constructor, this initializer list sets no value for pNonReleaseVersion.
VersionInfo::VersionInfo(const QString &longVersion, const QString &majorVersion, const QString &minorVersion,
                         const QString &bugFixVersion, const QString &shortVersion)
    : pShortVersion(shortVersion), pLongVersion(longVersion), pMajorVersion(leadingInteger(majorVersion)),
      pMinorVersion(leadingInteger(minorVersion)), pBugFixVersion(leadingInteger(bugFixVersion))
{}
