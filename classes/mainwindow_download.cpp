// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagnostics.h"
#include "mainwindow.h"

#include "download_naming.h"
#include "download_thread.h"
#include "progress_delegate.h"
#include "settings_manager.h"
#include "ui_form.h"

#include <QMessageBox>
#include <QStandardItemModel>

namespace {

const int TITLE_COLUMN = 1;
const int LINK_COLUMN = 2;
const int PROGRESS_COLUMN = 3;

QString cellText(const QStandardItemModel *model, int row, int column)
{
    const QStandardItem *item = model->item(row, column);
    return item ? item->text() : QString();
}

// The file (without extension) that a job writes with these preferences.
QString targetPath(const SettingsRecord &settings, const QString &fileName)
{
    return DownloadThread::join_path(settings.text(QStringLiteral("download_directory"), QString()), fileName);
}

// Where the last separator of a path is; file names hold neither '/' nor '\\'.
qsizetype separatorAt(const QString &path)
{
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

// The row a payload names, when the list has such a row.
std::optional<int> payloadRow(const ProgressPayload &payload, const QStandardItemModel *model)
{
    bool ok = false;
    const int index = payload.index.toInt(&ok);
    if (!ok || index < 0 || index >= model->rowCount())
        return std::nullopt;
    return index;
}

} // namespace

void MainWindow::setup_progress_delegate()
{
    if (progress_delegate)
        return;
    progress_delegate = new ProgressDelegate(this);
    ui->treeView->setItemDelegateForColumn(PROGRESS_COLUMN, progress_delegate);
}

void MainWindow::dl_vids()
{
    setup_progress_delegate();
    vid_dl_indexes.clear();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem *check = model->item(row, 0);
        if (check && check->data(Qt::CheckStateRole).toInt() == Qt::Checked)
            vid_dl_indexes.append(row);
    }

    const SettingsRecord &settings = SettingsManager::instance().get_settings();
    for (const int index : std::as_const(vid_dl_indexes)) {
        const QString link = cellText(model, index, LINK_COLUMN);
        const QString title = cellText(model, index, TITLE_COLUMN);
        // The name the list gave the row (it tells videos of one title apart).
        const QString listed = dl_url_paths.value(link);
        const QString fileName
            = listed.isEmpty() ? DownloadNaming::fileName(title, link) : listed.mid(separatorAt(listed) + 1);
        // Two yt-dlp processes writing the same file would corrupt it.
        if (download_in_progress(link, targetPath(settings, fileName))) {
            printDiagnostic(QStringLiteral("A download of %1 is already waiting or running").arg(link));
            continue;
        }
        model->setItem(index, PROGRESS_COLUMN, new QStandardItem());

        auto *job = new DownloadThread(link, index, title, this);
        job->file_name = fileName;
        connect(job, &DownloadThread::downloadCompleteSignal, this, [this, link, job](int jobIndex) {
            if (!job->container_note().isEmpty())
                download_notes.insert(link, job->container_note());
            on_download_complete(link, jobIndex);
        });
        connect(job, &DownloadThread::downloadProgressSignal, this,
            [this, link](const ProgressPayload &payload) { on_download_progress(link, payload); });
        dl_threads.append(job);
        job->start();
    }
}

bool MainWindow::download_in_progress(const QString &url, const QString &target) const
{
    for (const DownloadThread *job : dl_threads) {
        if (job->isRunning() && (job->url == url || targetPath(job->user_settings, job->file_name) == target))
            return true;
    }
    return false;
}

bool MainWindow::row_holds_video(int index, const QString &url) const
{
    return index >= 0 && index < model->rowCount() && cellText(model, index, LINK_COLUMN) == url;
}

void MainWindow::on_download_progress(const QString &url, const ProgressPayload &payload)
{
    const std::optional<int> row = payloadRow(payload, model);
    if (!row || !row_holds_video(*row, url))
        return;
    if (payload.error)
        show_row_error(payload);
    else
        update_progress(payload);
}

void MainWindow::on_download_complete(const QString &url, int index)
{
    if (row_holds_video(index, url))
        populate_window_list();
}

void MainWindow::update_progress(const ProgressPayload &payload)
{
    const std::optional<int> row = payloadRow(payload, model);
    if (!row)
        return;
    if (payload.error) {
        show_row_error(payload);
        return;
    }
    if (!payload.progress)
        return;
    model->setItem(*row, PROGRESS_COLUMN, new QStandardItem(*payload.progress));
    ui->treeView->viewport()->update();
}

void MainWindow::show_row_error(const ProgressPayload &payload)
{
    const std::optional<int> row = payloadRow(payload, model);
    if (!row)
        return;
    auto *item = new QStandardItem(payload.error.value_or(QStringLiteral("Unexpected error")));
    item->setToolTip(payload.message);
    model->setItem(*row, PROGRESS_COLUMN, item);
    ui->treeView->viewport()->update();
}

void MainWindow::handle_download_error(const ProgressPayload &payload)
{
    const int index = payload.index.toInt();
    const QString kind = payload.error.value_or(QStringLiteral("Unexpected error"));
    if (kind == QLatin1String("Download error"))
        show_download_error(index);
    else if (kind == QLatin1String("Network error"))
        show_network_error(index);
    else
        show_unexpected_error(index);
}

void MainWindow::show_download_error(int index)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Download Error"),
        QStringLiteral("An error occurred while downloading item %1. Please check the URL and try again.").arg(index),
        QMessageBox::Ok, this);
    box.exec();
}

void MainWindow::show_network_error(int index)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Network Error"),
        QStringLiteral("Network issue encountered while downloading item %1. Check your internet "
                       "connection and try again.")
            .arg(index),
        QMessageBox::Ok, this);
    box.exec();
}

void MainWindow::show_unexpected_error(int index)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Unexpected Error"),
        QStringLiteral("An unexpected error occurred while downloading item %1. Please try again later.").arg(index),
        QMessageBox::Ok, this);
    box.exec();
}

void MainWindow::show_download_complete(int index)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Download Complete"),
        QStringLiteral("Download completed successfully for item %1!").arg(index), QMessageBox::Ok, this);
    box.exec();
}

// Window teardown: each job stops its yt-dlp process group (yt-dlp and the ffmpeg it started) or
// gives up waiting for a permit; then the threads are waited for and the jobs deleted. Partial
// files stay where yt-dlp left them.
void MainWindow::stop_download_jobs()
{
    for (DownloadThread *job : std::as_const(dl_threads))
        job->requestInterruption();
    for (DownloadThread *job : std::as_const(dl_threads))
        job->wait();
    qDeleteAll(dl_threads);
    dl_threads.clear();
}
