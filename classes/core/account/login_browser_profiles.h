// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The web browsers whose cookies yt-dlp can read, and where each keeps its profiles: the same
// folders that yt-dlp searches, so a browser listed here is one yt-dlp finds.
class BrowserProfiles
{
public:
    struct Browser
    {
        QString label; // shown in the settings window and stored in the settings record
        QString token; // yt-dlp's name for it (--cookies-from-browser)
        QString folder; // its profile folder on this system
    };

    // Every supported browser, in the order the settings window lists them.
    static QList<Browser> all();
    // The labels of the browsers whose profile folder exists for the current user.
    static QStringList installed();
    // yt-dlp's name for a label; empty for a label no browser has.
    static QString tokenOf(const QString &label);
};
