// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "core/account/login_cookie_source.h"
#include "core/download/download_queue.h"
#include "core/engine/engine_failure_guidance.h"
#include "core/engine/engine_install.h"
#include "core/engine/engine_locator.h"
#include "core/engine/engine_status.h"
#include "core/engine/engine_update_controller.h"
#include "download_thread.h"
#include "get_list_thread.h"
#include "gui/notice_bar.h"
#include "settings_manager.h"
#include "ui_about.h"
#include "ui_form.h"

#include <QMenu>
#include <QPointer>
#include <QProgressDialog>
#include <utility>

namespace {

// Button texts, translated where shown.
const char updateText[] = QT_TRANSLATE_NOOP("MainWindow", "Update yt-dlp");
const char runtimeText[] = QT_TRANSLATE_NOOP("MainWindow", "Install JavaScript runtime");

} // namespace

// Has to run before setup_download_queue, which places its own bar by looking up notice_bar in the
// layout. The handlers connected here test engine_progress first, because that dialog exists only
// between start_engine_update and finish_engine_update.
void MainWindow::setup_engine()
{
    notice_bar = new NoticeBar(ui->centralwidget);
    notice_bar->setObjectName(QStringLiteral("noticeBar"));
    // Above the list: after the address row, before the tree view.
    ui->verticalLayout->insertWidget(ui->verticalLayout->indexOf(ui->treeView), notice_bar);

    action_update_engine = ui->menuHelp->addAction(tr("Update yt-dlp…"));
    action_update_engine->setObjectName(QStringLiteral("actionUpdate_yt_dlp"));
    action_install_js_runtime = ui->menuHelp->addAction(tr(runtimeText));
    action_install_js_runtime->setObjectName(QStringLiteral("actionInstall_JavaScript_runtime"));
    action_use_previous_engine = ui->menuHelp->addAction(tr("Use previous yt-dlp"));
    action_use_previous_engine->setObjectName(QStringLiteral("actionUse_previous_yt_dlp"));
    connect(action_update_engine, &QAction::triggered, this, &MainWindow::update_engine);
    connect(action_install_js_runtime, &QAction::triggered, this, &MainWindow::install_js_runtime);
    connect(action_use_previous_engine, &QAction::triggered, this, &MainWindow::use_previous_engine);
    // Asked each time the menu opens, since an update or a rollback may have changed whether a
    // previous copy exists.
    connect(ui->menuHelp, &QMenu::aboutToShow, this, [this] {
        action_use_previous_engine->setEnabled(ProgramInstaller::hasPrevious(EngineLocator::ownCopyPath()));
    });

    engine_updates = new EngineUpdateController(this);
    engine_updates->setBusyCheck([this] { return engine_jobs_running(); });
    connect(engine_updates, &EngineUpdateController::waitingForJobs, this, [this] {
        if (engine_progress)
            engine_progress->setLabelText(tr("Waiting for the running downloads and listings to end…"));
    });
    connect(engine_updates, &EngineUpdateController::stageChanged, this, [this](const QString &text, int percent) {
        if (!engine_progress)
            return;
        engine_progress->setLabelText(text);
        // A negative percent means the share done is unknown: the range 0 to 0 turns the bar into
        // a busy indicator. With 40 the range is 0 to 100 and the value 40.
        engine_progress->setRange(0, percent < 0 ? 0 : 100);
        if (percent >= 0)
            engine_progress->setValue(percent);
    });
    connect(engine_updates, &EngineUpdateController::finished, this, &MainWindow::finish_engine_update);
}

// Tells the update controller whether downloads or listings are still under way. Waiting downloads
// count as well as running ones, but paused ones do not: 0 running and 2 waiting is busy, 3 paused
// alone is not.
bool MainWindow::engine_jobs_running() const
{
    if (download_queue && download_queue->runningCount() + download_queue->waitingCount() > 0)
        return true;
    // Goes through the whole list and not just get_list_thread, because a listing replaced by a
    // newer fetch may still be running.
    for (const GetListThread *job : list_jobs) {
        if (job->isRunning())
            return true;
    }
    return false;
}

void MainWindow::start_engine_check()
{
    // One check runs at a time. Requests made meanwhile only set the flag, so however many come, a
    // single further check follows.
    if (engine_probe) {
        engine_check_again = true;
        return;
    }
    auto *job = new EngineProbeJob(this);
    engine_probe = job;
    connect(job, &EngineProbeJob::probeFinished, this, &MainWindow::show_engine_state);
    // Only this window deletes the job: here once its thread has ended, or in stop_engine_check
    // (and then what its end left queued finds it gone).
    connect(job, &QThread::finished, this, [this, guarded = QPointer<EngineProbeJob>(job)] {
        if (!guarded)
            return;
        guarded->deleteLater();
        // Cleared before the restart below; otherwise start_engine_check would take the ended job
        // for a running one and merely set the flag again.
        engine_probe = nullptr;
        if (std::exchange(engine_check_again, false))
            start_engine_check();
    });
    job->setObjectName(QStringLiteral("engineProbe"));
    job->start();
}

void MainWindow::stop_engine_check()
{
    // Dropped first, so that no repeat stays requested once the check is stopped.
    engine_check_again = false;
    if (!engine_probe)
        return;
    engine_probe->requestInterruption();
    // Its destructor waits for its thread, which ends as soon as its program is stopped.
    delete std::exchange(engine_probe, nullptr);
}

QString MainWindow::about_engine_text(const std::optional<EngineState> &engine)
{
    // Whoever shows the dialog without an answer starts a check.
    if (!engine)
        return tr("yt-dlp: being checked…");
    return engine->engineDescription() + QLatin1Char('\n') + engine->runtimeDescription();
}

// Runs when a check ends. It refreshes the About label, so setup_about_dialog must have run
// before, and then joins up to three parts into one notice: the message left by an update or
// rollback, the news of an automatic rollback, and the advice for this state.
void MainWindow::show_engine_state(const EngineState &state)
{
    about_ui->engineLabel->setText(about_engine_text(state));
    QString text = engine_message;
    if (state.rolledBack) {
        text += QLatin1Char(' ') + tr("The application's yt-dlp did not start; the previous copy is back in use.");
        if (!state.failedCopy.isEmpty()) {
            //: %1: the path of the copy of yt-dlp that did not start
            text += QLatin1Char(' ') + tr("The copy that did not start is kept as %1.").arg(state.failedCopy);
        }
    }
    // Used up here, so that a later check does not announce the same update again.
    engine_message.clear();
    const std::optional<EngineNotice> notice = engineNoticeFor(state, QDate::currentDate());
    QList<NoticeBar::Button> buttons;
    if (notice) {
        text += QLatin1Char(' ') + notice->text;
        if (notice->offerUpdate)
            buttons.append({tr(updateText), [this] { update_engine(); }});
        if (notice->offerRuntime)
            buttons.append({tr(runtimeText), [this] { install_js_runtime(); }});
    }
    // Each added part brings a leading space, which is left at the front when engine_message was
    // empty.
    text = text.trimmed();
    if (text.isEmpty())
        notice_bar->dismiss();
    else
        notice_bar->showNotice(text, buttons);
}

void MainWindow::update_engine()
{
    start_engine_update(EngineUpdateRequest::forYtDlp(SettingsManager::instance().get_settings()), tr(updateText));
}

void MainWindow::install_js_runtime()
{
    start_engine_update(EngineUpdateRequest::forDeno(), tr(runtimeText));
}

// Shared by both kinds of update. While one is active a second request is dropped, whichever kind
// it is, and only the progress dialog is brought back into view.
void MainWindow::start_engine_update(const EngineUpdateRequest &request, const QString &title)
{
    if (engine_updates->active()) {
        if (engine_progress)
            engine_progress->show();
        return;
    }
    // Not modal: the window stays usable while the update waits or runs.
    engine_progress = new QProgressDialog(tr("Starting…"), tr("Cancel"), 0, 0, this);
    engine_progress->setWindowTitle(title);
    engine_progress->setWindowModality(Qt::NonModal);
    // Without these two, a stage reaching 100 percent would reset and hide the dialog although
    // further stages may follow.
    engine_progress->setAutoClose(false);
    engine_progress->setAutoReset(false);
    // By default the dialog would hold back for a few seconds before showing itself.
    engine_progress->setMinimumDuration(0);
    connect(engine_progress, &QProgressDialog::canceled, engine_updates, &EngineUpdateController::cancel);
    engine_progress->show();
    engine_updates->start(request);
}

void MainWindow::finish_engine_update(const EngineUpdateResult &result)
{
    if (engine_progress) {
        // Closing a QProgressDialog emits canceled, which would otherwise call cancel on the
        // controller for an update that has already ended.
        engine_progress->disconnect(engine_updates);
        engine_progress->close();
        engine_progress->deleteLater();
        // Lets the next update build a fresh dialog, and makes the stage handlers ignore reports
        // until then.
        engine_progress = nullptr;
    }
    if (!result.ok) {
        notice_bar->showNotice(result.message);
        return;
    }
    // Not shown yet: show_engine_state puts it in front of what the new check finds, so the user
    // gets one notice instead of two.
    engine_message = result.message;
    start_engine_check();
}

void MainWindow::use_previous_engine()
{
    QString error;
    if (!ProgramInstaller::rollback(EngineLocator::ownCopyPath(), &error)) {
        notice_bar->showNotice(tr("The previous yt-dlp could not be put back: %1.").arg(error));
        return;
    }
    // The remembered state describes the copy just replaced, and show_about_dialog would go on
    // showing it until the new check ends.
    EngineStatus::forget();
    engine_message = tr("The previous yt-dlp is back in use.");
    start_engine_check();
}

// Judged from the settings and login state at the moment of the call, not from those a failed job
// was started with.
bool MainWindow::account_source_in_use() const
{
    return AccountCookies(
        CookieSource::fromSettings(SettingsManager::instance().get_settings()), login_state->snapshot())
        .inUse();
}

// The engine's message stays first and any advice follows after a blank line; without advice the
// message is returned unchanged.
QString MainWindow::failure_tool_tip(const QString &message) const
{
    const QString advice = engineFailureGuidance(message, account_source_in_use());
    return advice.isEmpty() ? message : message + QStringLiteral("\n\n") + advice;
}

// Shows at most one piece of advice per batch, however many rows fail; dl_vids and show_vid_list
// clear the flag when a new batch begins.
void MainWindow::offer_failure_guidance(const QString &message)
{
    if (failure_guidance_shown)
        return;
    const EngineFailureAdvice advice = engineFailureAdvice(message, account_source_in_use());
    // Leaves the flag unset, so that a later failure in the same batch can still bring its advice.
    if (advice.text.isEmpty())
        return;
    failure_guidance_shown = true;
    QList<NoticeBar::Button> buttons;
    if (advice.updateHelps)
        buttons.append({tr(updateText), [this] { update_engine(); }});
    notice_bar->showNotice(advice.text, buttons);
}
