// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryFile>
#include <optional>

// A private copy of a cookie file for one yt-dlp run, written from the cookies CookieJar could
// read, through QSaveFile: a copy cut short (a full disk) is never handed over. yt-dlp rewrites
// the cookie file it is given when it exits, so it never gets the user's own file. The copy lies
// in a folder of the configuration directory that only the user can enter (cookieCopyDirectory),
// is readable by the user alone, and is removed with this object;
// copies of a process that died are removed at the next start (removeLeftovers).
class CookieCopy
{
public:
    explicit CookieCopy(const QString &source);

    // The copy's path; none when the source could not be copied.
    std::optional<QString> path() const;
    // Why the copy could not be written (a full disk, ...); none when it was, or when the source
    // could not be read.
    const std::optional<QString> &writeProblem() const { return m_writeProblem; }

    // Removes the copies (and the download metadata files, DownloadInfoFile) that processes no
    // longer running left behind (a crash, a kill). Those of a running Velmora stay. Returns how many were removed.
    static int removeLeftovers();

private:
    void reportWriteProblem(const QString &source, const QString &reason);
    // Whether the process that made a copy still runs.
    static bool processRuns(qint64 pid);
    static bool otherProcessRuns(qint64 pid);

    QTemporaryFile m_file;
    bool m_ok = false;
    std::optional<QString> m_writeProblem;
};
