// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

// One HTTP GET that blocks the calling thread (a worker's) in a local event loop. Redirects are
// followed, but never from HTTPS to HTTP. The GET is given up when the thread is asked to stop
// (requestInterruption), when the answer grows beyond its limit, or when nothing arrives for the
// transfer time-out. What the answer means is left to the caller.
class HttpGet
{
public:
    using Progress = std::function<void(qint64 received, qint64 total)>;

    struct Request
    {
        QUrl url;
        int transferTimeoutMs = 30000; // bounds each wait for the network, not the whole transfer
        qint64 maxBytes = -1; // an answer that grows beyond this is given up (-1: no limit)
        // The proxy; none leaves the choice to Qt (the application proxy, but never for a local host).
        std::optional<QNetworkProxy> proxy;
        bool refuseCookies = false; // cookies set along the way are neither kept nor sent
        QList<QPair<QByteArray, QByteArray>> headers;
        Progress progress;
    };

    struct Reply
    {
        enum class End {
            Finished, // the reply finished by itself, with or without an error
            Stopped, // given up because the thread was asked to stop
            TooLarge, // given up beyond the request's maxBytes
        };
        End end = End::Finished;
        QByteArray body; // every byte received
        QUrl url; // the address answered last (after redirects)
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
