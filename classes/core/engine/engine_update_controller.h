// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/engine/engine_update_request.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

class EngineUpdateJob;

// Starts updates from the GUI thread: waits while downloads or listings run (asked through the
// busy check, which the window wires to whatever tracks its running jobs), then runs one job at
// a time and reports its stages and result.
class EngineUpdateController : public QObject
{
    Q_OBJECT

public:
    explicit EngineUpdateController(QObject *parent = nullptr);
    ~EngineUpdateController() override;

    void setBusyCheck(std::function<bool()> busy) { m_busy = std::move(busy); }
    // Queues the request (a second one while one is pending is ignored: returns false).
    bool start(const EngineUpdateRequest &request);
    void cancel();
    // Cancels, and waits for a running job to end.
    void stop();
    bool active() const { return m_pending.has_value() || m_job; }
    bool waiting() const { return m_pending.has_value(); }

signals:
    // The request waits for running downloads or listings to end.
    void waitingForJobs();
    void stageChanged(const QString &text, int percent);
    void finished(const EngineUpdateResult &result);

private:
    void tryStart();
    void jobDone(const EngineUpdateResult &result);

    std::function<bool()> m_busy;
    std::optional<EngineUpdateRequest> m_pending;
    EngineUpdateJob *m_job = nullptr;
    QTimer m_waitTimer;
};
