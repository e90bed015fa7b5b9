// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/download/download_output_line.h"
#include "core/download/download_plan.h"
#include "core/download/file_contents_rules.h"
#include "core/process/ytdlp.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class CookieRunArguments;
class DownloadWorkingFolder;

// What went wrong with a download, as the row tells it.
enum class DownloadFailureKind { Download, Network, Unexpected };

// How one attempt ended: the file is in the download directory, with the sentences for the row
// about what it lacks.
struct AttemptCompleted
{
    QString file;
    QStringList notes;
};
struct AttemptFailed
{
    DownloadFailureKind kind = DownloadFailureKind::Unexpected;
    QString message;
    // Known to be the disk's fault already: its message is no yt-dlp text to be read for it.
    bool noSpace = false;
};
// The job was asked to stop (a cancel, the window closing).
struct AttemptStopped
{
};
// The run failed in an optional step: a new attempt goes without it.
struct AttemptStepFailed
{
    DownloadPlan::Step step;
    QString message;
};
// The metadata the run was given had expired: a new attempt goes from the address.
struct AttemptMetadataExpired
{
};
using AttemptResult
    = std::variant<AttemptCompleted, AttemptFailed, AttemptStopped, AttemptStepFailed, AttemptMetadataExpired>;

// Carries out one plan of a download: one yt-dlp run in the working folder, then the finished file
// (and the subtitles beside it) moved to the download directory.
class DownloadAttempt
{
    // Its messages are the download job's.
    Q_DECLARE_TR_FUNCTIONS(DownloadThread)

public:
    // The lines of the run that tell of its progress (progress, streams, post-processing).
    using LineHandler = std::function<void(const DownloadOutputLine &line)>;

    // What the run reports besides its progress.
    struct Report
    {
        QString file; // as yt-dlp reported it
        std::optional<FileContentsRules::Parts> parts;
        bool split = false; // its streams come apart and are merged
    };
    // A yt-dlp started ahead of its attempt, waiting for its metadata on its standard input.
    struct Waiting
    {
        std::unique_ptr<YtDlpProcess> process;
        std::shared_ptr<Report> report;
    };

    DownloadAttempt(DownloadWorkingFolder &working, const CookieRunArguments &cookies, LineHandler onLine);

    // Starts the yt-dlp of a plan that hands the metadata over on standard input.
    Waiting start(const DownloadPlan &plan) const;
    // One attempt of plan; waiting: the yt-dlp started for it, if any.
    AttemptResult run(const DownloadPlan &plan, Waiting waiting = {}) const;

    // How a failed yt-dlp run ends the job.
    static AttemptResult resultOf(const YtDlpFailure &failure);

private:
    YtDlp::Options how(const DownloadPlan &plan, const std::shared_ptr<Report> &report) const;
    AttemptResult outcome(
        const DownloadPlan &plan, const YtDlpRun &run, bool givenMetadata, const Report &report) const;
    AttemptResult placeFiles(const DownloadPlan &plan, const Report &report) const;
    void placeSubtitleFiles(const QString &directory) const;
    QStringList notes(const DownloadPlan &plan, const QString &savedExt, const Report &report) const;

    DownloadWorkingFolder &m_working;
    const CookieRunArguments &m_cookies;
    LineHandler m_onLine;
};
