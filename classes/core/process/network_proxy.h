// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/settings_record.h"

#include <QCoreApplication>
#include <QList>
#include <QNetworkProxy>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

// A proxy address in its parts. The settings' address field may begin with "user:password@";
// user and password are kept as typed here and percent-encoded in url().
struct ProxyAddress
{
    QString scheme; // as the settings name it ("http", "SOCKS5", ...)
    QString user;
    QString password;
    QString host;
    QString port;

    // "scheme://[user[:password]@]host:port", credentials percent-encoded; none when it is not one.
    static std::optional<ProxyAddress> fromUrl(const QString &url);
    bool hasCredentials() const { return !user.isEmpty() || !password.isEmpty(); }
    // The address with its credentials, for the program that connects through it.
    QString url() const;
    // The address as messages show it: the password as "***".
    QString shown() const;
};

// The proxy of the settings, for every network access of the application: each yt-dlp run
// (--proxy), the channel page fetch and the login window's browser (Qt's application proxy, which
// Qt WebEngine follows). "None", an empty type, address or port: direct everywhere. Nothing falls
// back to a direct connection when the proxy fails.
//
// "HTTPS" is what users mean by an HTTPS proxy: an HTTP proxy that carries HTTPS with CONNECT, so
// yt-dlp gets http://address:port (https:// would make it speak TLS to the proxy).
//
// A proxy's password is never shown and never goes on a command line, where every local user can
// read it: messages name the proxy as shown(), and yt-dlp gets a proxy with credentials through
// its environment (forYtDlp).
class NetworkProxy
{
    Q_DECLARE_TR_FUNCTIONS(NetworkProxy)

public:
    // The proxy address for yt-dlp, credentials included, or none for a direct connection.
    static std::optional<QString> ytDlpAddress(const SettingsRecord &settings);

    // How a yt-dlp run is given a proxy address ("" for a direct connection).
    struct ChildProxy
    {
        QStringList arguments; // "--proxy <address>": an address without credentials, or ""
        // A proxy with credentials: http_proxy and https_proxy, which yt-dlp (through Python's
        // urllib, for HTTP and SOCKS proxies alike) and the ffmpeg it starts follow when no
        // --proxy is given.
        QList<QPair<QString, QString>> environment;
    };
    static ChildProxy forYtDlp(const QString &proxyAddress);
    // Variables of an environment that would change which proxy a child uses: every *_proxy
    // (no_proxy too), and REQUEST_METHOD, in whose presence urllib ignores http_proxy. The
    // settings alone choose the proxy, so children get none of them.
    static QStringList proxyVariables(const QStringList &environmentNames);

    // A proxy address as messages show it: without its password.
    static QString shown(const QString &proxyAddress);
    // The same proxy for Qt (NoProxy for a direct connection). Qt has no SOCKS4 client; a SOCKS4
    // choice is tried as SOCKS5 there, which the usual SOCKS servers speak as well.
    static QNetworkProxy qtProxy(const SettingsRecord &settings);

    // Makes the settings' proxy the one in force for the whole process: Qt's application proxy
    // and the address that yt-dlp runs get unless they name their own. Called at start-up and
    // whenever the settings are saved.
    static void apply(const SettingsRecord &settings);
    // The yt-dlp address in force (none: direct).
    static std::optional<QString> current();

    // Whether a failure message tells of a connection that could not be made or was cut.
    static bool isConnectionFailure(const QString &message);
    // A failure message that names the proxy, for connection failures through one.
    static QString explainFailure(const QString &message, const QString &proxyAddress);
    // "Connection through the proxy <address> failed: <message>", the address as shown().
    static QString failedThrough(const QString &proxyAddress, const QString &message);
    // Whether a message is one of explainFailure's: the proxy, not the address, failed.
    static bool namesProxy(const QString &message);

private:
    // failedThrough's sentence in the language in use, with its two placeholders.
    static QString proxyFailureSentence();
};
