// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/account/login_state.h"
#include "core/download/download_attempt.h"
#include "core/download/download_plan.h"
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
#include <variant>

class DownloadWorkingFolder;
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
    using FailureKind = DownloadFailureKind;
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
    bool acquirePermit();
    // The download under the permit: the plan, then its attempts, each a new one of an amended
    // plan when an optional step failed or the metadata had expired.
    DownloadResult download();
    // The plan completed by the format probe, which runs while a yt-dlp for it starts up.
    std::variant<DownloadPlan, AttemptResult> probedPlan(
        const DownloadPlanInputs &inputs, const DownloadAttempt &attempt, DownloadAttempt::Waiting &waiting) const;
    // Turns how the last attempt ended into the job's result; what it left in the working folder
    // goes or stays for a resume.
    DownloadResult ended(const AttemptResult &result, const QString &directory, DownloadWorkingFolder *working) const;
    DownloadResult failed(const AttemptFailed &failure, const QString &directory, DownloadWorkingFolder *working) const;
    // Prints the failure and makes it the result.
    DownloadResult failureResult(const QString &kind, const QString &line, const QString &message) const;

    QSemaphore *m_semaphore = nullptr;
    const LoginState *m_login_state = nullptr;
    std::atomic<bool> m_cancelled {false};
};
