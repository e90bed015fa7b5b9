// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_update_controller.h"

#include "core/engine/engine_update_job.h"

#include <utility>

EngineUpdateController::EngineUpdateController(QObject *parent)
    : QObject(parent)
{
    m_waitTimer.setInterval(300);
    connect(&m_waitTimer, &QTimer::timeout, this, &EngineUpdateController::tryStart);
}

EngineUpdateController::~EngineUpdateController()
{
    stop();
}

void EngineUpdateController::stop()
{
    m_pending.reset();
    m_waitTimer.stop();
    if (!m_job)
        return;
    EngineUpdateJob *job = std::exchange(m_job, nullptr);
    job->disconnect(this);
    // Deleting the job asks it to stop and waits for its thread: it looks at the request between
    // its steps, and its downloads end on request.
    delete job;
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
