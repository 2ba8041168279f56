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
                        std::chrono::milliseconds timeout)
{
    const VersionFeed feed = VersionFeed::read(HTTPSocket::Get(feedAddress, timeout));
    if (feed.latest)
        latest = feed.latest;
    if (feed.updateFrom)
        updateFrom = feed.updateFrom;
    downloadAddress = feed.downloadAddress;
    return 0;
}

} // namespace INetSupport
