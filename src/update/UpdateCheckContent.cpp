/*
 * Decides the update dialog's verdict and message from the feed's latest version, its updateFrom
 * version and the running version. make compares release tuples, appends one platform-ended line
 * per message part, and hands over a download URL only for a free update whose address passes
 * isWebAddress.
 */
#include "update/UpdateCheckContent.h"

#include "app/EndOfLine.h"
#include "update/UpdateTexts.h"

#include <QUrl>

#include <tuple>

namespace {

// Release numbers compared as numbers. The build number plays no part: the
// feed carries none.
auto releaseOf(const VersionInfo &version)
{
    // Tuples compare element by element as numbers, so 11.10.0 beats 11.5.5 because 10 > 5 in the
    // second place.
    return std::make_tuple(version.pMajorVersion, version.pMinorVersion, version.pBugFixVersion);
}

QString line(const QString &text)
{
    return text + Platform::EndOfLine;
}

} // namespace

bool UpdateCheckContent::isWebAddress(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

UpdateCheckContent UpdateCheckContent::make(const VersionInfo *latest, const VersionInfo *updateFrom,
                                            const VersionInfo *current, const QString &downloadAddress)
{
    UpdateCheckContent content;
    if (!latest || !updateFrom || !current) {
        content.message = line(UpdateTexts::NoInformation);
        return content;
    }
    content.appVersionText = current->pShortVersion;
    content.latestVersionText = latest->pShortVersion;
    if (releaseOf(*latest) <= releaseOf(*current)) {
        content.verdict = Verdict::NoNewerVersion;
        content.message = line(UpdateTexts::NoNewerVersion);
        return content;
    }
    content.message = line(UpdateTexts::NewerVersion);
    // Example: latest 12.0.0, updateFrom 12.0.0 and current 11.5.5 give PaidUpdate; with
    // updateFrom 11.0.0 the update is free.
    if (releaseOf(*updateFrom) > releaseOf(*current)) {
        content.verdict = Verdict::PaidUpdate;
        content.message += line(UpdateTexts::PaidUpdateLine) + line(UpdateTexts::MoreInfoLine);
        return content;
    }
    content.verdict = Verdict::FreeUpdate;
    // A free update without a web address keeps only the NewerVersion line and no download URL,
    // which hides the dialog's download button.
    if (isWebAddress(downloadAddress)) {
        content.message += line(UpdateTexts::FreeUpdateLine) + line(UpdateTexts::DownloadLine);
        content.downloadUrl = downloadAddress;
    }
    return content;
}
