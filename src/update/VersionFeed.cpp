#include "update/VersionFeed.h"

#include <QStringList>

namespace {

const QString BodyOpen = QStringLiteral("<body>");
const QString BodyClose = QStringLiteral("</body>");
const QString LatestOpen = QStringLiteral("<qrvlatest>");
const QString LatestClose = QStringLiteral("</qrvlatest>");
const QString UpdateFromOpen = QStringLiteral("<qrvupdatefrom>");
const QString UpdateFromClose = QStringLiteral("</qrvupdatefrom>");
const QString UrlOpen = QStringLiteral("<url>");
const QString UrlClose = QStringLiteral("</url>");

// A version record from a feed value "X.Y.Z": the value as it stands is its
// text, the first three "."-parts are its numbers (later parts count for
// nothing; blanks or line breaks around a number do not hide it).
std::optional<VersionInfo> versionFrom(const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    const QStringList parts = value.split(QLatin1Char('.'));
    const auto part = [&parts](int i) { return i < parts.size() ? parts.at(i).trimmed() : QString(); };
    return VersionInfo(value, part(0), part(1), part(2), value);
}

} // namespace

QString VersionFeed::markerValue(const QString &text, const QString &open, const QString &close)
{
    const qsizetype openAt = text.indexOf(open);
    if (openAt < 0)
        return QString();
    const qsizetype start = openAt + open.size();
    qsizetype end = text.size();
    for (const QString &marker : {close, open}) {
        const qsizetype at = text.indexOf(marker, start);
        if (at >= 0 && at < end)
            end = at;
    }
    return text.mid(start, end - start);
}

VersionFeed VersionFeed::read(const QString &page)
{
    const QString body = markerValue(page, BodyOpen, BodyClose);
    VersionFeed feed;
    // The newest version may carry a note after "/" (11.6.0/x is 11.6.0).
    feed.latest = versionFrom(markerValue(body, LatestOpen, LatestClose).section(QLatin1Char('/'), 0, 0));
    feed.updateFrom = versionFrom(markerValue(body, UpdateFromOpen, UpdateFromClose));
    feed.downloadAddress = markerValue(body, UrlOpen, UrlClose);
    return feed;
}
