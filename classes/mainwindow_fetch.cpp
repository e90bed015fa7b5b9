// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "YTChannel.h"
#include "core/process/network_proxy.h"
#include "dialogs.h"
#include "get_list_thread.h"
#include "settings_manager.h"
#include "ui_form.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>

void MainWindow::setup_listing_cancel_button()
{
    // Shares the cell of "Fetch", which it takes the place of while a listing runs.
    cancel_listing_button = new QPushButton(QStringLiteral("Cancel"), ui->gridGroupBox);
    cancel_listing_button->setObjectName(QStringLiteral("cancelListingButton"));
    cancel_listing_button->setSizePolicy(ui->getVidListButton->sizePolicy());
    cancel_listing_button->setMinimumSize(ui->getVidListButton->minimumSize());
    cancel_listing_button->hide();
    ui->gridLayout->addWidget(cancel_listing_button, 0, 1);
    setup_button(cancel_listing_button, &MainWindow::cancel_listing);
}

void MainWindow::set_fetch_available(bool available)
{
    ui->getVidListButton->setEnabled(available);
    ui->getVidListButton->setVisible(available);
    cancel_listing_button->setEnabled(!available);
    cancel_listing_button->setVisible(!available);
}

QString MainWindow::listing_status(int found, int read)
{
    QString progress;
    if (read >= 0)
        progress = QStringLiteral(" %1 of %2 videos read").arg(read).arg(found);
    else if (found > 0)
        progress = found == 1 ? QStringLiteral(" 1 video found so far")
                              : QStringLiteral(" %1 videos found so far").arg(found);
    return QStringLiteral("Listing videos…%1 (Esc to cancel)").arg(progress);
}

void MainWindow::show_vid_list()
{
    set_fetch_available(false);
    const QString url = ui->chanUrlEdit->text();
    auto *channel = new YTChannel;
    // A listing is a batch of its own: its failure may say what to do, before the error box.
    failure_guidance_shown = false;
    connect(channel, &YTChannel::showError, this, &MainWindow::offer_failure_guidance);
    connect(channel, &YTChannel::showError, this, &MainWindow::display_error_dialog);
    // The list job gets the account as a value: the chosen source and the login state of now.
    channel->account_cookies
        = AccountCookies(CookieSource::fromSettings(settings_manager->get_settings()), login_state.snapshot());

    // Playlists first, so that a video shown inside a playlist lists the whole playlist.
    if (channel->is_video_with_playlist_url(url) || channel->is_playlist_url(url)) {
        start_list_job(new GetListThread(QStringLiteral("playlist"), channel, url), &MainWindow::handle_video_list);
        return;
    }
    if (channel->is_video_url(url) || channel->is_short_video_url(url)) {
        start_list_job(new GetListThread(std::nullopt, channel, url), &MainWindow::handle_single_video);
        return;
    }
    // Anything else is a channel, whose id the job finds (from the channel's page if need be).
    GetListThread *job = GetListThread::for_channel_address(channel, url);
    connect(job, &GetListThread::channel_unresolved, this, [this](const QString &failure) {
        // A proxy that failed is named, so the user does not look for a fault in the address.
        display_error_dialog(NetworkProxy::namesProxy(failure) ? failure : QStringLiteral("Please check your URL"));
    });
    start_list_job(job, &MainWindow::handle_video_list);
}

void MainWindow::start_list_job(GetListThread *job, void (MainWindow::*handler)(const VideoList &))
{
    // Queued to this thread in this order: the rows are rebuilt before "Fetch" comes back. A
    // cancelled listing hands over an empty list, which must not replace the rows shown.
    connect(job, &GetListThread::finished, this, [this, job, handler](const VideoList &list) {
        if (cancelled_list_jobs.contains(job)) {
            statusBar()->showMessage(QStringLiteral("Listing cancelled"), 5000);
            return;
        }
        statusBar()->clearMessage();
        (this->*handler)(list);
    });
    connect(job, &GetListThread::finished, this, &MainWindow::enable_get_vid_list_button);
    connect(job, &GetListThread::listing_progressed, this, [this, job = QPointer<GetListThread>(job)] {
        if (!job)
            return;
        const GetListThread::ListingCount count = job->listing_count();
        if (job == get_list_thread && !cancelled_list_jobs.contains(job))
            statusBar()->showMessage(listing_status(count.found, count.read));
    });
    // A job replaced by a newer fetch still runs and may still deliver its list; it goes only
    // once its thread has ended.
    connect(job, &QThread::finished, this, [this, job] {
        list_jobs.removeOne(job);
        cancelled_list_jobs.remove(job);
        job->deleteLater();
    });
    // Among the window's children while it lives, under a name of its own.
    job->setParent(this);
    job->setObjectName(QStringLiteral("listJob"));
    list_jobs.append(job);
    get_list_thread = job;
    statusBar()->showMessage(listing_status());
    job->start();
}

void MainWindow::cancel_listing()
{
    if (!get_list_thread || !get_list_thread->isRunning() || cancelled_list_jobs.contains(get_list_thread))
        return;
    cancelled_list_jobs.insert(get_list_thread);
    get_list_thread->requestInterruption();
    // Pressed once is enough: "Fetch" comes back when the listing has ended.
    cancel_listing_button->setEnabled(false);
}

std::optional<QString> MainWindow::dropped_address(const QMimeData *data)
{
    if (!data)
        return std::nullopt;
    const auto web = [](const QUrl &url) {
        return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    };
    if (data->hasUrls()) {
        for (const QUrl &url : data->urls()) {
            if (web(url))
                return url.toString();
        }
        return std::nullopt;
    }
    if (!data->hasText())
        return std::nullopt;
    // The first line of the text (a browser may drop the title on a line of its own below).
    const QString text = data->text().trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
    if (text.isEmpty() || text.contains(QLatin1Char(' ')))
        return std::nullopt;
    if (text.contains(QLatin1String("://")) && !web(QUrl(text)))
        return std::nullopt;
    return text;
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (dropped_address(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const std::optional<QString> address = dropped_address(event->mimeData());
    if (!address)
        return;
    event->acceptProposedAction();
    ui->chanUrlEdit->setText(*address);
    // A fetch under way finishes first; the address waits in the field.
    if (ui->getVidListButton->isEnabled())
        show_vid_list();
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
    set_fetch_available(true);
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
