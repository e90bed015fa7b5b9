// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkCookie>
#include <QString>
#include <QUrl>
#include <optional>

// One cookie as the Netscape cookie file holds it.
struct JarCookie
{
    QString domain; // a leading dot marks a domain cookie, otherwise the cookie is host-only
    QString path;
    bool secure = false;
    std::optional<qint64> expiry; // seconds since the epoch; none for a session cookie
    QString name;
    QString value;

    bool includeSubdomains() const { return domain.startsWith(QLatin1Char('.')); }
    bool sameIdentifier(const JarCookie &other) const
    {
        return domain == other.domain && path == other.path && name == other.name;
    }
    bool isExpired(qint64 now) const { return expiry.has_value() && *expiry <= now; }
    bool operator==(const JarCookie &other) const = default;
};

// A browser cookie ready for QWebEngineCookieStore::setCookie(cookie, origin).
struct BrowserCookie
{
    QNetworkCookie cookie;
    QUrl origin;
};

// The cookies of the login, bound to a cookie file in the Netscape format: at most one cookie for
// each domain, path and name. The file holds the account's session, so it is written with
// owner-only permissions and atomically (yt-dlp may read it at any time), and cookie values never
// appear in any message.
class CookieJar
{
public:
    explicit CookieJar(const QString &filePath);

    const QString &filePath() const { return m_filePath; }
    const QList<JarCookie> &cookies() const { return m_cookies; }

    // Adds cookie, replacing the one with the same domain, path and name.
    void put(const JarCookie &cookie);
    // Whether the jar holds exactly this cookie, value and attributes included.
    bool holds(const JarCookie &cookie) const;
    void clear() { m_cookies.clear(); }
    void removeExpired(qint64 now);

    // Adds the unexpired cookies of the file to those held; lines that do not follow the format
    // are skipped. Returns false when the file does not exist or cannot be read.
    bool load(qint64 now);
    // Rewrites the file from the unexpired cookies held. On failure prints one line and returns false.
    bool save(qint64 now) const;

    // The file's form of the cookies (header line first); expired ones and those that cannot be
    // written as one line of seven fields are left out.
    static QByteArray serialize(const QList<JarCookie> &cookies, qint64 now);
    // The cookie on one line of the file; none for comments, blank, malformed or expired lines.
    static std::optional<JarCookie> parseLine(const QByteArray &line, qint64 now);

    // Mapping between the browser's cookies and the jar's. A browser cookie whose name or value is
    // not valid UTF-8 gives none.
    static std::optional<JarCookie> fromNetworkCookie(const QNetworkCookie &cookie);
    static BrowserCookie toBrowserCookie(const JarCookie &cookie);

    static qint64 currentTime();

private:
    QString m_filePath;
    QList<JarCookie> m_cookies;
};
