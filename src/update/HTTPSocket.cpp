#include "update/HTTPSocket.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// The maker's server answers the feed on plain HTTP only; an "https" in the
// stored address does not ask for TLS.
QUrl plainHttpUrl(const QString &address)
{
    QUrl url(address);
    url.setScheme(QStringLiteral("http"));
    return url;
}

// An error status (404, 500, ...) still brings a page, which is read like any
// other; a failed transfer brings nothing usable.
bool pageArrived(const QNetworkReply &reply)
{
    const QNetworkReply::NetworkError error = reply.error();
    const bool statusError =
        (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
        (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
    return error == QNetworkReply::NoError || statusError;
}

} // namespace

HTTPSocket::Page HTTPSocket::Fetch(const QString &address, std::chrono::milliseconds timeout,
                                   std::chrono::milliseconds overallLimit)
{
    const QUrl url = plainHttpUrl(address);
    if (!url.isValid() || url.host().isEmpty())
        return {};

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    // Without a limit the network thread reads as fast as the sender writes
    // and queues it all for this thread, whatever the page size cap says.
    reply->setReadBufferSize(ReadBufferSize);

    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    QTimer overall;
    overall.setSingleShot(true);
    QObject::connect(&idle, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&overall, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);

    // The time-out counts from the last progress of the request.
    const auto progressed = [&idle, timeout] { idle.start(timeout); };
    QObject::connect(reply.get(), &QNetworkReply::socketStartedConnecting, &idle, progressed);
    QObject::connect(reply.get(), &QNetworkReply::requestSent, &idle, progressed);
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &idle, progressed);

    // Room for the largest page kept: the bytes are only taken as they
    // arrive, and the page never moves while it grows.
    QByteArray page;
    page.reserve(MaxPageSize + ReadBufferSize);
    bool tooLarge = false;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &idle, [&] {
        page += reply->readAll();
        progressed();
        if (page.size() > MaxPageSize && !tooLarge) {
            tooLarge = true;
            reply->abort();
            loop.quit();
        }
    });

    progressed();
    overall.start(overallLimit);
    if (!reply->isFinished())
        loop.exec();

    if (tooLarge)
        return {};
    page += reply->readAll();
    if (!reply->isFinished()) {
        reply->abort();
        return {QString::fromUtf8(page), false};
    }
    if (!pageArrived(*reply))
        return {};
    return {QString::fromUtf8(page), true};
}
