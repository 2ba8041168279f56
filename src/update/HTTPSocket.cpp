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

QString HTTPSocket::Get(const QString &address, std::chrono::milliseconds timeout)
{
    const QUrl url = plainHttpUrl(address);
    if (!url.isValid() || url.host().isEmpty())
        return QString();

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));

    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    QObject::connect(&idle, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);

    // The time-out counts from the last progress of the request.
    const auto progressed = [&idle, timeout] { idle.start(timeout); };
    QObject::connect(reply.get(), &QNetworkReply::socketStartedConnecting, &idle, progressed);
    QObject::connect(reply.get(), &QNetworkReply::requestSent, &idle, progressed);
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &idle, progressed);

    QByteArray page;
    bool tooLarge = false;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &idle, [&] {
        page += reply->readAll();
        progressed();
        if (page.size() > MaxPageSize) {
            tooLarge = true;
            loop.quit();
        }
    });

    progressed();
    if (!reply->isFinished())
        loop.exec();

    // A page cut off by the time-out would be read as a wrong answer (a
    // version "1" from "11.6.0"), so an unfinished transfer counts as none.
    if (!reply->isFinished() || tooLarge) {
        reply->abort();
        return QString();
    }
    page += reply->readAll();
    if (!pageArrived(*reply))
        return QString();
    return QString::fromUtf8(page);
}
