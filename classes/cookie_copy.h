// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryFile>
#include <optional>

// A private copy of a cookie file for one yt-dlp run, written by CookieJar from the cookies it
// could read. yt-dlp rewrites the cookie file it is given when it exits, so it never gets the
// user's own file. Readable by the user alone; removed with this object.
class CookieCopy
{
public:
    explicit CookieCopy(const QString &source);

    // The copy's path; none when the source could not be copied.
    std::optional<QString> path() const;

private:
    QTemporaryFile m_file;
    bool m_ok = false;
};
