#include "update/INetSupport.h"

#include "update/VersionFeed.h"

#include <QtGlobal>

namespace INetSupport {

QString feedAddress()
{
    const QString override = qEnvironmentVariable("KELVARO_UPDATE_FEED");
    if (!override.isEmpty())
        return override;
    return QStringLiteral("https://www.quorvel.example/products/kelvaro/versioninfo_11.5_linux.php");
}

qint64 getLatestVersion(const QString &feedAddress, std::optional<VersionInfo> &latest,
                        std::optional<VersionInfo> &updateFrom, QString &downloadAddress,
                        std::chrono::milliseconds timeout, std::chrono::milliseconds overallLimit)
{
    HTTPSocket::Page page = HTTPSocket::Fetch(feedAddress, timeout, overallLimit);
    // A page cut off would be read as a wrong answer (a version "1" from
    // "11.6.0"); but once its whole body is there, a server that merely
    // holds the connection open has said all it has to say.
    if (!page.complete && !VersionFeed::hasWholeBody(page.text))
        page.text.clear();
    const VersionFeed feed = VersionFeed::read(page.text);
    if (feed.latest)
        latest = feed.latest;
    if (feed.updateFrom)
        updateFrom = feed.updateFrom;
    downloadAddress = feed.downloadAddress;
    return 0;
}

} // namespace INetSupport
