#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <chrono>

// A web server on 127.0.0.1 for one test: it answers every request with the
// same bytes, written in the test's own thread. That works only while the
// client lets the event loop run, so a client that blocks fails the test.
class FeedServer : public QObject {
    Q_OBJECT
public:
    // What the server does once the answer is written: close the connection,
    // hold it open in silence, or hold it open sending a blank every 50 ms.
    enum class Then { Close, Stall, Trickle };

    // Answers with `answer` in one piece (nothing when empty).
    explicit FeedServer(const QByteArray &answer, Then then = Then::Close);
    // Answers with `chunks`, one every `gap`, then closes.
    FeedServer(const QList<QByteArray> &chunks, std::chrono::milliseconds gap);

    // "http://127.0.0.1:<port><path>", the path of the real feed unless given.
    QString address(const QString &path = FeedPath) const;
    // The bytes of the first request received.
    QByteArray firstRequest() const { return m_firstRequest; }
    int connections() const { return m_connections; }

    // An answer "HTTP/1.0 <status>" with a content type and `body`.
    static QByteArray page(const QByteArray &body, const QByteArray &status = "200 OK");
    // A page whose body holds the three feed elements; an empty value leaves
    // its element out.
    static QByteArray feed(const QByteArray &latest, const QByteArray &updateFrom, const QByteArray &url);
    // An address on 127.0.0.1 where nothing listens.
    static QString refusedAddress();

    static const QString FeedPath;

private:
    void accept();
    void answer(class QTcpSocket *socket);

    QTcpServer m_server;
    QList<QByteArray> m_chunks;
    std::chrono::milliseconds m_gap{0};
    Then m_then = Then::Close;
    QByteArray m_firstRequest;
    int m_connections = 0;
};
