// SPDX-License-Identifier: GPL-3.0-or-later
#include "cookie_jar.h"
#include "diagnostics.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// Reads and writes cookie files in the tab-separated Netscape format and converts cookies to and
// from the browser's form. load passes each line through parseLine and merges the results with
// put; save writes what serialize makes of the held cookies. Expired cookies are dropped both on
// reading and on writing, against a time the caller passes in. Lines or cookies that do not fit
// the format are skipped one by one, so a bad one does not spoil the rest.
const QByteArray HEADER = QByteArrayLiteral("# Netscape HTTP Cookie File\n");
const QByteArray HTTP_ONLY_PREFIX = QByteArrayLiteral("#HttpOnly_");

std::optional<QString> strictUtf8(const QByteArray &bytes)
{
    // Stateless makes a character cut off at the end of the bytes count as an error instead of
    // being held back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works only when its result is converted to QString, so the type must be spelled
    // out: with auto, hasError would be asked before anything was decoded.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<bool> parseFlag(const QString &field)
{
    if (field.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
        return true;
    if (field.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// Empty, or "0" as curl and yt-dlp write it, is a session cookie.
bool parseExpiry(const QString &field, std::optional<qint64> &expiry)
{
    expiry.reset();
    if (field.isEmpty())
        return true;
    // Lets through ASCII digits only, which shuts out signs, fractions such as "1.5" and the
    // digits of other scripts that isDigit accepts. A number too large for 64 bits fails in
    // toLongLong below.
    for (const QChar c : field) {
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    }
    bool ok = false;
    const qint64 seconds = field.toLongLong(&ok);
    if (!ok)
        return false;
    if (seconds != 0)
        expiry = seconds;
    return true;
}

// Whether text fits in one field of a line: a tab or line break would shift or split the line.
bool fitsInField(const QString &text)
{
    return !text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
}

// A domain starting with '#' would be read back as a comment, and one that is empty is refused by
// parseLine, so neither is written.
bool writable(const JarCookie &cookie)
{
    return !cookie.domain.isEmpty() && !cookie.domain.startsWith(QLatin1Char('#')) && fitsInField(cookie.domain)
        && fitsInField(cookie.path) && fitsInField(cookie.name) && fitsInField(cookie.value);
}

QByteArray flag(bool value)
{
    return value ? QByteArrayLiteral("TRUE") : QByteArrayLiteral("FALSE");
}

} // namespace

CookieJar::CookieJar(const QString &filePath)
    : m_filePath(filePath)
{ }

void CookieJar::put(const JarCookie &cookie)
{
    // A cookie with the same identifier is replaced in place, which keeps its position and leaves
    // one cookie per identifier. When a file names a cookie twice, the later usable line wins.
    for (JarCookie &held : m_cookies) {
        if (held.sameIdentifier(cookie)) {
            held = cookie;
            return;
        }
    }
    m_cookies.append(cookie);
}

bool CookieJar::holds(const JarCookie &cookie) const
{
    // Compares with JarCookie's ==, not with sameIdentifier as put does.
    return m_cookies.contains(cookie);
}

void CookieJar::removeExpired(qint64 now)
{
    m_cookies.removeIf([now](const JarCookie &cookie) { return cookie.isExpired(now); });
}

// Adds to the cookies already held instead of clearing them. True means the file was read, even if
// no line held a usable cookie; a missing file gives false without a diagnostic.
bool CookieJar::load(qint64 now)
{
    QFile file(m_filePath);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly)) {
        printDiagnostic(QStringLiteral("Could not read the cookie file %1: %2").arg(m_filePath, file.errorString()));
        return false;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // parseLine checks this as well, but only here is the line number known. The message gives
        // that number and not the text, which could hold a cookie's value.
        if (!strictUtf8(lines[i])) {
            printDiagnostic(
                QStringLiteral("Skipped line %1 of the cookie file %2: not valid UTF-8.").arg(i + 1).arg(m_filePath));
            continue;
        }
        if (const std::optional<JarCookie> cookie = parseLine(lines[i], now))
            put(*cookie);
    }
    return true;
}

bool CookieJar::save(qint64 now) const
{
    // QSaveFile writes to a temporary file and replaces the real one only in commit, so a failure
    // at an earlier step leaves the old cookie file untouched.
    QSaveFile file(m_filePath);
    // Owner-only from the first byte on: the temporary file gets these permissions before any
    // cookie is written, and keeps them through the rename.
    const bool written = file.open(QIODevice::WriteOnly)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && file.write(serialize(m_cookies, now)) >= 0 && file.commit();
    if (!written)
        printDiagnostic(QStringLiteral("Could not write the cookie file %1: %2").arg(m_filePath, file.errorString()));
    return written;
}

QByteArray CookieJar::serialize(const QList<JarCookie> &cookies, qint64 now)
{
    QByteArray out = HEADER;
    for (const JarCookie &cookie : cookies) {
        if (cookie.isExpired(now) || !writable(cookie))
            continue;
        // A session cookie gets an empty field, which parseExpiry reads back as no expiry.
        const QByteArray expiry = cookie.expiry ? QByteArray::number(*cookie.expiry) : QByteArray();
        const QList<QByteArray> fields {cookie.domain.toUtf8(), flag(cookie.includeSubdomains()), cookie.path.toUtf8(),
            flag(cookie.secure), expiry, cookie.name.toUtf8(), cookie.value.toUtf8()};
        out += fields.join('\t');
        out += '\n';
    }
    return out;
}

std::optional<JarCookie> CookieJar::parseLine(const QByteArray &rawLine, qint64 now)
{
    QByteArray line = rawLine;
    // Only line ends are cut, not tabs: a cookie with an empty value ends in a tab, and trimming
    // that would leave six fields instead of seven.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // Must come before the test for '#', or cookies marked this way would be dropped as comments.
    if (line.startsWith(HTTP_ONLY_PREFIX))
        line.remove(0, HTTP_ONLY_PREFIX.size());
    else if (line.startsWith('#') || line.trimmed().isEmpty())
        return std::nullopt;

    const std::optional<QString> text = strictUtf8(line);
    if (!text)
        return std::nullopt;
    const QStringList fields = text->split(QLatin1Char('\t'));
    if (fields.size() != 7)
        return std::nullopt;

    JarCookie cookie;
    cookie.domain = fields[0];
    cookie.path = fields[2];
    cookie.name = fields[5];
    cookie.value = fields[6];
    // The subdomain flag has to be TRUE or FALSE for the line to count, but it is not stored;
    // serialize takes it from includeSubdomains() instead.
    const std::optional<bool> subdomains = parseFlag(fields[1]);
    const std::optional<bool> secure = parseFlag(fields[3]);
    if (cookie.domain.isEmpty() || cookie.domain.contains(QLatin1Char(' ')) || !subdomains || !secure
        || !parseExpiry(fields[4], cookie.expiry))
        return std::nullopt;
    cookie.secure = *secure;
    if (cookie.isExpired(now))
        return std::nullopt;
    return cookie;
}

std::optional<JarCookie> CookieJar::fromNetworkCookie(const QNetworkCookie &browserCookie)
{
    const std::optional<QString> name = strictUtf8(browserCookie.name());
    const std::optional<QString> value = strictUtf8(browserCookie.value());
    if (!name || !value) {
        printDiagnostic(QStringLiteral("Skipped a cookie of %1: its name or value is not valid UTF-8.")
                            .arg(browserCookie.domain()));
        return std::nullopt;
    }
    JarCookie cookie;
    cookie.name = *name;
    cookie.value = *value;
    cookie.domain = browserCookie.domain();
    cookie.path = browserCookie.path();
    cookie.secure = browserCookie.isSecure();
    // Without a valid date the expiry stays unset, which makes it a session cookie. A date already
    // past is kept here and left for removeExpired or serialize to drop.
    if (browserCookie.expirationDate().isValid())
        cookie.expiry = browserCookie.expirationDate().toSecsSinceEpoch();
    return cookie;
}

// A cookie for subdomains carries its domain itself and leaves origin empty; a host-only one has
// origin set and no domain, so the caller must pass both parts on.
BrowserCookie CookieJar::toBrowserCookie(const JarCookie &jarCookie)
{
    BrowserCookie result;
    QNetworkCookie &cookie = result.cookie;
    cookie.setName(jarCookie.name.toUtf8());
    cookie.setValue(jarCookie.value.toUtf8());
    cookie.setPath(jarCookie.path);
    cookie.setSecure(jarCookie.secure);
    if (jarCookie.expiry)
        cookie.setExpirationDate(QDateTime::fromSecsSinceEpoch(*jarCookie.expiry, Qt::UTC));
    if (jarCookie.includeSubdomains()) {
        cookie.setDomain(jarCookie.domain);
    } else {
        // A Domain attribute would turn a host-only cookie into a domain cookie (and the browser
        // refuses one for "__Host-" cookies), so a host-only cookie is given through its origin.
        QUrl origin;
        // A secure cookie needs an https origin, since browsers refuse to set one from plain http.
        origin.setScheme(jarCookie.secure ? QStringLiteral("https") : QStringLiteral("http"));
        origin.setHost(jarCookie.domain);
        // A stored path without a leading slash is no valid URL path beside a host, so the root
        // stands in for it; the cookie itself keeps the stored path.
        origin.setPath(jarCookie.path.startsWith(QLatin1Char('/')) ? jarCookie.path : QStringLiteral("/"));
        result.origin = origin;
    }
    return result;
}

qint64 CookieJar::currentTime()
{
    return QDateTime::currentSecsSinceEpoch();
}
