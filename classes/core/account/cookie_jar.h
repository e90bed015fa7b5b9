// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/account/cookie_file.h"

#include <QHash>
#include <QList>
#include <QNetworkCookie>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

// A browser cookie ready for QWebEngineCookieStore::setCookie(cookie, origin).
struct BrowserCookie
{
    QNetworkCookie cookie;
    QUrl origin;
};

// The cookies of the login, bound to a cookie file in the Netscape format (CookieFile): at most
// one cookie for each domain, path and name. The file holds the account's session, so it is
// written with owner-only permissions and atomically (yt-dlp may read it at any time), and cookie
// values never appear in any message. The jar never holds a cookie that a rewrite would drop.
class CookieJar
{
public:
    explicit CookieJar(const QString &filePath);

    const QString &filePath() const { return m_filePath; }
    const QList<JarCookie> &cookies() const { return m_cookies; }

    // Adds cookie, replacing the one with the same domain, path and name. A cookie that the file
    // cannot hold is refused (false).
    bool put(const JarCookie &cookie);
    // Whether the jar holds exactly this cookie, value and attributes included.
    bool holds(const JarCookie &cookie) const;
    void clear();
    void removeExpired(qint64 now);
    // Removes the cookies for which drop is true; returns how many went.
    qsizetype removeIf(const std::function<bool(const JarCookie &)> &drop);

    // Adds the unexpired cookies of the file to those held; lines that do not follow the format
    // are skipped (one line says how many). Returns false, changing nothing, when the file does not
    // exist, is not a regular file, is larger than CookieFile::MAX_FILE_BYTES or cannot be read;
    // all but the first print one line.
    bool load(qint64 now);
    // Rewrites the file from the unexpired cookies held, in one step: on failure the file keeps
    // its previous contents, one line is printed, false is returned and, when error is given, the
    // reason is stored there.
    bool save(qint64 now, QString *error = nullptr) const;

    // Mapping between the browser's cookies and the jar's. A browser cookie whose name or value is
    // not valid UTF-8 gives none.
    static std::optional<JarCookie> fromNetworkCookie(const QNetworkCookie &cookie);
    static BrowserCookie toBrowserCookie(const JarCookie &cookie);

    static qint64 currentTime();

private:
    struct Identifier
    {
        QString domain;
        QString path;
        QString name;
        bool operator==(const Identifier &other) const = default;
    };
    friend size_t qHash(const Identifier &identifier, size_t seed)
    {
        return qHashMulti(seed, identifier.domain, identifier.path, identifier.name);
    }
    static Identifier identifierOf(const JarCookie &cookie) { return {cookie.domain, cookie.path, cookie.name}; }
    void rebuildIndex();

    QString m_filePath;
    QList<JarCookie> m_cookies;
    QHash<Identifier, qsizetype> m_index; // position in m_cookies of each identifier
};
