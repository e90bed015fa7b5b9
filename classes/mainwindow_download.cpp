// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/diagnostics.h"
#include "mainwindow.h"

#include "core/download/download_progress.h"
#include "core/download/download_queue.h"
#include "core/download/download_rules.h"
#include "core/download/file_naming.h"
#include "gui/download_notifier.h"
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
        model->setState(url, {RowState::Stage::Cancelled, QStringLiteral("Cancelled"), QString()});
    });
    // One status text per pass of the event loop, however many jobs a press queues.
    download_status_timer.setSingleShot(true);
    download_status_timer.setInterval(0);
    connect(&download_status_timer, &QTimer::timeout, this, &MainWindow::update_download_status);
    connect(download_queue, &DownloadQueue::countsChanged, this, [this] {
        cancel_all_action->setEnabled(download_queue->runningCount() + download_queue->waitingCount() > 0);
        download_status_timer.start();
    });
    connect(download_queue, &DownloadQueue::batchFinished, this, &MainWindow::notify_batch_end);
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

bool MainWindow::queue_row(int row, const std::shared_ptr<const SettingsRecord> &settings, const QString &fileName)
{
    const QString link = model->url(row);
    // Waiting until the queue starts it (which it may do at once).
    const RowState before = model->state(link);
    model->setState(link, {RowState::Stage::Waiting, QString(), QString()});
    std::shared_ptr<const SettingsRecord> preferences = settings;
    if (const auto chosen = format_choices.constFind(link); chosen != format_choices.cend()) {
        // The row's own format, in a copy of the preferences for its job alone.
        SettingsRecord own = *settings;
        DownloadRules::chooseFormat(own,
            chosen->expression(DownloadRules::chosenContainer(DownloadRules::videoContainerToken(own))),
            chosen->audioOnly());
        preferences = std::make_shared<const SettingsRecord>(std::move(own));
    }
    if (download_queue->enqueue(link, row, model->title(row), preferences, fileName))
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
    return {RowState::Stage::Failed, payload.error.value_or(QStringLiteral("Unexpected error")),
        failure_tool_tip(payload.message)};
}

void MainWindow::update_download_status()
{
    const int running = download_queue->runningCount();
    const int waiting = download_queue->waitingCount();
    if (cancel_all_action)
        cancel_all_action->setEnabled(running + waiting > 0);
    if (running + waiting == 0) {
        statusBar()->clearMessage();
        return;
    }
    QString text = QStringLiteral("%1 downloading, %2 waiting").arg(running).arg(waiting);
    QStringList rates;
    if (const std::optional<double> speed = download_queue->totalSpeed())
        rates << DownloadProgress::bytesText(*speed) + QStringLiteral("/s");
    if (const std::optional<double> left = download_queue->longestTimeLeft())
        rates << DownloadProgress::timeLeftText(*left);
    if (!rates.isEmpty())
        text += QStringLiteral(" — ") + rates.join(QStringLiteral(", "));
    statusBar()->showMessage(text);
}

// Window teardown: each running job stops its yt-dlp process group (yt-dlp and the ffmpeg it
// started); waiting jobs never start. Partial files stay where yt-dlp left them.
bool MainWindow::stop_download_jobs(QDeadlineTimer deadline)
{
    if (download_queue->stopAll(deadline))
        return true;
    // Jobs still running take and give back the queue's permits until they end: the queue stays
    // for them (never freed), cut off from this window.
    download_queue->setParent(nullptr);
    download_queue->disconnect(this);
    download_queue = nullptr;
    return false;
}
