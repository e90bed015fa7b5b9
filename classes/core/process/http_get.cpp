// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/http_get.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {

constexpr int STOP_CHECK_INTERVAL_MS = 100;

class RefusingCookieJar : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};

QNetworkRequest networkRequestOf(const HttpGet::Request &request)
{
    QNetworkRequest networkRequest(request.url);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    networkRequest.setTransferTimeout(request.transferTimeoutMs);
    return networkRequest;
}

void describeFinished(const QNetworkReply &networkReply, HttpGet::Reply &reply)
{
    reply.url = networkReply.url();
    reply.error = networkReply.error();
    reply.errorString = networkReply.errorString();
    const QVariant status = networkReply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        reply.statusCode = status.toInt();
    reply.reasonPhrase = networkReply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (reply.end == HttpGet::Reply::End::Finished && reply.error == QNetworkReply::NoError) {
        const QVariant announced = networkReply.header(QNetworkRequest::ContentLengthHeader);
        const bool encoded = !networkReply.rawHeader("Content-Encoding").isEmpty();
        reply.cutShort = !encoded && announced.isValid() && announced.toLongLong() != reply.body.size();
    }
}

} // namespace

HttpGet::Reply HttpGet::get(const Request &request)
{
    QNetworkAccessManager manager;
    if (request.proxy)
        manager.setProxy(*request.proxy);
    if (request.refuseCookies)
        manager.setCookieJar(new RefusingCookieJar(&manager));
    const std::unique_ptr<QNetworkReply> networkReply(manager.get(networkRequestOf(request)));

    Reply reply;
    const auto giveUp = [&](Reply::End why) {
        if (networkReply->isFinished())
            return;
        reply.end = why;
        networkReply->abort();
    };
    QEventLoop loop;
    QObject::connect(networkReply.get(), &QNetworkReply::requestSent, &loop, [&reply] { reply.requestSent = true; });
    QObject::connect(networkReply.get(), &QNetworkReply::redirected, &loop, [&reply] { reply.requestSent = false; });
    QObject::connect(networkReply.get(), &QNetworkReply::readyRead, &loop, [&] {
        reply.body += networkReply->readAll();
        if (request.maxBytes >= 0 && reply.body.size() > request.maxBytes)
            giveUp(Reply::End::TooLarge);
    });
    if (request.progress)
        QObject::connect(networkReply.get(), &QNetworkReply::downloadProgress, &loop, request.progress);
    QObject::connect(networkReply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer stopCheck;
    QObject::connect(&stopCheck, &QTimer::timeout, &loop, [&] {
        if (QThread::currentThread()->isInterruptionRequested())
            giveUp(Reply::End::Stopped);
    });
    stopCheck.start(STOP_CHECK_INTERVAL_MS);
    if (!networkReply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop also ends when the application quits; the GET is then given up.
    giveUp(Reply::End::Stopped);
    // A reply given up, or cancelled at its time-out, is closed: nothing is left to read.
    if (networkReply->isOpen())
        reply.body += networkReply->readAll();
    describeFinished(*networkReply, reply);
    return reply;
}
