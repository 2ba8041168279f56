#pragma once

#include "app/VersionInfo.h"

#include <QString>

#include <optional>

// What the maker's version feed says: the newest version, the lowest running
// version that updates free of charge, and where to download the update. The
// page is read by plain text search, since the maker's server writes these
// elements into an ordinary web page.
class VersionFeed {
public:
    // Reads the three elements inside the page's body. A version element that
    // is missing or empty gives no version; a missing download element gives
    // an empty address. Values are taken as they stand (no trimming, no
    // entity decoding). A version with a number beyond 32 bits is no version.
    static VersionFeed read(const QString &page);

    // True when the page holds its body whole, "<body>" and "</body>": every
    // value inside has arrived, whatever may follow.
    static bool hasWholeBody(const QString &page);

    // The text after the first `open` marker, up to the next `close` marker,
    // the next `open` marker or the end of the text, whichever comes first;
    // empty when `open` does not occur. A view into `text`.
    static QStringView markerValue(QStringView text, QStringView open, QStringView close);

    std::optional<VersionInfo> latest;
    std::optional<VersionInfo> updateFrom;
    QString downloadAddress;
};
