// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/account/cookie_copy.h"

#include "core/account/cookie_jar.h"
#include "core/process/app_paths.h"
#include "core/process/diagnostics.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// "cookies-<pid>-XXXXXX.txt": the process that made a copy is in its name.
QString copyTemplate()
{
    return QDir(cookieCopyDirectory())
        .filePath(QStringLiteral("cookies-%1-XXXXXX.txt").arg(QCoreApplication::applicationPid()));
}

} // namespace

bool CookieCopy::processRuns(qint64 pid)
{
    if (pid == QCoreApplication::applicationPid())
        return true;
    return otherProcessRuns(pid);
}

CookieCopy::CookieCopy(const QString &source)
    : m_file(copyTemplate())
{
    // yt-dlp gets only what Velmora itself writes from the cookies it could read: a line that
    // yt-dlp's stricter reader refused would make it quote that line, value and all, in an error.
    const qint64 now = CookieJar::currentTime();
    CookieJar jar(source);
    if (!jar.load(now)) {
        printDiagnostic(QStringLiteral("Could not copy the cookie file %1; downloading without it.").arg(source));
        return;
    }
    // Owner-only, removed with this object; a copy cut short (a full disk: flush() fails) is never
    // handed to yt-dlp.
    if (!m_file.open()) {
        reportWriteProblem(source, m_file.errorString());
        return;
    }
    m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray contents = CookieFile::serialize(jar.cookies(), now);
    m_ok = m_file.write(contents) == contents.size() && m_file.flush();
    if (!m_ok)
        reportWriteProblem(source, m_file.errorString());
    m_file.close();
}

void CookieCopy::reportWriteProblem(const QString &source, const QString &reason)
{
    m_writeProblem = reason;
    printDiagnostic(
        QStringLiteral("Could not copy the cookie file %1 to %2: %3").arg(source, cookieCopyDirectory(), reason));
}

std::optional<QString> CookieCopy::path() const
{
    return m_ok ? std::optional<QString>(m_file.fileName()) : std::nullopt;
}

int CookieCopy::removeLeftovers()
{
    static const QRegularExpression copyName(QStringLiteral("\\A(?:cookies|info)-([0-9]+)-"));
    const QDir folder(cookieCopyDirectory());
    int removed = 0;
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch match = copyName.match(entry);
        if (match.hasMatch() && processRuns(match.captured(1).toLongLong()))
            continue;
        if (QFile::remove(folder.filePath(entry)))
            ++removed;
    }
    if (removed > 0)
        printDiagnostic(QStringLiteral("Removed %1 cookie copies left by an earlier run").arg(removed));
    return removed;
}
