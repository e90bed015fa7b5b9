// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/settings_record.h"

#include <QNetworkProxy>
#include <QString>
#include <optional>

// The proxy of the settings, for every network access of the application: each yt-dlp run
// (--proxy), the channel page fetch and the login window's browser (Qt's application proxy, which
// Qt WebEngine follows). "None", an empty type, address or port: direct everywhere. Nothing falls
// back to a direct connection when the proxy fails.
//
// "HTTPS" is what users mean by an HTTPS proxy: an HTTP proxy that carries HTTPS with CONNECT, so
// yt-dlp gets http://address:port (https:// would make it speak TLS to the proxy).
class NetworkProxy
{
public:
    // The proxy address for yt-dlp's --proxy, or none for a direct connection.
    static std::optional<QString> ytDlpAddress(const SettingsRecord &settings);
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
    // "Connection through the proxy <address> failed: <message>".
    static QString failedThrough(const QString &proxyAddress, const QString &message);
    // Whether a message is one of explainFailure's: the proxy, not the address, failed.
    static bool namesProxy(const QString &message);
};
