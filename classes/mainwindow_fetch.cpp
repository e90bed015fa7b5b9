// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "YTChannel.h"
#include "dialogs.h"
#include "get_list_thread.h"
#include "network_proxy.h"
#include "ui_form.h"

#include <QLineEdit>
#include <QPushButton>

void MainWindow::show_vid_list()
{
    ui->getVidListButton->setEnabled(false);
    const QString url = ui->chanUrlEdit->text();
    auto *channel = new YTChannel;
    connect(channel, &YTChannel::showError, this, &MainWindow::display_error_dialog);

    // Playlists first, so that a video shown inside a playlist lists the whole playlist.
    if (channel->is_video_with_playlist_url(url) || channel->is_playlist_url(url)) {
        start_list_job(new GetListThread(QStringLiteral("playlist"), channel, url), &MainWindow::handle_video_list);
        return;
    }
    if (channel->is_video_url(url) || channel->is_short_video_url(url)) {
        start_list_job(new GetListThread(std::nullopt, channel, url), &MainWindow::handle_single_video);
        return;
    }
    // Anything else is a channel. An empty id would send the job into single-video mode without
    // an address, so it fails here like any other unresolved channel.
    QString failure;
    const std::optional<QString> channelId = channel->get_channel_id(url, &failure);
    if (!channelId || channelId->isEmpty()) {
        delete channel;
        // A proxy that failed is named, so the user does not look for a fault in the address.
        display_error_dialog(NetworkProxy::namesProxy(failure) ? failure : QStringLiteral("Please check your URL"));
        return;
    }
    start_list_job(new GetListThread(*channelId, channel, std::nullopt), &MainWindow::handle_video_list);
}

void MainWindow::start_list_job(GetListThread *job, void (MainWindow::*handler)(const VideoList &))
{
    // Queued to this thread in this order: the rows are rebuilt before "Fetch" comes back.
    connect(job, &GetListThread::finished, this, handler);
    connect(job, &GetListThread::finished, this, &MainWindow::enable_get_vid_list_button);
    // A job replaced by a newer fetch still runs and may still deliver its list; it goes only
    // once its thread has ended.
    connect(job, &QThread::finished, this, [this, job] {
        list_jobs.removeOne(job);
        job->deleteLater();
    });
    list_jobs.append(job);
    get_list_thread = job;
    job->start();
}

void MainWindow::handle_video_list(const VideoList &list)
{
    yt_chan_vids_titles_links = list;
    populate_window_list();
}

void MainWindow::handle_single_video(const VideoList &list)
{
    handle_video_list(list);
}

void MainWindow::enable_get_vid_list_button()
{
    ui->getVidListButton->setEnabled(true);
}

void MainWindow::display_error_dialog(const QString &message)
{
    CustomDialog dialog(QStringLiteral("URL error"), message);
    dialog.exec();
    enable_get_vid_list_button();
}

void MainWindow::stop_list_jobs()
{
    for (GetListThread *job : std::as_const(list_jobs))
        job->requestInterruption();
    for (GetListThread *job : std::as_const(list_jobs))
        job->wait();
    qDeleteAll(list_jobs);
    list_jobs.clear();
}
