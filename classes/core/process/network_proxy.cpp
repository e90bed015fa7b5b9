// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/network_proxy.h"

#include <QMutex>
#include <QRegularExpression>

namespace {

QMutex currentMutex;
std::optional<QString> currentAddress;

struct ProxyParts
{
    QString type; // as the settings window wrote it
    QString address;
    QString port;
};

std::optional<ProxyParts> partsOf(const SettingsRecord &settings)
{
    ProxyParts parts {settings.text(QStringLiteral("proxy_server_type"), QString()),
        settings.text(QStringLiteral("proxy_server_addr"), QString()),
        settings.text(QStringLiteral("proxy_server_port"), QString())};
    if (parts.type == QLatin1String("None") || parts.type.isEmpty() || parts.address.isEmpty() || parts.port.isEmpty())
        return std::nullopt;
    return parts;
}

bool isHttpType(const QString &type)
{
    return type.compare(QLatin1String("HTTPS"), Qt::CaseInsensitive) == 0
        || type.compare(QLatin1String("HTTP"), Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<QString> NetworkProxy::ytDlpAddress(const SettingsRecord &settings)
{
    const std::optional<ProxyParts> parts = partsOf(settings);
    if (!parts)
        return std::nullopt;
    const QString scheme = isHttpType(parts->type) ? QStringLiteral("http") : parts->type;
    return QStringLiteral("%1://%2:%3").arg(scheme, parts->address, parts->port);
}

QNetworkProxy NetworkProxy::qtProxy(const SettingsRecord &settings)
{
    const std::optional<ProxyParts> parts = partsOf(settings);
    if (!parts)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    const auto type = isHttpType(parts->type) ? QNetworkProxy::HttpProxy : QNetworkProxy::Socks5Proxy;
    return QNetworkProxy(type, parts->address, quint16(parts->port.toUInt()));
}

void NetworkProxy::apply(const SettingsRecord &settings)
{
    QNetworkProxy::setApplicationProxy(qtProxy(settings));
    QMutexLocker lock(&currentMutex);
    currentAddress = ytDlpAddress(settings);
}

std::optional<QString> NetworkProxy::current()
{
    QMutexLocker lock(&currentMutex);
    return currentAddress;
}

bool NetworkProxy::isConnectionFailure(const QString &message)
{
    static const QRegularExpression pattern(
        QStringLiteral("refused|reset by peer|timed out|tunnel connection failed|proxy|socks|unreachable|"
                       "name or service not known|temporary failure in name resolution|connection closed|"
                       "remote end closed|errno|HTTP Error 40[57]|HTTP Error 50[234]"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(message).hasMatch();
}

namespace {
const QString PROXY_FAILURE = QStringLiteral("Connection through the proxy ");
}

QString NetworkProxy::explainFailure(const QString &message, const QString &proxyAddress)
{
    if (proxyAddress.isEmpty() || !isConnectionFailure(message) || namesProxy(message))
        return message;
    return failedThrough(proxyAddress, message);
}

QString NetworkProxy::failedThrough(const QString &proxyAddress, const QString &message)
{
    return PROXY_FAILURE + QStringLiteral("%1 failed: %2").arg(proxyAddress, message);
}

bool NetworkProxy::namesProxy(const QString &message)
{
    return message.startsWith(PROXY_FAILURE);
}
