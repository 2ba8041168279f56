#pragma once

#include <QSemaphore>
#include <QString>
#include <QThread>

#include <atomic>

// A web server on 127.0.0.1 that answers every request with a page that never
// ends: HTTP/1.1 chunked, 64 KiB chunks for ever. It writes from a thread of
// its own as fast as the client takes the data, as a hostile server on a fast
// network does, so the client's pace alone decides what piles up in it.
class EndlessFeedServer : public QThread {
public:
    EndlessFeedServer();
    ~EndlessFeedServer() override;

    QString address() const;
    qint64 bytesSent() const { return m_sent; }

protected:
    void run() override;

private:
    QSemaphore m_listening;
    std::atomic<quint16> m_port{0};
    std::atomic<qint64> m_sent{0};
};
