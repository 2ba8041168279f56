#include "update/VersionFeed.h"

#include "app/NumberText.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace {

const QString BodyOpen = QStringLiteral("<body>");
const QString BodyClose = QStringLiteral("</body>");
const QString LatestOpen = QStringLiteral("<qrvlatest>");
const QString LatestClose = QStringLiteral("</qrvlatest>");
const QString UpdateFromOpen = QStringLiteral("<qrvupdatefrom>");
const QString UpdateFromClose = QStringLiteral("</qrvupdatefrom>");
const QString UrlOpen = QStringLiteral("<url>");
const QString UrlClose = QStringLiteral("</url>");

// No release of the program was ever numbered beyond 32 bits; a part that
// large is forged or garbage, and read as a number it would rank above every
// real release.
bool fitsInVersion(const QString &part)
{
    return std::fabs(leadingNumber(part)) <= double(std::numeric_limits<qint32>::max());
}

// A version record from a feed value "X.Y.Z": the value as it stands is its
// text, the first three "."-parts are its numbers (later parts count for
// nothing; blanks or line breaks around a number do not hide it).
std::optional<VersionInfo> versionFrom(const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    const QStringList parts = value.split(QLatin1Char('.'));
    const auto part = [&parts](int i) { return i < parts.size() ? parts.at(i).trimmed() : QString(); };
    for (int i = 0; i < 3; ++i) {
        if (!fitsInVersion(part(i)))
            return std::nullopt;
    }
    return VersionInfo(value, part(0), part(1), part(2), value);
}

} // namespace

QStringView VersionFeed::markerValue(QStringView text, QStringView open, QStringView close)
{
    const qsizetype openAt = text.indexOf(open);
    if (openAt < 0)
        return QStringView();
    const qsizetype start = openAt + open.size();
    qsizetype end = text.size();
    for (const QStringView marker : {close, open}) {
        const qsizetype at = text.indexOf(marker, start);
        if (at >= 0 && at < end)
            end = at;
    }
    return text.mid(start, end - start);
}

bool VersionFeed::hasWholeBody(const QString &page)
{
    const qsizetype openAt = page.indexOf(BodyOpen);
    return openAt >= 0 && page.indexOf(BodyClose, openAt + BodyOpen.size()) >= 0;
}

VersionFeed VersionFeed::read(const QString &page)
{
    // A view: the page may be megabytes, and a copy of its body would double
    // what the check holds.
    const QStringView body = markerValue(page, BodyOpen, BodyClose);
    VersionFeed feed;
    // The newest version may carry a note after "/" (11.6.0/x is 11.6.0).
    feed.latest = versionFrom(markerValue(body, LatestOpen, LatestClose).toString().section(QLatin1Char('/'), 0, 0));
    feed.updateFrom = versionFrom(markerValue(body, UpdateFromOpen, UpdateFromClose).toString());
    feed.downloadAddress = markerValue(body, UrlOpen, UrlClose).toString();
    return feed;
}
