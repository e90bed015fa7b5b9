// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/account/cookie_jar.h"
#include "core/process/diagnostics.h"
#include "core/process/regular_file.h"
#include "core/process/whole_file_save.h"

#include <QDateTime>

// Keeps cookies in a list, with a hash from domain, path and name to list position, and moves them
// between that list, a cookie file and the browser's cookie type. New and loaded cookies both
// enter through put, which keeps list and hash in step; whatever shifts positions must rebuild the
// hash. Construction only stores the path, so the jar stays empty until load or put is called, and
// changes reach the disk only through save. The two conversions are static and touch no jar.
CookieJar::CookieJar(const QString &filePath)
    : m_filePath(filePath)
{ }

bool CookieJar::put(const JarCookie &cookie)
{
    if (!CookieFile::representable(cookie))
        return false;
    const Identifier identifier = identifierOf(cookie);
    const auto found = m_index.constFind(identifier);
    if (found != m_index.cend()) {
        // Overwriting in place keeps every position, so the index needs no change.
        m_cookies[*found] = cookie;
    } else {
        // The size before the append is the new cookie's position: with three cookies held, the
        // index gets 3 and the append then fills slot 3. Appending first would make the entry
        // point one past the end.
        m_index.insert(identifier, m_cookies.size());
        m_cookies.append(cookie);
    }
    return true;
}

bool CookieJar::holds(const JarCookie &cookie) const
{
    const auto found = m_index.constFind(identifierOf(cookie));
    return found != m_index.cend() && m_cookies.at(*found) == cookie;
}

void CookieJar::clear()
{
    // Both go together: an index entry left behind would make put and holds use a position that no
    // longer exists.
    m_cookies.clear();
    m_index.clear();
}

void CookieJar::removeExpired(qint64 now)
{
    removeIf([now](const JarCookie &cookie) { return cookie.isExpired(now); });
}

qsizetype CookieJar::removeIf(const std::function<bool(const JarCookie &)> &drop)
{
    const qsizetype removed = m_cookies.removeIf(drop);
    // Removal closes the gaps, so later positions shift: dropping slot 0 of three moves slots 1
    // and 2 to 0 and 1. When nothing went, the index still fits.
    if (removed > 0)
        rebuildIndex();
    return removed;
}

void CookieJar::rebuildIndex()
{
    m_index.clear();
    for (qsizetype i = 0; i < m_cookies.size(); ++i)
        m_index.insert(identifierOf(m_cookies.at(i)), i);
}

bool CookieJar::load(qint64 now)
{
    const RegularFileRead file = readRegularFile(m_filePath, CookieFile::MAX_FILE_BYTES);
    switch (file.status) {
    case RegularFileRead::Status::Read:
        break;
    case RegularFileRead::Status::Missing:
        return false;
    case RegularFileRead::Status::NotRegular:
        printDiagnostic(QStringLiteral("Ignored the cookie file %1: it is not a regular file.").arg(m_filePath));
        return false;
    case RegularFileRead::Status::TooLarge:
        printDiagnostic(QStringLiteral("Ignored the cookie file %1: it is larger than %2 MB.")
                            .arg(m_filePath)
                            .arg(CookieFile::MAX_FILE_BYTES / (1024 * 1024)));
        return false;
    case RegularFileRead::Status::Unreadable:
        printDiagnostic(QStringLiteral("Could not read the cookie file %1: %2").arg(m_filePath, file.reason));
        return false;
    }
    const CookieFileContents contents = CookieFile::parse(file.contents, now);
    // The jar is not cleared first, so a cookie from the file replaces a held one with the same
    // identifier, and the later of two such lines wins.
    for (const JarCookie &cookie : contents.cookies)
        put(cookie);
    // Skipped lines don't make the load fail; the cookies that could be parsed are already in the
    // jar.
    if (contents.skippedLines > 0)
        printDiagnostic(CookieFile::skippedLinesMessage(m_filePath, contents));
    return true;
}

bool CookieJar::save(qint64 now, QString *error) const
{
    // Owner-only from the first byte on.
    const std::optional<QString> reason = saveWholeFile(
        m_filePath, CookieFile::serialize(m_cookies, now), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A reason is present only on failure; on success the caller's error string is left untouched.
    if (reason) {
        printDiagnostic(QStringLiteral("Could not write the cookie file %1: %2").arg(m_filePath, *reason));
        if (error)
            *error = *reason;
    }
    return !reason;
}

std::optional<JarCookie> CookieJar::fromNetworkCookie(const QNetworkCookie &browserCookie)
{
    const std::optional<QString> name = CookieFile::decodedText(browserCookie.name());
    const std::optional<QString> value = CookieFile::decodedText(browserCookie.value());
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
    // A session cookie has no expiration date, so its expiry stays unset instead of becoming a
    // number.
    if (browserCookie.expirationDate().isValid())
        cookie.expiry = browserCookie.expirationDate().toSecsSinceEpoch();
    // What the file cannot hold would be lost at the next start, so it does not count now either.
    if (!CookieFile::representable(cookie)) {
        printDiagnostic(
            QStringLiteral("Skipped a cookie of %1: the cookie file cannot hold it.").arg(browserCookie.domain()));
        return std::nullopt;
    }
    return cookie;
}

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
    // With a domain cookie the origin stays empty, as the domain attribute already says where it
    // belongs.
    if (jarCookie.includeSubdomains()) {
        cookie.setDomain(jarCookie.domain);
    } else {
        // A Domain attribute would turn a host-only cookie into a domain cookie (and the browser
        // refuses one for "__Host-" cookies), so a host-only cookie is given through its origin.
        QUrl origin;
        // Browsers refuse a secure cookie set from a plain http origin, so the scheme follows the
        // flag.
        origin.setScheme(jarCookie.secure ? QStringLiteral("https") : QStringLiteral("http"));
        origin.setHost(jarCookie.domain);
        // A URL with a host is invalid if its path lacks the leading slash, so an empty or
        // relative path becomes the root.
        origin.setPath(jarCookie.path.startsWith(QLatin1Char('/')) ? jarCookie.path : QStringLiteral("/"));
        result.origin = origin;
    }
    return result;
}

// Whole seconds since the epoch, the same unit that fromNetworkCookie stores in expiry, so the two
// can be compared directly.
qint64 CookieJar::currentTime()
{
    return QDateTime::currentSecsSinceEpoch();
}
