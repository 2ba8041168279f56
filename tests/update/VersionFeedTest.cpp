/*
 * Tests VersionFeed::read, which takes the qrvlatest, qrvupdatefrom and url elements from a page's
 * body as raw text and makes the two versions optional VersionInfo values. Each FeedCase gives the
 * page, then the expected latest text and its three numbers, the update-from text and the address;
 * nullptr means no version. The cases fix the rules. Only the body counts, and the first of two
 * elements wins. Markers match exactly as written, and entities stay undecoded. An unclosed
 * element ends at the next opening marker or the end of the body. Only the latest version is cut
 * at "/". A part beyond 32-bit signed range makes the version none. A second test reads megabytes
 * of binary bytes.
 */
#include "update/VersionFeed.h"

#include <gtest/gtest.h>

namespace {

struct FeedCase {
    const char *what;
    QString page;
    const char *latest; // shown text, nullptr for none
    // qint64, so that 2147483647 fits as an expected number.
    qint64 latestNumbers[3];
    const char *updateFrom; // nullptr for none
    const char *url;
};

// Wraps the elements in html and body markers, since only the body is read.
QString body(const QString &inner)
{
    return QStringLiteral("<html><body>") + inner + QStringLiteral("</body></html>");
}

TEST(VersionFeedTest, ReadsTheElementsOfTheBody)
{
    const QString from = QStringLiteral("<qrvupdatefrom>11.0.0</qrvupdatefrom>");
    const FeedCase cases[] = {
        {"all three, any order",
         body(QStringLiteral("<url>http://x/dl</url>") + from + "<qrvlatest>11.6.0</qrvlatest>"),
         "11.6.0",
         {11, 6, 0},
         "11.0.0",
         "http://x/dl"},
        {"outside the body nothing counts",
         QStringLiteral("<head><qrvlatest>99.0.0</qrvlatest><url>http://evil/</url></head>") +
             body(QStringLiteral("<qrvlatest>11.6.0</qrvlatest>") + from),
         "11.6.0",
         {11, 6, 0},
         "11.0.0",
         ""},
        {"the first of two counts",
         body("<qrvlatest>11.6.1</qrvlatest><qrvlatest>11.7.0</qrvlatest>" + from),
         "11.6.1",
         {11, 6, 1},
         "11.0.0",
         ""},
        {"the latest version is cut at /",
         body("<qrvlatest>11.6.0/x</qrvlatest>" + from),
         "11.6.0",
         {11, 6, 0},
         "11.0.0",
         ""},
        {"the update-from version is not cut",
         body(QStringLiteral("<qrvlatest>11.6.0</qrvlatest><qrvupdatefrom>11.0.0/x</qrvupdatefrom>")),
         "11.6.0",
         {11, 6, 0},
         "11.0.0/x",
         ""},
        {"a fourth part shows but does not count",
         body("<qrvlatest>11.6.0.2</qrvlatest>" + from),
         "11.6.0.2",
         {11, 6, 0},
         "11.0.0",
         ""},
        {"blanks and line breaks show but do not count",
         body("<qrvlatest>\n 11.6.0 \n</qrvlatest>" + from),
         "\n 11.6.0 \n",
         {11, 6, 0},
         "11.0.0",
         ""},
        {"a missing closing marker ends at the next opening one",
         body("<qrvlatest>11.6.0<qrvlatest>11.7.0</qrvlatest>" + from),
         "11.6.0",
         {11, 6, 0},
         "11.0.0",
         ""},
        {"a missing closing marker ends with the body",
         body(from + "<url>http://x/dl"),
         nullptr,
         {},
         "11.0.0",
         "http://x/dl"},
        {"an empty latest version is none", body("<qrvlatest></qrvlatest>" + from), nullptr, {}, "11.0.0", ""},
        {"a latest version starting with / is none",
         body("<qrvlatest>/11.6</qrvlatest>" + from),
         nullptr,
         {},
         "11.0.0",
         ""},
        {"a version beyond 32 bits is none",
         body("<qrvlatest>11.2147483648.0</qrvlatest><qrvupdatefrom>99999999999999999999</qrvupdatefrom>"),
         nullptr,
         {},
         nullptr,
         ""},
        {"the largest 32-bit number still is one",
         body("<qrvlatest>2147483647.0.0</qrvlatest>" + from),
         "2147483647.0.0",
         {2147483647, 0, 0},
         "11.0.0",
         ""},
        {"no body", QStringLiteral("<qrvlatest>11.6.0</qrvlatest>") + from, nullptr, {}, nullptr, ""},
        {"an empty page", QString(), nullptr, {}, nullptr, ""},
        {"markers are matched as written", body("<QRVLATEST>11.6.0</QRVLATEST>" + from), nullptr, {}, "11.0.0", ""},
        {"entities are not decoded",
         body(from + "<url>http://x/?a=1&amp;b=2</url>"),
         nullptr,
         {},
         "11.0.0",
         "http://x/?a=1&amp;b=2"},
    };
    for (const FeedCase &c : cases) {
        SCOPED_TRACE(c.what);
        const VersionFeed feed = VersionFeed::read(c.page);
        // ASSERT, so the checks of an absent version's fields are never reached.
        ASSERT_EQ(feed.latest.has_value(), c.latest != nullptr);
        if (c.latest) {
            // Short and long version both keep the raw text, blanks and a fourth part included.
            EXPECT_EQ(feed.latest->pShortVersion, QString::fromUtf8(c.latest));
            EXPECT_EQ(feed.latest->pLongVersion, QString::fromUtf8(c.latest));
            EXPECT_EQ(feed.latest->pMajorVersion, c.latestNumbers[0]);
            EXPECT_EQ(feed.latest->pMinorVersion, c.latestNumbers[1]);
            EXPECT_EQ(feed.latest->pBugFixVersion, c.latestNumbers[2]);
            // The feed never sets a non-release part.
            EXPECT_EQ(feed.latest->pNonReleaseVersion, 0);
        }
        ASSERT_EQ(feed.updateFrom.has_value(), c.updateFrom != nullptr);
        if (c.updateFrom) {
            EXPECT_EQ(feed.updateFrom->pShortVersion, QString::fromUtf8(c.updateFrom));
        }
        // An empty expected string means no address was found.
        EXPECT_EQ(feed.downloadAddress, QString::fromUtf8(c.url));
    }
}

TEST(VersionFeedTest, ReadsMegabytesOfBinaryJunk)
{
    // Three megabytes of bytes from a fixed formula, so every run reads the same input;
    // QString::fromUtf8 replaces invalid sequences.
    QByteArray junk(3 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 7919 + i / 251) & 0xff);
    const VersionFeed nothing = VersionFeed::read(QString::fromUtf8(junk));
    EXPECT_FALSE(nothing.latest);
    EXPECT_FALSE(nothing.updateFrom);

    // A body and element left unclosed at the very end of the junk still give the version.
    const VersionFeed behind = VersionFeed::read(QString::fromUtf8(junk) + QStringLiteral("<body><qrvlatest>11.6.0"));
    ASSERT_TRUE(behind.latest);
    EXPECT_EQ(behind.latest->pShortVersion, QStringLiteral("11.6.0"));
}

} // namespace
