#pragma once

#include "app/VersionInfo.h"
#include "update/HTTPSocket.h"

#include <QString>

#include <chrono>
#include <optional>

// The maker's version feed on the web.
namespace INetSupport {

// The feed of this version (11.5) on Linux. The environment variable
// KELVARO_UPDATE_FEED, when set, replaces the whole address, so that tests
// and site mirrors can point the check at their own server.
QString feedAddress();

// Fetches the feed at `feedAddress` and reads it. `latest` and `updateFrom`
// are replaced only by versions the feed holds and stay as they were
// otherwise; `downloadAddress` is always written (empty when the feed names
// none). A feed that cannot be fetched, or that stopped early before its
// body was whole, reads as an empty page. Answers 0.
qint64 getLatestVersion(const QString &feedAddress, std::optional<VersionInfo> &latest,
                        std::optional<VersionInfo> &updateFrom, QString &downloadAddress,
                        std::chrono::milliseconds timeout = HTTPSocket::DefaultTimeout,
                        std::chrono::milliseconds overallLimit = HTTPSocket::DefaultOverallLimit);

} // namespace INetSupport
