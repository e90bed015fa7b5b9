// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_update_controller.h"

#include "core/engine/engine_update_job.h"
#include "core/process/diagnostics.h"

#include <utility>

namespace {

// How long a controller that goes waits for its job to end once asked to stop.
constexpr int STOP_WAIT_MS = 1500;

} // namespace

EngineUpdateController::EngineUpdateController(QObject *parent)
    : QObject(parent)
{
    m_waitTimer.setInterval(300);
    connect(&m_waitTimer, &QTimer::timeout, this, &EngineUpdateController::tryStart);
}

EngineUpdateController::~EngineUpdateController()
{
    stop(QDeadlineTimer(STOP_WAIT_MS));
}

void EngineUpdateController::stop(QDeadlineTimer deadline)
{
    m_pending.reset();
    m_waitTimer.stop();
    if (!m_job)
        return;
    EngineUpdateJob *job = std::exchange(m_job, nullptr);
    job->requestInterruption();
    job->disconnect(this);
    if (job->wait(deadline)) {
        delete job;
        return;
    }
    // Still busy (a download or an install step between two looks at the request): it ends by
    // itself soon, holding nothing but its request, and deletes itself then (finished, below).
    printDiagnostic(QStringLiteral("The update still runs; it is left to end by itself"));
}

bool EngineUpdateController::start(const EngineUpdateRequest &request)
{
    if (active())
        return false;
    m_pending = request;
    if (m_busy && m_busy())
        emit waitingForJobs();
    tryStart();
    return true;
}

void EngineUpdateController::tryStart()
{
    if (!m_pending)
        return;
    if (m_busy && m_busy()) {
        m_waitTimer.start();
        return;
    }
    m_waitTimer.stop();
    m_job = new EngineUpdateJob(*m_pending, this);
    m_pending.reset();
    connect(m_job, &EngineUpdateJob::stageChanged, this, &EngineUpdateController::stageChanged);
    connect(m_job, &EngineUpdateJob::updateFinished, this, &EngineUpdateController::jobDone);
    // Deleted once its thread has ended, which comes right after its result: nobody waits for it.
    connect(m_job, &QThread::finished, m_job, &QObject::deleteLater);
    m_job->start();
}

void EngineUpdateController::cancel()
{
    if (m_pending) {
        m_pending.reset();
        m_waitTimer.stop();
        emit finished({false, QString(), tr("The update was cancelled. Nothing was changed.")});
        return;
    }
    if (m_job)
        m_job->requestInterruption();
}

void EngineUpdateController::jobDone(const EngineUpdateResult &result)
{
    m_job = nullptr;
    emit finished(result);
}
