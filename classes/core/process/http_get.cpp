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
#include <optional>

namespace {

// Runs one GET to its end on the calling thread by spinning a local event loop around a
// QNetworkReply. Signal handlers and a polling timer fill the Reply and watch for reasons to quit
// early; these go through giveUp, which records the reason and aborts, and the finished signal
// that follows ends the loop. Only then are leftover bytes drained and Qt's verdict copied by
// describeFinished, in that order because its check for a short answer needs the final byte count.
constexpr int STOP_CHECK_INTERVAL_MS = 100;
// What Qt may hold of an answer that goes to a sink before it is read.
constexpr qint64 SINK_READ_BUFFER = 1024 * 1024;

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
    // With the user-verified policy Qt holds each redirect until redirectAllowed is emitted, which
    // the redirected handler in get does; without a check Qt decides alone.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
        request.allowRedirect ? QNetworkRequest::UserVerifiedRedirectPolicy
                              : QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    networkRequest.setTransferTimeout(request.transferTimeoutMs);
    return networkRequest;
}

// The length the answer announced. After a redirect, Qt 6.4 sometimes merges the redirect's
// headers into the final answer's ("Content-Length: 0, 200000"); the last value is the answer's own.
std::optional<qint64> announcedLength(const QNetworkReply &networkReply)
{
    const QByteArray raw = networkReply.rawHeader("Content-Length");
    if (raw.isEmpty())
        return std::nullopt;
    // Text that is not a number, or a negative one, counts as no announcement, so neither the size
    // limit nor the short-answer check acts on it.
    bool ok = false;
    const qint64 length = raw.split(',').constLast().trimmed().toLongLong(&ok);
    return ok && length >= 0 ? std::optional<qint64>(length) : std::nullopt;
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
        const std::optional<qint64> announced = announcedLength(networkReply);
        const bool encoded = !networkReply.rawHeader("Content-Encoding").isEmpty();
        // Qt may unpack an encoded body, so its byte count cannot be held against the announced
        // length. Otherwise 200000 announced and 150000 received gives true; no announcement gives
        // false.
        reply.cutShort = !encoded && announced && *announced != reply.received;
    }
}

} // namespace

HttpGet::Reply HttpGet::get(const Request &request)
{
    QNetworkAccessManager manager;
    if (request.proxy)
        manager.setProxy(*request.proxy);
    // The manager's default jar would carry a cookie set by a redirect into the next request. The
    // manager owns the new jar.
    if (request.refuseCookies)
        manager.setCookieJar(new RefusingCookieJar(&manager));
    const std::unique_ptr<QNetworkReply> networkReply(manager.get(networkRequestOf(request)));
    if (request.sink)
        networkReply->setReadBufferSize(SINK_READ_BUFFER);

    Reply reply;
    // The first reason wins: once the reply has finished, later calls change nothing. The reason
    // is stored before abort because abort emits finished, which ends the loop.
    const auto giveUp = [&](Reply::End why) {
        if (networkReply->isFinished())
            return;
        reply.end = why;
        networkReply->abort();
    };
    // Declared after the reply objects so that it is destroyed before them: as the context of
    // every connection here, it disconnects the handlers while what they capture still exists.
    QEventLoop loop;
    QObject::connect(networkReply.get(), &QNetworkReply::requestSent, &loop, [&reply] { reply.requestSent = true; });
    QObject::connect(networkReply.get(), &QNetworkReply::redirected, &loop, [&](const QUrl &target) {
        reply.requestSent = false;
        if (!request.allowRedirect)
            return;
        // The same rule as NoLessSafeRedirectPolicy, then the request's own.
        const bool lessSafe
            = networkReply->url().scheme() == QLatin1String("https") && target.scheme() != QLatin1String("https");
        if (lessSafe || !request.allowRedirect(target)) {
            reply.url = target;
            giveUp(Reply::End::RedirectRefused);
            return;
        }
        emit networkReply->redirectAllowed();
    });
    QObject::connect(networkReply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        const std::optional<qint64> announced = announcedLength(*networkReply);
        if (request.maxBytes >= 0 && announced && *announced > request.maxBytes)
            giveUp(Reply::End::TooLarge);
    });
    const auto take = [&] {
        // The piece is counted before the limit is tested, so one that crosses it reaches neither
        // body nor sink: with maxBytes 100 and 90 bytes held, a piece of 20 makes received 110 and
        // leaves body at 90.
        const QByteArray piece = networkReply->readAll();
        reply.received += piece.size();
        if (request.maxBytes >= 0 && reply.received > request.maxBytes) {
            giveUp(Reply::End::TooLarge);
            return;
        }
        if (!request.sink)
            reply.body += piece;
        else if (!piece.isEmpty() && !request.sink(piece))
            giveUp(Reply::End::SinkFailed);
    };
    QObject::connect(networkReply.get(), &QNetworkReply::readyRead, &loop, take);
    if (request.progress)
        QObject::connect(networkReply.get(), &QNetworkReply::downloadProgress, &loop, request.progress);
    QObject::connect(networkReply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer stopCheck;
    QObject::connect(&stopCheck, &QTimer::timeout, &loop, [&] {
        if (QThread::currentThread()->isInterruptionRequested())
            giveUp(Reply::End::Stopped);
    });
    stopCheck.start(STOP_CHECK_INTERVAL_MS);
    // A reply that has already finished would not emit the signal that quits the loop, and the
    // wait would not end.
    if (!networkReply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop also ends when the application quits; the GET is then given up.
    giveUp(Reply::End::Stopped);
    // A reply given up, or cancelled at its time-out, is closed: nothing is left to read.
    if (networkReply->isOpen() && reply.end == Reply::End::Finished)
        take();
    // describeFinished overwrites url with the address that sent the redirect, so the refused
    // target is carried across the call.
    const QUrl refused = reply.url;
    describeFinished(*networkReply, reply);
    if (reply.end == Reply::End::RedirectRefused)
        reply.url = refused;
    return reply;
}
