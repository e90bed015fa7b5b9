// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QProcess>

// Windows' form of a process group: a job object that holds a started program and everything it
// starts. Ending the job (terminate(), or Velmora's end for any reason, since the job kills its
// processes when its last handle closes) ends the whole tree, yt-dlp's ffmpeg included.
class ProcessTreeJob
{
public:
    ProcessTreeJob();
    ~ProcessTreeJob();
    ProcessTreeJob(const ProcessTreeJob &) = delete;
    ProcessTreeJob &operator=(const ProcessTreeJob &) = delete;

    // Makes process start suspended, so that it cannot start anything before it is in the job.
    void prepare(QProcess &process);
    // Puts the started process into the job and lets it run. False when it could not be put in
    // (it runs anyway, as a process of its own).
    bool adopt(const QProcess &process);
    // Ends every process of the job at once.
    void terminate();
    // Whether a process of the job still runs.
    bool anyAlive() const;

private:
    void *m_job = nullptr;
};
#endif
