// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QString>

// How a download job ended: handed over exactly once, at the job's end (DownloadThread::jobFinished).
struct DownloadResult
{
    enum class Outcome { Completed, Failed, Stopped };

    static DownloadResult completedWith(int index, const QString &file, const QString &note)
    {
        return {Outcome::Completed, index, file, note, QString(), QString()};
    }
    static DownloadResult failedWith(int index, const QString &error, const QString &message)
    {
        return {Outcome::Failed, index, QString(), QString(), error, message};
    }
    static DownloadResult stoppedAt(int index)
    {
        return {Outcome::Stopped, index, QString(), QString(), QString(), QString()};
    }

    bool completed() const { return outcome == Outcome::Completed; }
    bool failed() const { return outcome == Outcome::Failed; }
    bool stopped() const { return outcome == Outcome::Stopped; }

    // Stopped: the job was asked to stop (a cancel, the window closing); nothing to report.
    Outcome outcome = Outcome::Stopped;
    // The row the job was started for.
    int index = 0;
    // Completed: the path of the finished file as yt-dlp reported it, and sentences for the row's
    // tool tip about what it lacks of what was asked for: another container than the one chosen
    // (the service offered none that could be made into it), subtitles, a cover picture, chapters
    // or sponsor segments that could not be had.
    QString file;
    QString note;
    // Failed: the kind the row shows ("Download error", "Network error", "Unexpected error") and
    // yt-dlp's message (the cell's tool tip, and what the advice after a failure is chosen by).
    QString error;
    QString message;
};

Q_DECLARE_METATYPE(DownloadResult)
