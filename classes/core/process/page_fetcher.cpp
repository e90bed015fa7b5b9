// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/page_fetcher.h"

#include "core/process/network_proxy.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace {

constexpr int STOP_CHECK_INTERVAL_MS = 100;

// The page is fetched as a stranger: cookies set along the way are neither kept nor sent.
class RefusingCookieJar : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};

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

QString reasonOf(const QNetworkReply &reply, bool gaveUp)
{
    // A transfer time-out shows as a cancelled (Qt 6.4) or timed-out reply that we did not abort.
    const bool timedOut = reply.error() == QNetworkReply::TimeoutError
        || (reply.error() == QNetworkReply::OperationCanceledError && !gaveUp);
    return timedOut ? QStringLiteral("Timeout reached") : reply.errorString();
}

bool isProxyError(QNetworkReply::NetworkError error)
{
    return error >= QNetworkReply::ProxyConnectionRefusedError && error <= QNetworkReply::UnknownProxyError;
}

QString describe(const QNetworkProxy &proxy)
{
    const QString scheme = proxy.type() == QNetworkProxy::HttpProxy ? QStringLiteral("http") : QStringLiteral("socks5");
    return QStringLiteral("%1://%2:%3").arg(scheme, proxy.hostName()).arg(proxy.port());
}

PageFetcher::Result resultOf(QNetworkReply &reply, bool requestSent, bool gaveUp, const QNetworkProxy &proxy)
{
    using Outcome = PageFetcher::Result::Outcome;
    // Through a proxy, a connection that cannot be made is the proxy's (Qt reports a refused proxy
    // as a plain refused connection): the page never goes direct, and the user is told which proxy
    // failed.
    const bool throughProxy = proxy.type() != QNetworkProxy::NoProxy && proxy.type() != QNetworkProxy::DefaultProxy;
    const bool notConnected = reply.error() == QNetworkReply::ConnectionRefusedError
        || reply.error() == QNetworkReply::RemoteHostClosedError || reply.error() == QNetworkReply::HostNotFoundError;
    if (isProxyError(reply.error()) || (throughProxy && notConnected && !requestSent)) {
        PageFetcher::Result result
            = failure(Outcome::AddressFailure, NetworkProxy::failedThrough(describe(proxy), reply.errorString()));
        result.proxyFailure = true;
        return result;
    }
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() >= 400) {
        PageFetcher::Result result
            = failure(Outcome::HttpFailure, reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
        result.statusCode = status.toInt();
        return result;
    }
    if (reply.error() == QNetworkReply::NoError) {
        PageFetcher::Result result;
        result.statusCode = status.toInt();
        result.body = reply.readAll();
        return result;
    }
    // Once the request has gone out, a failure happened while the answer was awaited or read.
    const bool answerPending = requestSent || status.isValid();
    return failure(answerPending ? Outcome::ReadFailure : Outcome::AddressFailure, reasonOf(reply, gaveUp));
}

} // namespace

PageFetcher::Result PageFetcher::get(const QString &url, int timeoutMs)
{
    const QUrl address(url, QUrl::TolerantMode);
    if (!address.isValid() || address.scheme().isEmpty() || (isWebScheme(address.scheme()) && address.host().isEmpty()))
        return failure(Result::Outcome::MalformedAddress, QStringLiteral("Malformed address"));
    if (!isWebScheme(address.scheme()))
        return failure(
            Result::Outcome::AddressFailure, QStringLiteral("Protocol \"%1\" is not supported").arg(address.scheme()));

    QNetworkAccessManager manager;
    // The user's proxy (the application proxy) or none; never a direct fallback.
    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    manager.setProxy(proxy);
    manager.setCookieJar(new RefusingCookieJar(&manager));

    QNetworkRequest request(address);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));

    bool requestSent = false;
    QObject::connect(reply.get(), &QNetworkReply::requestSent, [&requestSent] { requestSent = true; });
    QObject::connect(reply.get(), &QNetworkReply::redirected, [&requestSent] { requestSent = false; });
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer stopCheck;
    QObject::connect(&stopCheck, &QTimer::timeout, &loop, [&loop] {
        if (QThread::currentThread()->isInterruptionRequested())
            loop.quit();
    });
    stopCheck.start(STOP_CHECK_INTERVAL_MS);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop also ends when the application quits or the thread is asked to stop; the fetch is
    // then given up.
    const bool gaveUp = !reply->isFinished();
    if (gaveUp)
        reply->abort();
    return resultOf(*reply, requestSent, gaveUp, proxy);
}
