// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QNetworkCookie>
#include <QString>

// One HTTP GET of a page (HttpGet), blocking the calling thread (a list job's) in a local event
// loop; a thread asked to stop (requestInterruption) gives the fetch up. Redirects are followed;
// the application proxy (the user's, see NetworkProxy) carries it; the only cookies sent are the
// caller's, each to the hosts of its domain, and none set along the way is kept; the time-out
// bounds each wait for the network, not the whole transfer.
class PageFetcher
{
    Q_DECLARE_TR_FUNCTIONS(PageFetcher)

public:
    struct Result
    {
        enum class Outcome {
            Ok,
            HttpFailure, // the server answered with an error status
            AddressFailure, // the host was out of reach or the request did not go out
            MalformedAddress, // the address itself is not one that can be fetched
            ReadFailure, // the answer broke off or stalled after the request went out
        };
        Outcome outcome = Outcome::Ok;
        QByteArray body;
        int statusCode = 0;
        QString reason; // the status text, or the network error's description
        bool proxyFailure = false; // the proxy refused or could not be reached (reason names it)
    };

    static constexpr int DEFAULT_TIMEOUT_MS = 10000;

    static Result get(
        const QString &url, int timeoutMs = DEFAULT_TIMEOUT_MS, const QList<QNetworkCookie> &cookies = {});
    // A cookie for every host of domain: the domain itself and its subdomains, or, for a numeric
    // address, that address alone.
    static QNetworkCookie domainCookie(const QByteArray &name, const QByteArray &value, const QString &domain);
};
