// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "download_thread.h"
#include "fixture_server.h"
#include "progress_payload.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QSet>
#include <QString>
#include <unistd.h>

// One process as /proc tells it.
struct ProcessInfo
{
    qint64 pid = 0;
    QString comm;
    qint64 ppid = 0;
    qint64 pgrp = 0;
};

inline QList<ProcessInfo> allProcesses()
{
    QList<ProcessInfo> result;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('(');
        const qsizetype close = line.lastIndexOf(')');
        if (open < 0 || close < 0)
            continue;
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (rest.size() < 3)
            continue;
        result.append(
            {pid, QString::fromUtf8(line.mid(open + 1, close - open - 1)), rest[1].toLongLong(), rest[2].toLongLong()});
    }
    return result;
}

// yt-dlp processes started by this process.
inline QList<ProcessInfo> ytDlpChildren()
{
    QList<ProcessInfo> children;
    for (const ProcessInfo &process : allProcesses()) {
        if (process.ppid == ::getpid() && process.comm == QLatin1String("yt-dlp"))
            children.append(process);
    }
    return children;
}

// Processes still alive in any of these process groups (yt-dlp and the ffmpeg it started).
inline QList<ProcessInfo> processesInGroups(const QSet<qint64> &groups)
{
    QList<ProcessInfo> left;
    for (const ProcessInfo &process : allProcesses()) {
        if (groups.contains(process.pgrp))
            left.append(process);
    }
    return left;
}

// Collects a job's reports on the test's thread, in the order they arrive.
class JobReports : public QObject
{
public:
    explicit JobReports(DownloadThread *job)
    {
        connect(job, &DownloadThread::downloadProgressSignal, this,
            [this](const ProgressPayload &payload) { payloads.append(payload); });
        connect(job, &DownloadThread::downloadCompleteSignal, this, [this](int index) { completions.append(index); });
    }

    QList<ProgressPayload> errors() const
    {
        QList<ProgressPayload> result;
        for (const ProgressPayload &payload : payloads) {
            if (payload.error)
                result.append(payload);
        }
        return result;
    }

    QList<ProgressPayload> payloads;
    QList<int> completions;
};

// A download job's settings: any container and format, 1080p, best audio, video mode; extra
// pairs override ("audio_only" takes "true" or "false").
inline SettingsRecord jobSettings(const QString &directory, const QList<QPair<QString, QString>> &extra = {})
{
    SettingsRecord record;
    record.setText(QStringLiteral("download_directory"), directory);
    record.setText(QStringLiteral("preferred_video_format"), QStringLiteral("Any"));
    record.setText(QStringLiteral("preferred_audio_format"), QStringLiteral("Any"));
    record.setText(QStringLiteral("preferred_video_quality"), QStringLiteral("1080p (Full HD)"));
    record.setText(QStringLiteral("preferred_audio_quality"), QStringLiteral("Best available"));
    record.setFlag(QStringLiteral("audio_only"), false);
    for (const auto &[key, value] : extra) {
        if (key == QLatin1String("audio_only"))
            record.setFlag(key, value == QLatin1String("true"));
        else
            record.setText(key, value);
    }
    return record;
}

// Waits for a job's thread and delivers the reports it queued.
inline bool finish(DownloadThread &job, int timeoutMs = 90000)
{
    const bool ended = job.wait(timeoutMs);
    QCoreApplication::sendPostedEvents();
    return ended;
}

// A helper program started for a test (a proxy), read up to its "PORT <n>" line.
using HelperProcess = FixtureProcess;
