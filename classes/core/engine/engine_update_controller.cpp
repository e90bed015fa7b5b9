// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_update_controller.h"

#include "core/engine/engine_update_job.h"

EngineUpdateController::EngineUpdateController(QObject *parent)
    : QObject(parent)
{
    m_waitTimer.setInterval(300);
    connect(&m_waitTimer, &QTimer::timeout, this, &EngineUpdateController::tryStart);
}

EngineUpdateController::~EngineUpdateController()
{
    if (m_job) {
        m_job->requestInterruption();
        m_job->wait();
        delete m_job;
    }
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
    m_job = new EngineUpdateJob(*m_pending);
    m_pending.reset();
    connect(m_job, &EngineUpdateJob::stageChanged, this, &EngineUpdateController::stageChanged);
    connect(m_job, &EngineUpdateJob::done, this, &EngineUpdateController::jobDone);
    m_job->start();
}

void EngineUpdateController::cancel()
{
    if (m_pending) {
        m_pending.reset();
        m_waitTimer.stop();
        emit finished({false, QString(), QStringLiteral("The update was cancelled. Nothing was changed.")});
        return;
    }
    if (m_job)
        m_job->requestInterruption();
}

void EngineUpdateController::jobDone(const EngineUpdateResult &result)
{
    EngineUpdateJob *job = m_job;
    m_job = nullptr;
    job->wait();
    job->deleteLater();
    emit finished(result);
}
