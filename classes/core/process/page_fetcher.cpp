// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/page_fetcher.h"

#include "core/process/http_get.h"
#include "core/process/network_proxy.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrl>

namespace {

bool isWebScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

PageFetcher::Result failure(PageFetcher::Result::Outcome outcome, const QString &reason)
{
    PageFetcher::Result result;
    result.outcome = outcome;
    result.reason = reason;
    return result;
}

QString reasonOf(const HttpGet::Reply &reply)
{
    // A transfer time-out shows as a cancelled (Qt 6.4) or timed-out reply that we did not abort.
    const bool gaveUp = reply.end == HttpGet::Reply::End::Stopped;
    const bool timedOut = reply.error == QNetworkReply::TimeoutError
        || (reply.error == QNetworkReply::OperationCanceledError && !gaveUp);
    return timedOut ? QCoreApplication::translate("PageFetcher", "Timeout reached") : reply.errorString;
}

bool isProxyError(QNetworkReply::NetworkError error)
{
    return error >= QNetworkReply::ProxyConnectionRefusedError && error <= QNetworkReply::UnknownProxyError;
}

QString describe(const QNetworkProxy &proxy)
{
    const QString scheme = proxy.type() == QNetworkProxy::HttpProxy ? QStringLiteral("http") : QStringLiteral("socks5");
    return ProxyAddress {scheme, proxy.user(), proxy.password(), proxy.hostName(), QString::number(proxy.port())}
        .shown();
}

PageFetcher::Result resultOf(const HttpGet::Reply &reply, const QNetworkProxy &proxy)
{
    using Outcome = PageFetcher::Result::Outcome;
    // Through a proxy, a connection that cannot be made is the proxy's (Qt reports a refused proxy
    // as a plain refused connection): the page never goes direct, and the user is told which proxy
    // failed.
    const bool throughProxy = proxy.type() != QNetworkProxy::NoProxy && proxy.type() != QNetworkProxy::DefaultProxy;
    const bool notConnected = reply.error == QNetworkReply::ConnectionRefusedError
        || reply.error == QNetworkReply::RemoteHostClosedError || reply.error == QNetworkReply::HostNotFoundError;
    if (isProxyError(reply.error) || (throughProxy && notConnected && !reply.requestSent)) {
        PageFetcher::Result result
            = failure(Outcome::AddressFailure, NetworkProxy::failedThrough(describe(proxy), reply.errorString));
        result.proxyFailure = true;
        return result;
    }
    if (reply.statusCode && *reply.statusCode >= 400) {
        PageFetcher::Result result = failure(Outcome::HttpFailure, reply.reasonPhrase);
        result.statusCode = *reply.statusCode;
        return result;
    }
    if (reply.error == QNetworkReply::NoError) {
        PageFetcher::Result result;
        result.statusCode = reply.statusCode.value_or(0);
        result.body = reply.body;
        return result;
    }
    // Once the request has gone out, a failure happened while the answer was awaited or read.
    const bool answerPending = reply.requestSent || reply.statusCode.has_value();
    return failure(answerPending ? Outcome::ReadFailure : Outcome::AddressFailure, reasonOf(reply));
}

} // namespace

PageFetcher::Result PageFetcher::get(const QString &url, int timeoutMs, const QList<QNetworkCookie> &cookies)
{
    const QUrl address(url, QUrl::TolerantMode);
    if (!address.isValid() || address.scheme().isEmpty() || (isWebScheme(address.scheme()) && address.host().isEmpty()))
        return failure(Result::Outcome::MalformedAddress, tr("Malformed address"));
    if (!isWebScheme(address.scheme()))
        //: %1 is the scheme of the address, e.g. ftp
        return failure(Result::Outcome::AddressFailure, tr("Protocol \"%1\" is not supported").arg(address.scheme()));

    HttpGet::Request request;
    request.url = address;
    request.transferTimeoutMs = timeoutMs;
    // The user's proxy (the application proxy) or none, for local hosts too; never a direct fallback.
    request.proxy = QNetworkProxy::applicationProxy();
    // The page is fetched as a stranger: cookies set along the way are neither kept nor sent, and
    // the caller's go to their own domains only.
    request.refuseCookies = true;
    request.cookies = cookies;
    return resultOf(HttpGet::get(request), *request.proxy);
}

QNetworkCookie PageFetcher::domainCookie(const QByteArray &name, const QByteArray &value, const QString &domain)
{
    // Host names reach the jar in lower case, and its domain match is exact about case.
    QString host = domain.toLower();
    if (host.startsWith(QLatin1Char('.')))
        host.remove(0, 1);
    QNetworkCookie cookie(name, value);
    // The leading dot makes a domain cookie, which the jar gives the subdomains too; an address
    // has no subdomains, and a dot before it would match nothing.
    cookie.setDomain(QHostAddress(host).isNull() ? QLatin1Char('.') + host : host);
    cookie.setPath(QStringLiteral("/"));
    return cookie;
}
