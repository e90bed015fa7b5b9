// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "login_state.h"
#include "progress_payload.h"
#include "settings_record.h"

#include <QString>
#include <QStringList>
#include <QThread>
#include <optional>

class DownloadProgress;
class MainWindow;
class QElapsedTimer;
class QSemaphore;
class SettingsManager;

// Downloads one video on its own thread, under one of the main window's four download permits.
class DownloadThread : public QThread
{
    Q_OBJECT

public:
    DownloadThread(
        const QString &url, int index, const QString &title, MainWindow *mainWindow, QObject *parent = nullptr);
    // A job that takes what it needs directly (tests, benchmarks): the permits, the login state
    // and its own copy of the preferences.
    DownloadThread(const QString &url, int index, const QString &title, QSemaphore *semaphore,
        const LoginState *loginState, const SettingsRecord &settings, QObject *parent = nullptr);

    // The name (without extension) under which a title is stored in the download directory.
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

    // The progress text for yt-dlp's formatted percentage: escape sequences and percent signs
    // removed, the number written the shortest way that reads back the same ("45.3 %",
    // "100.0 %", "1e-05 %"); none when what remains is not a number.
    static std::optional<QString> progress_text(const QString &percent_str);
    static QString format_number(double value);

    // The yt-dlp format expression and audio conversion for a record's preferences.
    static QString audio_format_expression(const SettingsRecord &settings);
    static std::optional<QString> audio_conversion(const SettingsRecord &settings);
    static QString video_format_expression(const std::optional<QString> &format_id, const QString &quality_token);
    static QString video_quality_token(const SettingsRecord &settings);
    static std::optional<QString> video_container_token(const SettingsRecord &settings);
    // "{type}://{address}:{port}" unless the type is "None" or any of the three is empty.
    static std::optional<QString> proxy_address(const SettingsRecord &settings);
    // directory/name.%(ext)s with every '%' of directory and name doubled for yt-dlp.
    static QString output_pattern(const QString &directory, const QString &file_name);
    // directory joined with name: one separator, none added to an empty directory or one that
    // already ends with a separator.
    static QString join_path(const QString &directory, const QString &name);

    QString url;
    int index = 0;
    QString title;
    MainWindow *main_window = nullptr;
    SettingsManager *settings_manager = nullptr;
    SettingsRecord user_settings;

    // The path of the finished file as yt-dlp reported it (set when the job completed).
    QString downloaded_file() const;

signals:
    void downloadProgressSignal(const ProgressPayload &payload);
    void downloadCompleteSignal(int index);

protected:
    void run() override;

private:
    bool acquirePermit();
    void work();
    // Reports the whole video's progress from one progress line of yt-dlp, a few times a second.
    void reportProgress(DownloadProgress &progress, const QString &fields);
    void reportStage(DownloadProgress &progress, const QString &stage);
    QStringList downloadOptions(
        const QString &formatExpression, const QStringList &cookieOptions, const std::optional<QString> &proxy) const;
    void reportFailure(const QString &kind, const QString &line, const QString &message);
    void removeInterruptedConversion() const;

    QSemaphore *m_semaphore = nullptr;
    const LoginState *m_login_state = nullptr;
    QString m_downloaded_file;
    QString m_conversion_source; // the downloaded file that the audio extraction reads
    QString m_stem; // the download's path without extension
    std::optional<QString> m_conversion; // the audio codec asked for, if any
    const QElapsedTimer *m_clock = nullptr; // set while the download runs
    qint64 m_last_report_ms = -1; // when the last progress payload went out (job clock)
    QString m_last_stage;
};
