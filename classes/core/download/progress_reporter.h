// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/download/download_output_line.h"
#include "core/download/download_progress.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <optional>

// The whole video's progress over every attempt of a download job, from its yt-dlp's lines, passed
// on a few times a second (stage changes and the end always).
class ProgressReporter
{
public:
    // One report: the formatted percentage ("45.3%"), the tool tip's details, speed and time left.
    using Report = std::function<void(
        const QString &percent, const QString &details, std::optional<double> speed, std::optional<double> eta)>;

    ProgressReporter(bool audioOnly, Report report);

    // converting: the post-processing that follows is an audio conversion.
    void onLine(const DownloadOutputLine &line, bool converting);

private:
    void progress(const QString &fields);
    void stage(const QString &stage);

    DownloadProgress m_progress;
    Report m_report;
    QElapsedTimer m_clock;
    qint64 m_last_report_ms = -1; // when the last report went out (m_clock)
    QString m_last_stage;
};
