#include "update/HTTPSocket.h"
#include "update/FeedServer.h"
#include "update/INetSupport.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Where an answer is expected, a time-out that a loaded machine never reaches;
// where none comes, a short one.
constexpr auto AnswerTimeout = 10s;
constexpr auto NoAnswerTimeout = 400ms;

const QByteArray FeedBody = "<body><qrvlatest>11.6.0</qrvlatest><qrvupdatefrom>11.0.0</qrvupdatefrom></body>";

TEST(HTTPSocketTest, ReturnsTheBodyOfAnyAnswer)
{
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
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FeedServer server(c.answer);
        EXPECT_EQ(HTTPSocket::Get(server.address(), AnswerTimeout), c.page);
        EXPECT_GE(server.connections(), 1);
    }
    EXPECT_EQ(elsewhere.connections(), 0);
}

TEST(HTTPSocketTest, AsksForThePathInPlainHttpWhateverTheScheme)
{
    FeedServer server(FeedServer::page(FeedBody));
    const QString secure = server.address().replace(QStringLiteral("http://"), QStringLiteral("https://"));
    EXPECT_EQ(HTTPSocket::Get(secure, AnswerTimeout), QString::fromUtf8(FeedBody));
    const QByteArray request = server.firstRequest();
    EXPECT_TRUE(request.startsWith("GET /products/kelvaro/versioninfo_11.5_linux.php HTTP/1.")) << request.data();
    EXPECT_TRUE(request.contains("\r\nHost: 127.0.0.1:")) << request.data();
}

TEST(HTTPSocketTest, ARefusedConnectionGivesNothing)
{
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(HTTPSocket::Get(FeedServer::refusedAddress()), QString());
    EXPECT_LT(clock.elapsed(), 5000); // no waiting for the time-out
}

TEST(HTTPSocketTest, ANetworkWithoutAnswerTimesOutWhileTheEventLoopRuns)
{
    for (const QByteArray &start : {QByteArray(), QByteArray("HTTP/1.0 200 OK\r\n\r\n<body><qrvlatest>1")}) {
        SCOPED_TRACE(start.constData());
        FeedServer server(start, FeedServer::Then::Stall);
        bool timerRan = false;
        QTimer::singleShot(20ms, [&timerRan] { timerRan = true; });
        QElapsedTimer clock;
        clock.start();
        // A page cut off by the time-out says nothing: "1" is not a version.
        EXPECT_EQ(HTTPSocket::Get(server.address(), NoAnswerTimeout), QString());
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
    FeedServer server(chunks, 250ms); // 2.25 s in all, much longer than the time-out
    EXPECT_EQ(HTTPSocket::Get(server.address(), 1s), QString::fromUtf8(FeedBody));
}

TEST(HTTPSocketTest, AnEndlessAnswerIsCutAndGivesNothing)
{
    const QByteArray junk(HTTPSocket::MaxPageSize + 1024, 'x');
    FeedServer server(FeedServer::page("<body><qrvlatest>11.6.0</qrvlatest>" + junk));
    EXPECT_EQ(HTTPSocket::Get(server.address(), AnswerTimeout), QString());
}

TEST(HTTPSocketTest, TheFeedAddressIsTheProgramsUnlessReplaced)
{
    const QByteArray saved = qgetenv("KELVARO_UPDATE_FEED");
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
    EXPECT_EQ(INetSupport::getLatestVersion(junk.address(), latest, updateFrom, address, AnswerTimeout), 0);
    EXPECT_EQ(latest->pShortVersion, QStringLiteral("1.0.0"));
    EXPECT_FALSE(updateFrom);
    EXPECT_EQ(address, QStringLiteral("http://x/dl"));

    FeedServer feed(FeedServer::page(FeedBody));
    EXPECT_EQ(INetSupport::getLatestVersion(feed.address(), latest, updateFrom, address, AnswerTimeout), 0);
    EXPECT_EQ(latest->pShortVersion, QStringLiteral("11.6.0"));
    ASSERT_TRUE(updateFrom);
    EXPECT_EQ(updateFrom->pShortVersion, QStringLiteral("11.0.0"));
    EXPECT_EQ(address, QString());
}

} // namespace
