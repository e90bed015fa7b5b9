// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkCookie>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

// One HTTP GET that blocks the calling thread (a worker's) in a local event loop. Redirects are
// followed, but never from HTTPS to HTTP, nor to an address the request's check refuses. The GET
// is given up when the thread is asked to stop (requestInterruption), when the answer announces or
// grows beyond its limit, when its sink refuses a piece, or when nothing arrives for the transfer
// time-out. What the answer means is left to the caller.
class HttpGet
{
public:
    using Progress = std::function<void(qint64 received, qint64 total)>;
    // Takes the answer's bytes as they arrive; false gives the GET up.
    using Sink = std::function<bool(const QByteArray &piece)>;
    // Whether an address may be requested (a redirect's target).
    using AddressCheck = std::function<bool(const QUrl &url)>;

    struct Request
    {
        QUrl url;
        int transferTimeoutMs = 30000; // bounds each wait for the network, not the whole transfer
        qint64 maxBytes = -1; // an answer that grows beyond this is given up (-1: no limit)
        // The proxy; none leaves the choice to Qt (the application proxy, but never for a local host).
        std::optional<QNetworkProxy> proxy;
        bool refuseCookies = false; // cookies set along the way are neither kept nor sent
        // Sent to the hosts their domain covers: the jar picks them for each address asked for,
        // after a redirect too, so a cookie never follows a redirect to another site.
        QList<QNetworkCookie> cookies;
        QList<QPair<QByteArray, QByteArray>> headers;
        Progress progress;
        // When set, the answer goes here piece by piece instead of into Reply::body, and Qt holds
        // no more than a small buffer of it.
        Sink sink;
        // When set, a redirect is followed only to an address this accepts.
        AddressCheck allowRedirect;
    };

    struct Reply
    {
        enum class End {
            Finished, // the reply finished by itself, with or without an error
            Stopped, // given up because the thread was asked to stop
            TooLarge, // given up beyond the request's maxBytes (or announced beyond it)
            SinkFailed, // given up because the request's sink refused a piece
            RedirectRefused, // given up at a redirect to an address the request's check refused
        };
        End end = End::Finished;
        QByteArray body; // every byte received (none when the request has a sink)
        qint64 received = 0; // bytes received, also those handed to a sink
        QUrl url; // the address answered last (after redirects), or the redirect refused
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QString errorString;
        std::optional<int> statusCode; // none when no HTTP answer came
        QString reasonPhrase;
        bool requestSent = false; // the last request went out, so a failure came while awaiting the answer
        // Fewer bytes than announced without an error (a connection closed early); only told of
        // answers that were not content-encoded, whose announced length counts the bytes received.
        bool cutShort = false;
    };

    static Reply get(const Request &request);
};
