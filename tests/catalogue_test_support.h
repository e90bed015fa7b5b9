// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the catalogue tests: capturing what the code prints on stdout, and pointing
// the yt-dlp layer at the fake yt-dlp of tests/fixtures with a log of its runs.
#pragma once

#include "YTChannel.h"
#include "core/process/ytdlp.h"
#include "fixture_server.h"
#include "get_list_thread.h"
#include "stdout_capture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

// While it lives, yt-dlp runs are runs of tests/fixtures/fake-yt-dlp, each logged.
class FakeYtDlp
{
public:
    FakeYtDlp()
    {
        m_log.open();
        qputenv("FAKE_YTDLP_LOG", m_log.fileName().toLocal8Bit());
        YtDlp::setProgramOverride(fixturePath(QStringLiteral("fake-yt-dlp")));
    }
    ~FakeYtDlp()
    {
        YtDlp::setProgramOverride(QString());
        qunsetenv("FAKE_YTDLP_LOG");
    }

    // The argument lists of the runs so far.
    QList<QStringList> runs() const
    {
        QFile file(m_log.fileName());
        file.open(QIODevice::ReadOnly);
        QList<QStringList> result;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QJsonArray argv = QJsonDocument::fromJson(line).object().value(QStringLiteral("argv")).toArray();
            if (!argv.isEmpty())
                result.append(QVariant(argv.toVariantList()).toStringList());
        }
        return result;
    }

private:
    QTemporaryFile m_log;
};

// What a list job reported, as the main window would receive it (queued, on this thread).
struct JobOutcome
{
    QList<ListResult> results; // every finished(result), in order
    QList<GetListThread::ListingCount> counts; // the listing counts read at each listing_progressed
    bool ended = false; // the thread ended within the time allowed
};

// Starts the job, waits for its thread to end (up to timeoutMs) and gathers what it reported.
inline JobOutcome runJob(GetListThread &job, int timeoutMs = 120000)
{
    JobOutcome outcome;
    QObject receiver; // lives on this thread, so the reports arrive queued
    QObject::connect(&job, &GetListThread::listFinished, &receiver,
        [&outcome](const ListResult &result) { outcome.results.append(result); });
    QObject::connect(&job, &GetListThread::listing_progressed, &receiver,
        [&outcome, &job] { outcome.counts.append(job.listing_count()); });
    QEventLoop loop;
    QObject::connect(&job, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    outcome.ended = job.wait(1000);
    QCoreApplication::processEvents();
    return outcome;
}
