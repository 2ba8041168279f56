#include "update/FeedServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

const QString FeedServer::FeedPath = QStringLiteral("/products/kelvaro/versioninfo_11.5_linux.php");

FeedServer::FeedServer(const QByteArray &answer, Then then) : m_then(then)
{
    // An empty answer stores no chunk, so the client gets a connection that only closes or stalls.
    if (!answer.isEmpty())
        m_chunks << answer;
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, &FeedServer::accept);
}

FeedServer::FeedServer(const QList<QByteArray> &chunks, std::chrono::milliseconds gap) : m_chunks(chunks), m_gap(gap)
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, &FeedServer::accept);
}

QString FeedServer::address(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

QByteArray FeedServer::page(const QByteArray &body, const QByteArray &status)
{
    return "HTTP/1.0 " + status + "\r\nContent-Type: text/html\r\n\r\n" + body;
}

QByteArray FeedServer::feed(const QByteArray &latest, const QByteArray &updateFrom, const QByteArray &url)
{
    QByteArray body = "<html><head><title>Kelvaro</title></head><body>\n";
    if (!latest.isEmpty())
        body += "<qrvlatest>" + latest + "</qrvlatest>\n";
    if (!updateFrom.isEmpty())
        body += "<qrvupdatefrom>" + updateFrom + "</qrvupdatefrom>\n";
    if (!url.isEmpty())
        body += "<url>" + url + "</url>\n";
    return page(body + "</body></html>\n");
}

QString FeedServer::refusedAddress()
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    // The port was free a moment ago and is closed now, so a connection there is refused.
    closed.close();
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(FeedPath);
}

void FeedServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        ++m_connections;
        socket->setParent(this);
        // Each socket's request buffer lives on the heap and is freed when that socket is
        // destroyed.
        auto *request = new QByteArray;
        connect(socket, &QObject::destroyed, this, [request] { delete request; });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            // Checked before appending, so only the read that first completes the header triggers
            // an answer; later bytes never answer twice.
            const bool complete = request->contains("\r\n\r\n");
            *request += socket->readAll();
            if (complete || !request->contains("\r\n\r\n"))
                return;
            if (m_firstRequest.isEmpty())
                m_firstRequest = *request;
            answer(socket);
        });
    }
}

void FeedServer::answer(QTcpSocket *socket)
{
    // The socket may be gone before a timer fires; the QPointer turns those writes into nothing.
    const QPointer<QTcpSocket> alive(socket);
    const auto finish = [this, alive] {
        if (alive && m_then == Then::Close)
            alive->disconnectFromHost();
        if (alive && m_then == Then::Trickle) {
            // Parented to the socket, so the timer goes away with the socket.
            auto *trickle = new QTimer(alive);
            connect(trickle, &QTimer::timeout, alive, [alive] { alive->write(" "); });
            trickle->start(50);
        }
    };
    if (m_gap.count() == 0) {
        for (const QByteArray &chunk : m_chunks)
            socket->write(chunk);
        finish();
        return;
    }
    for (int i = 0; i < m_chunks.size(); ++i) {
        // Chunk i goes out at i × gap; e.g. nine chunks at 250 ms leave between 0 and 2000 ms, and
        // finish runs at 2250 ms. The chunk constructor leaves m_then at Close.
        QTimer::singleShot(m_gap * i, this, [alive, chunk = m_chunks.at(i)] {
            if (alive)
                alive->write(chunk);
        });
    }
    QTimer::singleShot(m_gap * m_chunks.size(), this, finish);
}
