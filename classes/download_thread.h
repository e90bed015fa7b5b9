// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/account/login_state.h"
#include "core/download/download_request.h"
#include "core/download/download_result.h"
#include "core/download/progress_payload.h"
#include "core/process/ytdlp.h"
#include "core/settings/settings_record.h"

#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <memory>
#include <optional>

class DownloadProgress;
class DownloadWorkingFolder;
class QElapsedTimer;
class QSemaphore;

// Downloads one video on its own thread, under one of the queue's four download permits. While it
// runs it reports progress (downloadProgressSignal); it ends with exactly one finished(result),
// whether it completed, failed or was stopped, also when it is stopped before its permit came.
class DownloadThread : public QThread
{
    Q_OBJECT

public:
    // A job takes what it needs as values: the request (with its own copy of the preferences), the
    // permits and the login state.
    DownloadThread(
        const DownloadRequest &request, QSemaphore *semaphore, const LoginState *loginState, QObject *parent = nullptr);
    // The same for a request of the address, row, title and preferences alone.
    DownloadThread(const QString &url, int index, const QString &title, QSemaphore *semaphore,
        const LoginState *loginState, const SettingsRecord &settings, QObject *parent = nullptr);
    ~DownloadThread() override;

    // The name (without extension) under which a title is stored in the download directory
    // (FileNaming::sanitized).
    static QString sanitize_filename(const QString &filename);
    // Whether a finished download lies at filepath (a path without extension).
    static bool is_download_complete(const QString &filepath);

    // One progress report of yt-dlp: its status and its formatted percentage ("  45.3%").
    struct ProgressRecord
    {
        QString status;
        QString percent_str;
        // What the payload carries besides the percentage (see ProgressPayload).
        QString details = {};
        std::optional<double> speed = {};
        std::optional<double> eta = {};
    };
    // Emits a progress payload for a "downloading" record whose percentage reads as a number.
    void dl_hook(const ProgressRecord &record);

    // The user cancels the job: it stops as on requestInterruption(), and once its programs are
    // gone, its working folder goes too (a plain stop keeps the partial files for a later resume).
    void cancel();

    // What went wrong, as the row tells it (failureText, in the display language).
    enum class FailureKind { Download, Network, Unexpected };
    static QString failureText(FailureKind kind);

    // The progress text for yt-dlp's formatted percentage (ProgressText).
    static std::optional<QString> progress_text(const QString &percent_str);
    static QString format_number(double value);

    // What the job was made with; fixed for its life.
    const QString url;
    const int index;
    const QString title;
    // The name (without extension) the file is stored under: the request's, or FileNaming::fileName
    // of the title and address.
    const QString file_name;
    // Bytes per second this job's yt-dlp may transfer (its share of the speed limit); none: no limit.
    const std::optional<qint64> rate_limit;
    const SettingsRecord user_settings;
    // The row's own format, in place of the preferences' choice.
    const std::optional<FormatChoice> chosen_format;

signals:
    // Progress only: the row's progress text and the tool tip's details.
    void downloadProgressSignal(const ProgressPayload &payload);
    // The job's one result, the last thing run() does; QThread::finished follows once the thread
    // has ended (and the object may be deleted).
    void jobFinished(const DownloadResult &result);

protected:
    void run() override;

private:
    // The steps of a download that yt-dlp lets fail the whole run, and whether they were left out.
    struct OptionalSteps
    {
        QStringList thumbnail;
        QStringList sponsor;
        bool thumbnailDropped = false;
        bool sponsorDropped = false;
        QStringList options() const { return thumbnail + sponsor; }
    };

    bool acquirePermit();
    // Runs the download under the permit and turns however it ended into the result.
    DownloadResult outcome();
    DownloadResult work();
    // Reports the whole video's progress from one progress line of yt-dlp, a few times a second.
    void reportProgress(DownloadProgress &progress, const QString &fields);
    void reportStage(DownloadProgress &progress, const QString &stage);
    YtDlpRun downloadVideo(const QStringList &options, OptionalSteps &steps, const QStringList &cookieOptions,
        const std::optional<QString> &proxy, const YtDlp::Options &how, QStringList &format, bool &givenMetadata);
    // Takes the cover picture out of steps when the probe tells that the file cannot hold it.
    bool leaveOutUnholdablePicture(
        const QByteArray &probeJson, const std::optional<QString> &formatId, OptionalSteps &steps) const;
    // Prints the failure and makes it the result.
    DownloadResult failureResult(const QString &kind, const QString &line, const QString &message) const;
    // Moves the file yt-dlp finished in the working folder under its final name in directory.
    void placeFinishedFile(const QString &directory);
    void placeSubtitleFiles(const QString &directory);
    // Whether run failed in one of steps (then left out of steps): the run is to be made again.
    bool dropFailedStep(const YtDlpRun &run, OptionalSteps &steps) const;
    // A sentence for the row when the file was not saved in the chosen container; empty otherwise.
    QString containerNote(const std::optional<QString> &container) const;
    // Readies the working folder for a run that asks yt-dlp for format (and m_shaping): the
    // partial files of the very same download are resumed, anything else starts over.
    void prepareWorkingFolder(const QStringList &format);

    QSemaphore *m_semaphore = nullptr;
    const LoginState *m_login_state = nullptr;
    QString m_directory; // the download directory, once the job knows it
    QString m_downloaded_file; // as yt-dlp reported it, then where it was placed
    std::unique_ptr<DownloadWorkingFolder> m_working;
    std::optional<QString> m_conversion; // the audio codec asked for, if any
    const QElapsedTimer *m_clock = nullptr; // set while the download runs
    qint64 m_last_report_ms = -1; // when the last progress payload went out (job clock)
    QString m_last_stage;
    QStringList m_shaping; // the options besides the format that decide the output (container, audio conversion)
    std::atomic<bool> m_cancelled {false};
};
