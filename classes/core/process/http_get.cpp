// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/http_get.h"

#include <QCoreApplication>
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

// Holds the request's own cookies from the start; a refusing jar takes none set along the way.
class RequestCookieJar : public QNetworkCookieJar
{
public:
    RequestCookieJar(const QList<QNetworkCookie> &cookies, bool refuseNew, QObject *parent)
        : QNetworkCookieJar(parent)
        , m_refuseNew(refuseNew)
    {
        setAllCookies(cookies);
    }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &cookies, const QUrl &url) override
    {
        return !m_refuseNew && QNetworkCookieJar::setCookiesFromUrl(cookies, url);
    }

private:
    bool m_refuseNew;
};

// Where one request of the GET goes: the request's address, or a redirect's target asked afresh.
struct Hop
{
    QUrl url;
    int redirectsLeft = QNetworkRequest().maximumRedirectsAllowed();
    std::optional<QUrl> next = std::nullopt; // the redirect's target, to be asked with a request of its own
};

// Qt follows a redirect with a copy of the request, Cookie header included, whatever the target's
// host; a request with cookies of its own so sees each redirect first.
bool checksRedirects(const HttpGet::Request &request)
{
    return request.allowRedirect || !request.cookies.isEmpty();
}

QNetworkRequest networkRequestOf(const HttpGet::Request &request, const Hop &hop)
{
    QNetworkRequest networkRequest(hop.url);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
        checksRedirects(request) ? QNetworkRequest::UserVerifiedRedirectPolicy
                                 : QNetworkRequest::NoLessSafeRedirectPolicy);
    networkRequest.setMaximumRedirectsAllowed(hop.redirectsLeft);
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

// What Qt's own redirect policy answers at a redirect from HTTPS to HTTP (its words, in our catalogue).
void describeInsecureRedirect(HttpGet::Reply &reply)
{
    reply.end = HttpGet::Reply::End::Finished;
    reply.error = QNetworkReply::InsecureRedirectError;
    reply.errorString = QCoreApplication::translate("HttpGet", "Insecure redirect");
    reply.requestSent = true;
}

HttpGet::Reply getOnce(QNetworkAccessManager &manager, const HttpGet::Request &request, Hop &hop)
{
    using Reply = HttpGet::Reply;
    const std::unique_ptr<QNetworkReply> networkReply(manager.get(networkRequestOf(request, hop)));
    if (request.sink)
        networkReply->setReadBufferSize(SINK_READ_BUFFER);

    Reply reply;
    const auto giveUp = [&](Reply::End why) {
        if (networkReply->isFinished())
            return;
        reply.end = why;
        networkReply->abort();
    };
    QEventLoop loop;
    QObject::connect(networkReply.get(), &QNetworkReply::requestSent, &loop, [&reply] { reply.requestSent = true; });
    bool insecureRedirect = false;
    // The address that answered with the redirect: by the signal, the reply's url() is the target.
    QUrl answered = hop.url;
    QObject::connect(networkReply.get(), &QNetworkReply::redirected, &loop, [&](const QUrl &location) {
        const QUrl target = answered.resolved(location);
        reply.requestSent = false;
        --hop.redirectsLeft;
        if (!checksRedirects(request))
            return;
        // The same rule as NoLessSafeRedirectPolicy, then the request's own.
        const bool lessSafe = answered.scheme() == QLatin1String("https") && target.scheme() != QLatin1String("https");
        if (lessSafe && !request.allowRedirect) {
            insecureRedirect = true;
            giveUp(Reply::End::RedirectRefused);
            return;
        }
        if (request.allowRedirect && (lessSafe || !request.allowRedirect(target))) {
            reply.url = target;
            giveUp(Reply::End::RedirectRefused);
            return;
        }
        const QNetworkCookieJar *jar = manager.cookieJar();
        if (jar->cookiesForUrl(target) != jar->cookiesForUrl(answered)) {
            hop.next = target;
            networkReply->abort();
            return;
        }
        answered = target;
        emit networkReply->redirectAllowed();
    });
    QObject::connect(networkReply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        const std::optional<qint64> announced = announcedLength(*networkReply);
        if (request.maxBytes >= 0 && announced && *announced > request.maxBytes)
            giveUp(Reply::End::TooLarge);
    });
    const auto take = [&] {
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
    if (!networkReply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop also ends when the application quits; the GET is then given up.
    giveUp(Reply::End::Stopped);
    // A reply given up, or cancelled at its time-out, is closed: nothing is left to read.
    if (networkReply->isOpen() && reply.end == Reply::End::Finished)
        take();
    const QUrl refused = reply.url;
    describeFinished(*networkReply, reply);
    if (insecureRedirect)
        describeInsecureRedirect(reply);
    else if (reply.end == Reply::End::RedirectRefused)
        reply.url = refused;
    return reply;
}

} // namespace

HttpGet::Reply HttpGet::get(const Request &request)
{
    QNetworkAccessManager manager;
    if (request.proxy)
        manager.setProxy(*request.proxy);
    manager.setCookieJar(new RequestCookieJar(request.cookies, request.refuseCookies, &manager));
    Hop hop {request.url};
    for (;;) {
        Reply reply = getOnce(manager, request, hop);
        if (!hop.next || reply.end != Reply::End::Finished)
            return reply;
        hop.url = *hop.next;
        hop.next.reset();
    }
}
