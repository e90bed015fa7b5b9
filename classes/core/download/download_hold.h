// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct DownloadResult;

// The queue's hold after the service refused this client (ServiceRefusal): while it holds, no job
// starts, and the running ones are paused; the job that met the refusal waits for a retry. Which
// jobs the hold paused is told by their state; this is whether the queue holds, and why.
class DownloadHold
{
public:
    // Whether a job's result is the service's refusal of this client, not a failure of its video.
    static bool isRefusal(const DownloadResult &result);

    bool isHeld() const { return m_held; }
    const QString &message() const { return m_message; }
    // The queue holds for the refusal message; false when it already held.
    bool begin(const QString &message);
    void end();

private:
    bool m_held = false;
    QString m_message;
};
