// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/diagnostics.h"
#include "mainwindow.h"

#include "core/download/download_progress.h"
#include "core/download/download_queue.h"
#include "core/download/download_rules.h"
#include "core/download/file_naming.h"
#include "core/download/service_refusal.h"
#include "core/download/speed_limit.h"
#include "core/download/unfinished_downloads_file.h"
#include "download_thread.h"
#include "gui/download_notifier.h"
#include "gui/notice_bar.h"
#include "gui/progress_delegate.h"
#include "settings_manager.h"
#include "ui_form.h"

#include <QStatusBar>

void MainWindow::setup_progress_delegate()
{
    if (progress_delegate)
        return;
    progress_delegate = new ProgressDelegate(this);
    ui->treeView->setItemDelegateForColumn(ListModel::ProgressColumn, progress_delegate);
}

void MainWindow::setup_download_queue()
{
    download_queue = new DownloadQueue(login_state.get(), this);
    connect(download_queue, &DownloadQueue::jobStarted, this, [this](const QString &url) {
        model->setState(url, {RowState::Stage::Running, QString(), QString()});
    });
    connect(download_queue, &DownloadQueue::jobProgress, this, &MainWindow::on_download_progress);
    connect(download_queue, &DownloadQueue::jobProgress, this, [this] {
        if (!download_status_timer.isActive())
            download_status_timer.start();
    });
    connect(download_queue, &DownloadQueue::jobFailed, this, &MainWindow::on_download_progress);
    connect(download_queue, &DownloadQueue::jobNote, this,
        [this](const QString &url, const QString &note) { download_notes.insert(url, note); });
    connect(download_queue, &DownloadQueue::jobCompleted, this,
        [this](const QString &url, int index, const QString &) { on_download_complete(url, index); });
    connect(download_queue, &DownloadQueue::jobCancelled, this, [this](const QString &url) {
        model->setState(url, {RowState::Stage::Cancelled, QString(), QString()});
    });
    connect(download_queue, &DownloadQueue::jobPaused, this, [this](const QString &url) { show_row_paused(url); });
    connect(download_queue, &DownloadQueue::jobResumed, this, [this](const QString &url) {
        model->setState(url, {RowState::Stage::Waiting, QString(), QString()});
    });
    connect(download_queue, &DownloadQueue::jobAwaitsRetry, this,
        [this](const QString &url, const ProgressPayload &payload) {
            show_row_paused(url, failure_tool_tip(payload.message));
        });
    connect(download_queue, &DownloadQueue::held, this, &MainWindow::offer_resume_after_refusal);
    download_queue->setSpeedLimit(SpeedLimit::fromSettings(SettingsManager::instance().get_settings()));

    // A notice bar of its own, so that the engine's notices at start-up do not hide the offer.
    download_notice_bar = new NoticeBar(ui->centralwidget);
    download_notice_bar->setObjectName(QStringLiteral("downloadNoticeBar"));
    // Above the engine's notice bar, which stays right above the list.
    ui->verticalLayout->insertWidget(ui->verticalLayout->indexOf(notice_bar), download_notice_bar);
    download_queue->keepInFile(UnfinishedDownloadsFile::defaultPath());
    offer_unfinished_downloads();
    // One status text per pass of the event loop, however many jobs a press queues.
    download_status_timer.setSingleShot(true);
    download_status_timer.setInterval(0);
    connect(&download_status_timer, &QTimer::timeout, this, &MainWindow::update_download_status);
    connect(download_queue, &DownloadQueue::countsChanged, this, [this] {
        update_download_actions();
        download_status_timer.start();
    });
    connect(download_queue, &DownloadQueue::batchFinished, this, &MainWindow::notify_batch_end);
}

void MainWindow::update_download_actions()
{
    const int active = download_queue->runningCount() + download_queue->waitingCount();
    if (cancel_all_action)
        cancel_all_action->setEnabled(active + download_queue->pausedCount() > 0);
    if (pause_all_action)
        pause_all_action->setEnabled(active > 0);
    if (resume_all_action)
        resume_all_action->setEnabled(download_queue->pausedCount() > 0 || download_queue->isHeld());
}

void MainWindow::show_row_paused(const QString &url, const QString &toolTip)
{
    // The percentage the row had reached stays in view (a running row's text is its percentage,
    // empty until the first progress report).
    const RowState before = model->state(url);
    const bool reached = before.stage == RowState::Stage::Running || before.stage == RowState::Stage::Paused;
    model->setState(url, {RowState::Stage::Paused, reached ? before.text : QString(), toolTip});
}

void MainWindow::offer_resume_after_refusal(const QString &message)
{
    failure_guidance_shown = true; // this notice says what to do
    notice_bar->showNotice(ServiceRefusal::notice(message),
        {{tr("Choose account cookies…"), [this] { show_account_cookie_settings(); }},
            {tr("Resume"), [this] {
                 notice_bar->dismiss();
                 download_queue->useAccountCookiesOf(SettingsManager::instance().get_settings());
                 download_queue->releaseHold();
             }}});
    update_download_actions();
}

void MainWindow::offer_unfinished_downloads()
{
    const int count = download_queue->carriedCount();
    if (count == 0)
        return;
    const QString text = tr("%n downloads were left unfinished when Velmora last ended.", nullptr, count);
    const QString resume = tr("Resume %n unfinished downloads", nullptr, count);
    download_notice_bar->showNotice(
        text, {{resume, [this] { resume_unfinished_downloads(); }}, {tr("Discard"), [this] {
                                                                         download_notice_bar->dismiss();
                                                                         download_queue->discardCarried();
                                                                     }}});
}

void MainWindow::resume_unfinished_downloads()
{
    download_notice_bar->dismiss();
    const QList<UnfinishedDownload> carried = download_queue->takeCarried();
    // Their rows join the list shown, if it lacks them.
    VideoList rows;
    QSet<QString> listed;
    for (int row = 0; row < model->rowCount(); ++row) {
        rows.append({model->title(row), model->url(row)});
        listed.insert(model->url(row));
    }
    for (const UnfinishedDownload &download : carried) {
        if (!listed.contains(download.url)) {
            rows.append({download.title, download.url});
            listed.insert(download.url);
        }
    }
    handle_video_list(rows);
    setup_progress_delegate();
    const ListModel::StateBatch batch(*model);
    // Under the names and preferences they were started with: so they find their partial files.
    for (const UnfinishedDownload &download : carried) {
        const QList<int> at = model->rowsOf(download.url);
        if (!at.isEmpty())
            queue_row(at.first(), std::make_shared<const SettingsRecord>(download.settings), download.fileName,
                download.chosenFormat);
    }
}

void MainWindow::notify_batch_end(int completed, int failed)
{
    // The user who watches the window sees the rows; one who went elsewhere gets told.
    if (!isActiveWindow())
        DownloadNotifier().notifyBatch(completed, failed);
}

void MainWindow::dl_vids()
{
    setup_progress_delegate();
    failure_guidance_shown = false;
    vid_dl_indexes = model->checkedRows();
    // One copy of the preferences for every job of this press.
    const auto settings = std::make_shared<const SettingsRecord>(SettingsManager::instance().get_settings());
    download_queue->setSpeedLimit(SpeedLimit::fromSettings(*settings));
    const QStringList names = row_file_names();
    // The rows' new states are shown in one repaint, however many rows were checked.
    const ListModel::StateBatch batch(*model);
    for (const int index : std::as_const(vid_dl_indexes)) {
        if (!queue_row(index, settings, names.value(index)))
            printDiagnostic(QStringLiteral("A download of %1 is already waiting or running").arg(model->url(index)));
    }
}

QStringList MainWindow::row_file_names() const
{
    // Worked out off the GUI thread with the list's completion, unless a row was edited since.
    if (std::optional<QStringList> names = model->searchedFileNames())
        return *std::move(names);
    // The titles as the rows show them (edited ones included), so that videos sharing a title are
    // told apart exactly as the list tells them apart.
    VideoList rows;
    rows.reserve(model->rowCount());
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append({model->title(row), model->url(row)});
    return FileNaming::fileNames(rows);
}

bool MainWindow::queue_row(int row, const std::shared_ptr<const SettingsRecord> &settings)
{
    return queue_row(row, settings, row_file_names().value(row));
}

bool MainWindow::queue_row(int row, const std::shared_ptr<const SettingsRecord> &settings, const QString &fileName,
    const std::optional<FormatChoice> &carriedFormat)
{
    const QString link = model->url(row);
    // Waiting until the queue starts it (which it may do at once).
    const RowState before = model->state(link);
    model->setState(link, {RowState::Stage::Waiting, QString(), QString()});
    std::optional<FormatChoice> format = carriedFormat;
    if (const auto chosen = format_choices.constFind(link); chosen != format_choices.cend()) {
        const std::optional<QString> container
            = DownloadRules::chosenContainer(DownloadRules::videoContainerToken(*settings));
        format = FormatChoice {chosen->expression(container), chosen->audioOnly()};
    }
    if (download_queue->enqueue(link, row, model->title(row), settings, fileName, format))
        return true;
    model->setState(link, before);
    return false;
}

void MainWindow::on_download_progress(const QString &url, const ProgressPayload &payload)
{
    if (payload.error) {
        model->setState(url, row_error_state(payload));
        offer_failure_guidance(payload.message);
        return;
    }
    if (payload.progress)
        model->setState(url, {RowState::Stage::Running, *payload.progress, payload.details});
}

void MainWindow::on_download_complete(const QString &url, int)
{
    // The tool tip tells when the chosen container could not be had.
    model->setState(url, {RowState::Stage::Done, QString(), download_notes.value(url)});
    // The finished rows read "Complete" at once; the rebuild confirms it from the disk.
    model->markComplete(url);
    if (!model->rowsOf(url).isEmpty())
        populate_window_list();
}

RowState MainWindow::row_error_state(const ProgressPayload &payload) const
{
    return {RowState::Stage::Failed,
        payload.error.value_or(DownloadThread::failureText(DownloadThread::FailureKind::Unexpected)),
        failure_tool_tip(payload.message)};
}

void MainWindow::update_download_status()
{
    const int running = download_queue->runningCount();
    const int waiting = download_queue->waitingCount();
    const int paused = download_queue->pausedCount();
    update_download_actions();
    if (running + waiting + paused == 0) {
        statusBar()->clearMessage();
        return;
    }
    //: the status bar; %1, %2 (and %3): numbers of downloads
    QString text = paused > 0 ? tr("%1 downloading, %2 waiting, %3 paused").arg(running).arg(waiting).arg(paused)
                              : tr("%1 downloading, %2 waiting").arg(running).arg(waiting);
    QStringList rates;
    if (const std::optional<double> speed = download_queue->totalSpeed()) {
        //: a speed; %1: a size, "2.5 MiB"
        rates << tr("%1/s").arg(DownloadProgress::bytesText(*speed));
    }
    if (const std::optional<double> left = download_queue->longestTimeLeft())
        rates << DownloadProgress::timeLeftText(*left);
    if (!rates.isEmpty())
        text += QStringLiteral(" — ") + rates.join(QStringLiteral(", "));
    statusBar()->showMessage(text);
}

// Window teardown: each running job stops its yt-dlp process group (yt-dlp and the ffmpeg it
// started); waiting jobs never start. Partial files stay where yt-dlp left them.
void MainWindow::stop_download_jobs()
{
    download_queue->stopAll();
}
