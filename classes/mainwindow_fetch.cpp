// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "YTChannel.h"
#include "core/catalogue/list_result.h"
#include "core/download/download_queue.h"
#include "core/download/service_refusal.h"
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
    cancel_listing_button = new QPushButton(tr("Cancel"), ui->gridGroupBox);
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
    if (read >= 0) {
        //: %1: the videos of the playlist read so far, %n: all its videos
        return tr("Listing videos… %1 of %n videos read (Esc to cancel)", nullptr, found).arg(read);
    }
    if (found > 0)
        return tr("Listing videos… %n videos found so far (Esc to cancel)", nullptr, found);
    return tr("Listing videos… (Esc to cancel)");
}

void MainWindow::show_vid_list()
{
    set_fetch_available(false);
    const QString url = ui->chanUrlEdit->text();
    auto *channel = new YTChannel;
    // A listing is a batch of its own: its failure may say what to do, before the error box.
    failure_guidance_shown = false;
    // The list job gets the account as a value: the chosen source and the login state of now.
    channel->account_cookies
        = AccountCookies(CookieSource::fromSettings(settings_manager->get_settings()), login_state->snapshot());

    // Playlists first, so that a video shown inside a playlist lists the whole playlist.
    if (channel->is_video_with_playlist_url(url) || channel->is_playlist_url(url)) {
        start_list_job(new GetListThread(QStringLiteral("playlist"), channel, url));
        return;
    }
    if (channel->is_video_url(url) || channel->is_short_video_url(url)) {
        start_list_job(new GetListThread(std::nullopt, channel, url));
        return;
    }
    // Anything else is a channel, whose id the job finds (from the channel's page if need be).
    start_list_job(GetListThread::for_channel_address(channel, url));
}

void MainWindow::start_list_job(GetListThread *job)
{
    // The job's reports are queued to this thread and may still be waiting when stop_list_jobs
    // deletes it: each handler goes through a guard, never a pointer that may have been freed.
    const QPointer<GetListThread> guarded(job);
    // Queued to this thread: the rows are rebuilt before "Fetch" comes back.
    connect(job, &GetListThread::listFinished, this, [this, guarded](const ListResult &result) {
        if (guarded)
            finish_listing(guarded, result);
    });
    connect(job, &GetListThread::listing_progressed, this, [this, guarded] {
        if (!guarded)
            return;
        const GetListThread::ListingCount count = guarded->listing_count();
        if (guarded == get_list_thread && !cancelled_list_jobs.contains(guarded))
            statusBar()->showMessage(listing_status(count.found, count.read));
    });
    // A job replaced by a newer fetch still runs and may still deliver its list; it goes only
    // once its thread has ended (unless stop_list_jobs has deleted it already).
    connect(job, &QThread::finished, this, [this, guarded] {
        if (!guarded)
            return;
        list_jobs.removeOne(guarded);
        cancelled_list_jobs.remove(guarded);
        guarded->deleteLater();
    });
    // Among the window's children while it lives, under a name of its own.
    job->setParent(this);
    job->setObjectName(QStringLiteral("listJob"));
    list_jobs.append(job);
    get_list_thread = job;
    statusBar()->showMessage(listing_status());
    job->start();
}

void MainWindow::finish_listing(const GetListThread *job, const ListResult &result)
{
    // A cancelled listing keeps the rows shown, whatever it managed to hand over.
    if (cancelled_list_jobs.contains(job)) {
        statusBar()->showMessage(tr("Listing cancelled"), 5000);
        enable_get_vid_list_button();
        return;
    }
    // The listing has ended, however it ended: its "Listing videos…" goes.
    statusBar()->clearMessage();
    switch (result.outcome) {
    case ListResult::Outcome::Stopped:
        enable_get_vid_list_button();
        return;
    case ListResult::Outcome::ChannelUnresolved:
        // Nothing was listed: the rows shown stay, and "Fetch" comes back once the box is closed.
        display_error_dialog(result.advice);
        return;
    case ListResult::Outcome::Listed:
    case ListResult::Outcome::Failed:
        break;
    }
    // A failed listing empties the list, as one that found nothing does.
    if (result.source == ListResult::Source::SingleVideo)
        handle_single_video(result.videos);
    else
        handle_video_list(result.videos);
    enable_get_vid_list_button();
    for (const QString &error : result.errors) {
        // The downloads under way would meet the same refusal.
        if (ServiceRefusal::asksWhoYouAre(error))
            download_queue->hold(error);
        else
            offer_failure_guidance(error);
        display_error_dialog(error);
    }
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
    CustomDialog dialog(tr("URL error"), message);
    dialog.exec();
    enable_get_vid_list_button();
}

void MainWindow::stop_list_jobs()
{
    for (GetListThread *job : std::as_const(list_jobs))
        job->requestInterruption();
    // Each job's destructor waits for its thread, which ends as soon as its yt-dlp run is stopped.
    qDeleteAll(std::exchange(list_jobs, {}));
    cancelled_list_jobs.clear();
}
