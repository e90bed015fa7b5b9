// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/network_proxy.h"

#include <QMutex>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Translates the proxy settings into the forms their users need: a URL for yt-dlp, a QNetworkProxy
// for Qt, and a masked text for messages. Settings pass through partsOf and addressOf into a
// ProxyAddress with raw credentials, which are percent-encoded only when a URL is built and
// decoded again by fromUrl. apply puts one settings record in force for Qt and stores the yt-dlp
// address in currentAddress, which current reads from any thread under currentMutex. The remaining
// functions recognise connection failures in message text and prefix them with the masked proxy.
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
    // One missing part is enough to mean a direct connection; no default port or type is filled
    // in.
    if (parts.type == QLatin1String("None") || parts.type.isEmpty() || parts.address.isEmpty() || parts.port.isEmpty())
        return std::nullopt;
    return parts;
}

bool isHttpType(const QString &type)
{
    return type.compare(QLatin1String("HTTPS"), Qt::CaseInsensitive) == 0
        || type.compare(QLatin1String("HTTP"), Qt::CaseInsensitive) == 0;
}

// The settings' proxy in its parts; "user:password@host" in the address field gives credentials
// (split at the last '@' and the first ':', so a password may hold either).
std::optional<ProxyAddress> addressOf(const SettingsRecord &settings)
{
    const std::optional<ProxyParts> parts = partsOf(settings);
    if (!parts)
        return std::nullopt;
    ProxyAddress address;
    address.scheme = isHttpType(parts->type) ? QStringLiteral("http") : parts->type;
    address.host = parts->address;
    address.port = parts->port;
    // For "bob:p@ss:1@host" the last '@' leaves "bob:p@ss:1" before it, which gives user "bob",
    // password "p@ss:1" and host "host".
    const qsizetype at = parts->address.lastIndexOf(QLatin1Char('@'));
    if (at >= 0) {
        const QString credentials = parts->address.left(at);
        address.host = parts->address.mid(at + 1);
        address.user = credentials.section(QLatin1Char(':'), 0, 0);
        address.password = credentials.section(QLatin1Char(':'), 1);
    }
    return address;
}

QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Joins the parts without encoding them, so callers pass a user and password that are already
// encoded or masked. A null password leaves out the colon as well.
QString withCredentials(const ProxyAddress &address, const QString &password)
{
    if (!address.hasCredentials())
        return QStringLiteral("%1://%2:%3").arg(address.scheme, address.host, address.port);
    const QString credentials = password.isNull() ? address.user : address.user + QLatin1Char(':') + password;
    // All parts go into one arg call on purpose: with chained calls, an encoded colon "%3A" in the
    // credentials would be taken for the place marker %3.
    return QStringLiteral("%1://%2@%3:%4").arg(address.scheme, credentials, address.host, address.port);
}

} // namespace

std::optional<ProxyAddress> ProxyAddress::fromUrl(const QString &url)
{
    const qsizetype schemeEnd = url.indexOf(QLatin1String("://"));
    if (schemeEnd <= 0)
        return std::nullopt;
    ProxyAddress address;
    address.scheme = url.left(schemeEnd);
    QString rest = url.mid(schemeEnd + 3);
    if (rest.endsWith(QLatin1Char('/')))
        rest.chop(1);
    const qsizetype at = rest.lastIndexOf(QLatin1Char('@'));
    if (at >= 0) {
        const QString credentials = rest.left(at);
        address.user = QUrl::fromPercentEncoding(credentials.section(QLatin1Char(':'), 0, 0).toLatin1());
        address.password = QUrl::fromPercentEncoding(credentials.section(QLatin1Char(':'), 1).toLatin1());
        // The credentials are cut off before the port is looked for; otherwise "user:pw@host",
        // which has no port, would be split at the password's colon.
        rest = rest.mid(at + 1);
    }
    // The last colon starts the port, so a bracketed IPv6 host stays whole: "[::1]:8080" gives
    // "[::1]" and "8080".
    const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    address.host = rest.left(colon);
    address.port = rest.mid(colon + 1);
    return address;
}

QString ProxyAddress::url() const
{
    if (!hasCredentials())
        return withCredentials(*this, QString());
    ProxyAddress plain = *this;
    // Encoding keeps separators inside credentials apart from the URL's own: the password "p@ss:1"
    // becomes "p%40ss%3A1", which fromUrl turns back.
    plain.user = encoded(user);
    return withCredentials(plain, password.isEmpty() ? QString() : encoded(password));
}

QString ProxyAddress::shown() const
{
    // The copy still holds the real password, but withCredentials writes only the one passed to
    // it, here the mask.
    ProxyAddress plain = *this;
    plain.user = encoded(user);
    return withCredentials(plain, password.isEmpty() ? QString() : QStringLiteral("***"));
}

std::optional<QString> NetworkProxy::ytDlpAddress(const SettingsRecord &settings)
{
    const std::optional<ProxyAddress> address = addressOf(settings);
    return address ? std::optional<QString>(address->url()) : std::nullopt;
}

QNetworkProxy NetworkProxy::qtProxy(const SettingsRecord &settings)
{
    const std::optional<ProxyAddress> address = addressOf(settings);
    // NoProxy is explicit: a default-constructed QNetworkProxy would mean the application proxy
    // instead of a direct connection.
    if (!address)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    const auto type = isHttpType(address->scheme) ? QNetworkProxy::HttpProxy : QNetworkProxy::Socks5Proxy;
    return QNetworkProxy(type, address->host, quint16(address->port.toUInt()), address->user, address->password);
}

NetworkProxy::ChildProxy NetworkProxy::forYtDlp(const QString &proxyAddress)
{
    const std::optional<ProxyAddress> address = ProxyAddress::fromUrl(proxyAddress);
    // The empty address does not parse and so takes this branch, where "--proxy" with an empty
    // value tells yt-dlp to connect directly.
    if (!address || !address->hasCredentials())
        return {{QStringLiteral("--proxy"), proxyAddress}, {}};
    const QString url = address->url();
    return {{}, {{QStringLiteral("http_proxy"), url}, {QStringLiteral("https_proxy"), url}}};
}

QStringList NetworkProxy::proxyVariables(const QStringList &environmentNames)
{
    QStringList names;
    for (const QString &name : environmentNames) {
        // Case is ignored because both http_proxy and HTTP_PROXY are in use; names are returned as
        // spelled in the environment.
        if (name.endsWith(QLatin1String("_proxy"), Qt::CaseInsensitive)
            || name.compare(QLatin1String("REQUEST_METHOD"), Qt::CaseInsensitive) == 0)
            names << name;
    }
    return names;
}

QString NetworkProxy::shown(const QString &proxyAddress)
{
    const std::optional<ProxyAddress> address = ProxyAddress::fromUrl(proxyAddress);
    if (address)
        return address->shown();
    // Not an address of ours: whatever comes before an '@' may be a secret.
    const qsizetype at = proxyAddress.lastIndexOf(QLatin1Char('@'));
    return at < 0 ? proxyAddress : QStringLiteral("***@") + proxyAddress.mid(at + 1);
}

void NetworkProxy::apply(const SettingsRecord &settings)
{
    QNetworkProxy::setApplicationProxy(qtProxy(settings));
    // The lock covers only the yt-dlp address. Qt's proxy is already switched by then, so the two
    // do not change as one step.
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
    // The pattern may match anywhere in the message: "HTTP Error 503" counts as a connection
    // failure, "HTTP Error 404: Not Found" does not.
    static const QRegularExpression pattern(
        QStringLiteral("refused|reset by peer|timed out|tunnel connection failed|proxy|socks|unreachable|"
                       "name or service not known|temporary failure in name resolution|connection closed|"
                       "remote end closed|errno|HTTP Error 40[57]|HTTP Error 50[234]"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(message).hasMatch();
}

QString NetworkProxy::explainFailure(const QString &message, const QString &proxyAddress)
{
    // The namesProxy test keeps a message from being wrapped twice, since the prefix itself
    // contains "proxy" and would match the failure pattern.
    if (proxyAddress.isEmpty() || !isConnectionFailure(message) || namesProxy(message))
        return message;
    return failedThrough(proxyAddress, message);
}

QString NetworkProxy::failedThrough(const QString &proxyAddress, const QString &message)
{
    return proxyFailureSentence().arg(shown(proxyAddress), message);
}

QString NetworkProxy::proxyFailureSentence()
{
    //: %1 is the proxy's address, %2 the error it gave
    return tr("Connection through the proxy %1 failed: %2");
}

bool NetworkProxy::namesProxy(const QString &message)
{
    // Matched against the sentence in the language in use, wherever its translation puts the
    // proxy and the error, so that a translation changes nothing of what is recognised.
    static const QRegularExpression placeholder(QStringLiteral("%[12]"));
    const QString sentence = proxyFailureSentence();
    QString pattern;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = placeholder.globalMatch(sentence); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        pattern
            += QRegularExpression::escape(sentence.mid(from, match.capturedStart() - from)) + QStringLiteral("(.*)");
        from = match.capturedEnd();
    }
    pattern += QRegularExpression::escape(sentence.mid(from));
    return QRegularExpression(
        QRegularExpression::anchoredPattern(pattern), QRegularExpression::DotMatchesEverythingOption)
        .match(message)
        .hasMatch();
}
