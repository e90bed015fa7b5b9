// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Which yt-dlp program runs.
struct EngineProgram
{
    QString path; // "yt-dlp" (left to the system to find) when there is none
    bool found = false;
    bool ownCopy = false; // the application's own copy in its data folder
};

// The one place that decides which yt-dlp every run uses: a yt-dlp beside the executable, then
// the application's own copy in its data folder, then the one on PATH.
class EngineLocator
{
public:
    // The folder of the application's own programs (yt-dlp, deno): <app data>/bin.
    static QString dataDirectory();
    // "yt-dlp" ("yt-dlp.exe" on Windows).
    static QString programFileName();
    // The application's own copy: dataDirectory()/yt-dlp.
    static QString ownCopyPath();

    // The rule, for given folders.
    static EngineProgram locate(const QString &besideDirectory, const QString &dataDirectory);
    // The program in use: the override when set, else the rule for this executable and data folder.
    static EngineProgram current();

    // A program that replaces the rule (tests); an empty path removes it.
    static void setOverride(const QString &path);
};
