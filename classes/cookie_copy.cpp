// SPDX-License-Identifier: GPL-3.0-or-later
#include "cookie_copy.h"

#include "diagnostics.h"

#include <QDir>
#include <QFile>

CookieCopy::CookieCopy(const QString &source)
    : m_file(QDir(QDir::tempPath()).filePath(QStringLiteral("velmora-cookies-XXXXXX.txt")))
{
    QFile original(source);
    if (!original.open(QIODevice::ReadOnly) || !m_file.open()) {
        printDiagnostic(QStringLiteral("Could not copy the cookie file %1; downloading without it.").arg(source));
        return;
    }
    m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray contents = original.readAll();
    // yt-dlp refuses a cookie file whose first line is not the format's header.
    if (!contents.startsWith("# Netscape HTTP Cookie File") && !contents.startsWith("# HTTP Cookie File"))
        contents.prepend("# Netscape HTTP Cookie File\n");
    m_ok = m_file.write(contents) == contents.size() && m_file.flush();
    m_file.close();
}

std::optional<QString> CookieCopy::path() const
{
    return m_ok ? std::optional<QString>(m_file.fileName()) : std::nullopt;
}
