/*
 * A local HTTP server in its own thread that streams chunked data without end. The constructor
 * blocks until the listening port is known, and the destructor stops the thread's event loop and
 * waits for it.
 */
#include "update/EndlessFeedServer.h"

#include "update/FeedServer.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

constexpr qsizetype ChunkSize = 64 * 1024;
// What the server keeps queued for one client: enough that the client never
// waits for it.
constexpr qint64 QueuedAhead = 1024 * 1024;

QByteArray chunk()
{
    // A chunk is its size in hex, a line break, the data and a line break: "10000\r\n", then 65536
    // bytes, then "\r\n".
    return QByteArray::number(ChunkSize, 16) + "\r\n" + QByteArray(ChunkSize, 'x') + "\r\n";
}

} // namespace

EndlessFeedServer::EndlessFeedServer()
{
    start();
    // run() releases this only after listen, so address() never reads port 0.
    m_listening.acquire();
}

EndlessFeedServer::~EndlessFeedServer()
{
    quit();
    wait();
}

QString EndlessFeedServer::address() const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port.load()).arg(FeedServer::FeedPath);
}

void EndlessFeedServer::run()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    m_port = server.serverPort();
    const QByteArray data = chunk();
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            const auto pump = [this, socket, &data] {
                // Each call refills the queue to 1 MiB; bytesWritten calls it again as the client
                // drains it.
                while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < QueuedAhead) {
                    socket->write(data);
                    m_sent += data.size();
                }
            };
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, pump] {
                socket->readAll();
                // The header is sent once; later request bytes are read and dropped.
                if (socket->property("answering").toBool())
                    return;
                socket->setProperty("answering", true);
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nTransfer-Encoding: chunked\r\n\r\n");
                pump();
            });
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, pump);
        }
    });
    m_listening.release();
    exec();
}
