// SPDX-License-Identifier: GPL-3.0-or-later
#include "cookie_copy.h"

#include "cookie_jar.h"
#include "diagnostics.h"

#include <QDir>

CookieCopy::CookieCopy(const QString &source)
    : m_file(QDir(QDir::tempPath()).filePath(QStringLiteral("velmora-cookies-XXXXXX.txt")))
{
    // yt-dlp gets only what Velmora itself writes from the cookies it could read: a line that
    // yt-dlp's stricter reader refused would make it quote that line, value and all, in an error.
    const qint64 now = CookieJar::currentTime();
    CookieJar jar(source);
    if (!jar.load(now) || !m_file.open()) {
        printDiagnostic(QStringLiteral("Could not copy the cookie file %1; downloading without it.").arg(source));
        return;
    }
    m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray contents = CookieJar::serialize(jar.cookies(), now);
    m_ok = m_file.write(contents) == contents.size() && m_file.flush();
    m_file.close();
}

std::optional<QString> CookieCopy::path() const
{
    return m_ok ? std::optional<QString>(m_file.fileName()) : std::nullopt;
}
