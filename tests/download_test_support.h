// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/download/download_result.h"
#include "core/download/progress_payload.h"
#include "download_thread.h"
#include "fixture_server.h"
#include "process_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QSet>
#include <QString>
#include <algorithm>
#include <unistd.h>

// Collects a job's reports on the test's thread, in the order they arrive: its progress and its
// one result.
class JobReports : public QObject
{
public:
    explicit JobReports(DownloadThread *job)
    {
        connect(job, &DownloadThread::downloadProgressSignal, this,
            [this](const ProgressPayload &payload) { payloads.append(payload); });
        connect(job, &DownloadThread::jobFinished, this, [this](const DownloadResult &result) {
            results.append(result);
            if (result.completed())
                completions.append(result.index);
        });
    }

    // The failed results.
    QList<DownloadResult> errors() const
    {
        QList<DownloadResult> failed;
        for (const DownloadResult &result : results) {
            if (result.failed())
                failed.append(result);
        }
        return failed;
    }

    // Whether the job has ended with exactly one result, and that it was stopped.
    bool stoppedOnly() const { return results.size() == 1 && results.first().stopped(); }

    QList<ProgressPayload> payloads;
    QList<DownloadResult> results;
    // The rows of the completed results.
    QList<int> completions;
};
// The largest ".part" file in folder (0 when there is none).
inline qint64 partialBytes(const QString &folder)
{
    qint64 most = 0;
    for (const QFileInfo &file : QDir(folder).entryInfoList({QStringLiteral("*.part")}, QDir::Files))
        most = std::max(most, file.size());
    return most;
}

// The first byte asked for by each request of path (with its query) the fixture server received,
// -1 for one without a Range.
inline QList<qint64> rangeStarts(const QList<QJsonObject> &requests, const QString &path)
{
    QList<qint64> starts;
    for (const QJsonObject &request : requests) {
        if (request.value(QStringLiteral("path")).toString() != path)
            continue;
        const QString range
            = request.value(QStringLiteral("headers")).toObject().value(QStringLiteral("Range")).toString();
        starts.append(
            range.startsWith(QLatin1String("bytes=")) ? range.mid(6).section(QLatin1Char('-'), 0, 0).toLongLong() : -1);
    }
    return starts;
}

// record with the given pairs set: the on/off keys as flags ("true" or "false"), everything else as text.
inline SettingsRecord withEntries(SettingsRecord record, const QList<QPair<QString, QString>> &entries)
{
    const QStringList flags {QStringLiteral("audio_only"), QStringLiteral("embed_thumbnail"),
        QStringLiteral("embed_metadata"), QStringLiteral("embed_chapters"), QStringLiteral("subtitles_automatic")};
    for (const auto &[key, value] : entries) {
        if (flags.contains(key))
            record.setFlag(key, value == QLatin1String("true"));
        else
            record.setText(key, value);
    }
    return record;
}

// Nothing embedded besides the streams (picture, tags, chapters), so that a file can be compared
// with the source byte for byte.
inline void askForTheStreamsAlone(SettingsRecord &record)
{
    for (const char *key : {"embed_thumbnail", "embed_metadata", "embed_chapters"})
        record.setFlag(QLatin1String(key), false);
}

// The window's preferences of the pause and restart tests: audio alone, in any format, the streams alone.
inline void askForPlainAudio(SettingsRecord &record)
{
    record.setFlag(QStringLiteral("audio_only"), true);
    record.setText(QStringLiteral("preferred_audio_format"), QStringLiteral("Any"));
    askForTheStreamsAlone(record);
}

// A download job's settings: any container and format, 1080p, best audio, video mode, the streams
// alone (no picture, tags or chapters embedded); extra pairs override ("audio_only" takes "true"
// or "false").
inline SettingsRecord jobSettings(const QString &directory, const QList<QPair<QString, QString>> &extra = {})
{
    SettingsRecord record;
    record.setText(QStringLiteral("download_directory"), directory);
    record.setText(QStringLiteral("preferred_video_format"), QStringLiteral("Any"));
    record.setText(QStringLiteral("preferred_audio_format"), QStringLiteral("Any"));
    record.setText(QStringLiteral("preferred_video_quality"), QStringLiteral("1080p (Full HD)"));
    record.setText(QStringLiteral("preferred_audio_quality"), QStringLiteral("Best available"));
    record.setFlag(QStringLiteral("audio_only"), false);
    askForTheStreamsAlone(record);
    return withEntries(record, extra);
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
