// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "core/download/download_queue.h"
#include "core/history/download_history.h"
#include "download_history_window.h"
#include "ui_form.h"

void MainWindow::setup_download_history()
{
    download_history = new DownloadHistory(DownloadHistory::defaultFilePath(), this);
    download_history->setObjectName(QStringLiteral("downloadHistory"));
    // Read off this thread: rows show "Downloaded earlier" once it is in.
    download_history->load();
    model->setHistory(download_history);
    connect(download_queue, &DownloadQueue::jobFileSaved, download_history, &DownloadHistory::recordDownload);

    auto *action = new QAction(tr("Download history"), this);
    action->setObjectName(QStringLiteral("actionDownload_history"));
    // Last in Help, after yt-dlp's actions.
    ui->menuHelp->addSeparator();
    ui->menuHelp->addAction(action);
    connect(action, &QAction::triggered, this, &MainWindow::show_download_history);
}

void MainWindow::show_download_history()
{
    if (!history_window) {
        history_window = new DownloadHistoryWindow(download_history, this);
        history_window->setObjectName(QStringLiteral("downloadHistoryWindow"));
        // Never outlives the history it shows (both go with this window, the history first).
        connect(download_history, &QObject::destroyed, history_window.data(),
            [window = history_window.data()] { delete window; });
    }
    history_window->show();
    history_window->raise();
    history_window->activateWindow();
}
