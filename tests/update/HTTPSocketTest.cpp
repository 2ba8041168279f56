/*
 * Tests HTTPSocket::Fetch and INetSupport against local servers. FeedServer answers from the test
 * thread, so a fetch that blocked the event loop would time out. EndlessFeedServer floods from its
 * own thread so memory use can be measured. Most checks go through wholePage, which treats an
 * incomplete page as no page.
 */
#include "update/HTTPSocket.h"
#include "update/EndlessFeedServer.h"
#include "update/FeedServer.h"
#include "update/INetSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

using namespace std::chrono_literals;

namespace {

// Where an answer is expected, a time-out that a loaded machine never reaches;
// where none comes, a short one.
constexpr auto AnswerTimeout = 10s;
constexpr auto NoAnswerTimeout = 400ms;

// A feed body holding both versions; several tests compare fetched text with it.
const QByteArray FeedBody = "<body><qrvlatest>11.6.0</qrvlatest><qrvupdatefrom>11.0.0</qrvupdatefrom></body>";

// The page when it arrived whole; empty otherwise.
QString wholePage(const QString &address, std::chrono::milliseconds timeout = HTTPSocket::DefaultTimeout,
                  std::chrono::milliseconds overallLimit = HTTPSocket::DefaultOverallLimit)
{
    const HTTPSocket::Page page = HTTPSocket::Fetch(address, timeout, overallLimit);
    // Drops the text of an incomplete page, so a cut-off answer compares equal to an empty string.
    return page.complete ? page.text : QString();
}

TEST(HTTPSocketTest, ReturnsTheBodyOfAnyAnswer)
{
    // The redirect points at this second server; its zero connection count at the end shows the
    // Location header was not followed.
    FeedServer elsewhere(FeedServer::page(FeedBody));
    struct Case {
        const char *what;
        QByteArray answer;
        QString page;
    } const cases[] = {
        {"an answer", FeedServer::page(FeedBody), QString::fromUtf8(FeedBody)},
        {"an error status", FeedServer::page(FeedBody, "404 Not Found"), QString::fromUtf8(FeedBody)},
        {"a server error", FeedServer::page(FeedBody, "500 Internal Server Error"), QString::fromUtf8(FeedBody)},
        {"a redirect is not followed",
         "HTTP/1.0 301 Moved Permanently\r\nLocation: " + elsewhere.address().toUtf8() + "\r\n\r\n<body></body>",
         QStringLiteral("<body></body>")},
        {"umlauts in UTF-8", FeedServer::page("<body>Verfügung</body>"), QStringLiteral("<body>Verfügung</body>")},
        {"a page without body", FeedServer::page(""), QString()},
        {"an empty answer", QByteArray(), QString()},
        {"an answer cut off", "HTTP/1.0 200 OK\r\nContent-Length: 500\r\n\r\n" + FeedBody, QString()},
    };
    // Every status still gives its body. The cut-off case declares 500 bytes of content but sends
    // fewer before closing, so its page is incomplete and comes back empty.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // One server per case, so connections counts this case alone.
        FeedServer server(c.answer);
        EXPECT_EQ(wholePage(server.address(), AnswerTimeout), c.page);
        EXPECT_GE(server.connections(), 1);
    }
    EXPECT_EQ(elsewhere.connections(), 0);
}

TEST(HTTPSocketTest, AsksForThePathInPlainHttpWhateverTheScheme)
{
    FeedServer server(FeedServer::page(FeedBody));
    // Only the scheme changes and the plain server still answers, so an https address is fetched
    // as plain HTTP with the path and Host header checked below.
    const QString secure = server.address().replace(QStringLiteral("http://"), QStringLiteral("https://"));
    EXPECT_EQ(wholePage(secure, AnswerTimeout), QString::fromUtf8(FeedBody));
    const QByteArray request = server.firstRequest();
    EXPECT_TRUE(request.startsWith("GET /products/kelvaro/versioninfo_11.5_linux.php HTTP/1.")) << request.data();
    EXPECT_TRUE(request.contains("\r\nHost: 127.0.0.1:")) << request.data();
}

TEST(HTTPSocketTest, ARefusedConnectionGivesNothing)
{
    QElapsedTimer clock;
    clock.start();
    // Should return on refusal, well before DefaultTimeout (15 s, checked in a later test).
    EXPECT_EQ(wholePage(FeedServer::refusedAddress()), QString());
    EXPECT_LT(clock.elapsed(), 5000); // no waiting for the time-out
}

TEST(HTTPSocketTest, ANetworkWithoutAnswerTimesOutWhileTheEventLoopRuns)
{
    // In the first case the server says nothing; in the second it sends a truncated page. Both
    // then stall.
    for (const QByteArray &start : {QByteArray(), QByteArray("HTTP/1.0 200 OK\r\n\r\n<body><qrvlatest>1")}) {
        SCOPED_TRACE(start.constData());
        FeedServer server(start, FeedServer::Then::Stall);
        bool timerRan = false;
        // Fires only if the fetch lets the event loop run while it waits.
        QTimer::singleShot(20ms, [&timerRan] { timerRan = true; });
        QElapsedTimer clock;
        clock.start();
        // A page cut off by the time-out says nothing: "1" is not a version.
        EXPECT_EQ(wholePage(server.address(), NoAnswerTimeout), QString());
        // 300 of the 400 ms time-out, leaving room for timer slack.
        EXPECT_GE(clock.elapsed(), 300);
        EXPECT_TRUE(timerRan);
    }
}

TEST(HTTPSocketTest, TheTimeOutCountsFromTheLastProgress)
{
    QList<QByteArray> chunks{"HTTP/1.0 200 OK\r\n\r\n"};
    for (const char *piece : {"<body>", "<qrvlatest>", "11.6.0", "</qrvlatest>", "<qrvupdatefrom>", "11.0.0",
                              "</qrvupdatefrom>", "</body>"})
        chunks << piece;
    // With a 1 s time-out counted from the start, the page would be cut long before its last chunk
    // at 2 s.
    FeedServer server(chunks, 250ms); // 2.25 s in all, much longer than the time-out
    EXPECT_EQ(wholePage(server.address(), 1s), QString::fromUtf8(FeedBody));
}

TEST(HTTPSocketTest, AnEndlessAnswerIsCutAndGivesNothing)
{
    // 1 KiB beyond the cap, so the page can never arrive whole.
    const QByteArray junk(HTTPSocket::MaxPageSize + 1024, 'x');
    FeedServer server(FeedServer::page("<body><qrvlatest>11.6.0</qrvlatest>" + junk));
    EXPECT_EQ(wholePage(server.address(), AnswerTimeout), QString());
}

// The peak resident memory of this process since the last reset, in bytes.
qint64 peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

void resetPeakResident()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

TEST(HTTPSocketTest, AnEndlessChunkedAnswerIsCutWithinBoundedMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory and pads every block; the figure would not be the program's";
#endif
    // 100 MiB: room for a capped page, yet well under what keeping an endless stream would need.
    constexpr qint64 Limit = 100 * 1024 * 1024;
    EndlessFeedServer server;
    // The reset comes after the server thread has started, so the peak covers the fetch.
    resetPeakResident();
    const HTTPSocket::Page page = HTTPSocket::Fetch(server.address(), AnswerTimeout);
    const qint64 peak = peakResidentBytes();
    EXPECT_TRUE(page.text.isEmpty());
    EXPECT_FALSE(page.complete);
    // The server offered more than the cap, so the client stopped reading by itself rather than
    // because the stream ended.
    EXPECT_GT(server.bytesSent(), HTTPSocket::MaxPageSize);
    // A failed /proc reading gives -1, which would otherwise pass the Limit check.
    ASSERT_GT(peak, 0);
    EXPECT_LT(peak, Limit);
    ::testing::Test::RecordProperty("peak_resident_bytes", QByteArray::number(peak).constData());
    std::printf("peak resident memory during an endless feed: %.1f MB\n", double(peak) / 1e6);
}

TEST(HTTPSocketTest, AStoppedTransferUsesAPageWhoseBodyArrivedWhole)
{
    const QByteArray head = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n";
    const QByteArray whole = head + FeedBody + "\n";
    // A body without its closing tag: its end never arrived.
    const QByteArray open = head + "<body><qrvlatest>11.6.0</qrvlatest><qrvupdatefrom>11.0.0</qrvupdatefrom>";
    struct Case {
        const char *what;
        QByteArray answer;
        FeedServer::Then then;
        bool versions;
    } const cases[] = {
        {"whole body, then silence", whole, FeedServer::Then::Stall, true},
        {"whole body, then a trickle", whole, FeedServer::Then::Trickle, true},
        {"open body, then silence", open, FeedServer::Then::Stall, false},
        {"open body, then a trickle", open, FeedServer::Then::Trickle, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FeedServer server(c.answer, c.then);
        std::optional<VersionInfo> latest;
        std::optional<VersionInfo> updateFrom;
        QString address;
        QElapsedTimer clock;
        clock.start();
        // A trickle keeps the idle time-out from ever running out; only the
        // overall limit ends it.
        EXPECT_EQ(INetSupport::getLatestVersion(server.address(), latest, updateFrom, address, NoAnswerTimeout, 1500ms),
                  0);
        // A 400 ms time-out and a 1.5 s overall limit end each case quickly; 8 s leaves room for a
        // loaded machine.
        EXPECT_LT(clock.elapsed(), 8000);
        // Versions are taken only when the body arrived whole, even though the transfer itself
        // never finished.
        EXPECT_EQ(latest.has_value(), c.versions);
        EXPECT_EQ(updateFrom.has_value(), c.versions);
        if (c.versions)
            EXPECT_EQ(latest->pShortVersion, QStringLiteral("11.6.0"));
    }
}

TEST(HTTPSocketTest, TheOverallLimitEndsATrickleThatKeepsTheTimeOutAway)
{
    // One blank every 50 ms: progress enough to keep a 10 s time-out from
    // ever running out.
    FeedServer server("HTTP/1.0 200 OK\r\n\r\n<html>", FeedServer::Then::Trickle);
    QElapsedTimer clock;
    clock.start();
    // The 10 s idle time-out never runs out, so only the 1 s overall limit can end the fetch.
    const HTTPSocket::Page page = HTTPSocket::Fetch(server.address(), AnswerTimeout, 1s);
    EXPECT_FALSE(page.complete);
    // What arrived before the cut is still handed back, marked incomplete.
    EXPECT_TRUE(page.text.startsWith(QStringLiteral("<html>")));
    // At least 0.9 s, so the fetch did not stop early.
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_LT(clock.elapsed(), 8000);
    EXPECT_EQ(HTTPSocket::DefaultOverallLimit, 60s);
}

TEST(HTTPSocketTest, TheFeedAddressIsTheProgramsUnlessReplaced)
{
    const QByteArray saved = qgetenv("KELVARO_UPDATE_FEED");
    // main sets this variable for every test, so it is unset here to expose the built-in address,
    // then restored.
    qunsetenv("KELVARO_UPDATE_FEED");
    EXPECT_EQ(INetSupport::feedAddress(),
              QStringLiteral("https://www.quorvel.example/products/kelvaro/versioninfo_11.5_linux.php"));
    qputenv("KELVARO_UPDATE_FEED", "http://127.0.0.1:8080/feed");
    EXPECT_EQ(INetSupport::feedAddress(), QStringLiteral("http://127.0.0.1:8080/feed"));
    qputenv("KELVARO_UPDATE_FEED", saved);
    EXPECT_EQ(HTTPSocket::DefaultTimeout, 15s);
}

TEST(HTTPSocketTest, GetLatestVersionReplacesOnlyWhatTheFeedHolds)
{
    const VersionInfo before(QStringLiteral("1.0.0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                             QStringLiteral("1.0.0"));
    std::optional<VersionInfo> latest = before;
    std::optional<VersionInfo> updateFrom;
    QString address = QStringLiteral("old");

    // Megabytes of junk with no versions in them.
    FeedServer junk(FeedServer::page(QByteArray(4 * 1024 * 1024, '\x01') + "<body><url>http://x/dl</url></body>"));
    // The junk page holds a url but no versions: latest keeps its old value, updateFrom stays
    // empty and the address is taken from the page.
    EXPECT_EQ(INetSupport::getLatestVersion(junk.address(), latest, updateFrom, address, AnswerTimeout), 0);
    EXPECT_EQ(latest->pShortVersion, QStringLiteral("1.0.0"));
    EXPECT_FALSE(updateFrom);
    EXPECT_EQ(address, QStringLiteral("http://x/dl"));

    FeedServer feed(FeedServer::page(FeedBody));
    EXPECT_EQ(INetSupport::getLatestVersion(feed.address(), latest, updateFrom, address, AnswerTimeout), 0);
    EXPECT_EQ(latest->pShortVersion, QStringLiteral("11.6.0"));
    ASSERT_TRUE(updateFrom);
    EXPECT_EQ(updateFrom->pShortVersion, QStringLiteral("11.0.0"));
    // This feed has no url element, so the address from the previous fetch is cleared to empty.
    EXPECT_EQ(address, QString());
}

} // namespace
