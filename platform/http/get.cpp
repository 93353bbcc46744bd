#include "http.h"
#include "reply_wait.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QUrl>
#include <memory>

namespace http {

namespace {

// Only web addresses: a file: or other address must not read local data.
bool isWebAddress(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

QNetworkRequest makeRequest(const QUrl &url, const Options &options)
{
    QNetworkRequest request(url);
    if (!options.userAgent.isEmpty())
        request.setRawHeader("User-Agent", options.userAgent);
    // Always from the server, never from a cache on the way.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    // Redirects are followed, as a browser would, but never from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return request;
}

// Errors that mean no complete reply came back. Errors that only report an
// HTTP status (content, protocol operation and server errors) still carry a
// complete reply whose body is wanted.
bool isTransferFailure(QNetworkReply::NetworkError error)
{
    if (error == QNetworkReply::NoError)
        return false;
    if (error < QNetworkReply::ContentAccessDenied) // connection and proxy errors
        return true;
    return error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::ProtocolFailure;
}

QString decodeAnsi(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

// Errors after which the service is taken to be down.
bool isUnreachable(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::ConnectionRefusedError || error == QNetworkReply::HostNotFoundError
        || error == QNetworkReply::TimeoutError;
}

Response failure(const QString &error, bool unreachable)
{
    Response response;
    response.error = error;
    response.unreachable = unreachable;
    return response;
}

Response fetch(const QUrl &url, const Options &options)
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QNetworkAccessManager session;
    const std::unique_ptr<QNetworkReply> reply(session.get(makeRequest(url, options)));
    QCoreApplication::processEvents();

    if (!waitForReply(*reply, options.timeouts))
        return failure(QStringLiteral("The operation timed out"), true);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isTransferFailure(reply->error()) || !status.isValid())
        return failure(reply->errorString(), isUnreachable(reply->error()));

    Response response;
    response.ok = true;
    response.status = status.toInt();
    response.text = decodeAnsi(reply->readAll());
    return response;
}

} // namespace

Response get(const QString &url, const Options &options)
{
    QCoreApplication::processEvents();
    const QUrl address(url);
    Response response = isWebAddress(address)
        ? fetch(address, options)
        : failure(QStringLiteral("The address is not a valid web address"), true);
    QCoreApplication::processEvents();
    return response;
}

} // namespace http
