// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress_payload.h"
#include "settings_record.h"

#include <QString>
#include <QThread>

class MainWindow;

// Downloads one video on its own thread, under one of the main window's four download permits.
class DownloadThread : public QThread
{
    Q_OBJECT

public:
    DownloadThread(const QString &url, int index, const QString &title, MainWindow *mainWindow,
                   QObject *parent = nullptr);

    // The name (without extension) under which a title is stored in the download directory.
    static QString sanitize_filename(const QString &filename);
    // Whether a finished download lies at filepath (a path without extension).
    static bool is_download_complete(const QString &filepath);

    QString url;
    int index = 0;
    QString title;
    MainWindow *main_window = nullptr;
    SettingsRecord user_settings;

signals:
    void downloadProgressSignal(const ProgressPayload &payload);
    void downloadCompleteSignal(int index);

protected:
    void run() override;
};
