// SPDX-License-Identifier: GPL-3.0-or-later
// Four downloads under one speed limit (default 2 MiB/s for all of them together): the queue gives
// each its share, and the real yt-dlp downloads the same local file (served from 127.0.0.1 without
// a throttle of its own) four times. The partial files are measured every 100 ms; printed are the
// total rate and each download's rate while all four transfer, against the limit.
//   bench_speed_limit [runs] [limit in KiB/s] [file]
#include "core/account/login_state.h"
#include "core/download/download_queue.h"
#include "core/download/file_naming.h"
#include "fixture_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int DOWNLOADS = 4;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// The bytes yt-dlp has written so far in a working folder (its partial file).
qint64 partialBytes(const QString &folder)
{
    qint64 bytes = 0;
    for (const QFileInfo &file : QDir(folder).entryInfoList({QStringLiteral("*.part")}, QDir::Files))
        bytes += file.size();
    return bytes;
}

struct Sample
{
    double seconds = 0;
    QList<qint64> bytes;
};

struct Run
{
    double total = 0; // bytes per second, all four together
    QList<double> each; // bytes per second per download
    double window = 0; // seconds measured
};

// Downloads the file four times under limit; the rates while all four had a partial file growing.
std::optional<Run> measure(const QString &url, const QString &tag, qint64 limit, const SettingsRecord &settings)
{
    LoginState login;
    DownloadQueue queue(&login);
    queue.setSpeedLimit(limit);
    const auto shared = std::make_shared<const SettingsRecord>(settings);
    QStringList folders;
    const QString directory = settings.text(QStringLiteral("download_directory"), QString());
    for (int i = 0; i < DOWNLOADS; ++i) {
        const QString address = QStringLiteral("%1?limit=%2-%3").arg(url, tag).arg(i);
        folders << QDir(directory).filePath(FileNaming::workingFolderName(address));
        queue.enqueue(address, i, QStringLiteral("Limited %1 %2").arg(tag).arg(i), shared);
    }
    int completed = 0;
    int failed = 0;
    QObject::connect(&queue, &DownloadQueue::jobCompleted, [&] { ++completed; });
    QObject::connect(&queue, &DownloadQueue::jobFailed, [&] { ++failed; });

    QList<Sample> samples;
    QElapsedTimer clock;
    clock.start();
    QTimer sampler;
    sampler.setInterval(100);
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        Sample sample {clock.elapsed() / 1000.0, {}};
        for (const QString &folder : std::as_const(folders))
            sample.bytes << partialBytes(folder);
        samples << sample;
    });
    sampler.start();
    QEventLoop loop;
    QObject::connect(&queue, &DownloadQueue::countsChanged, &loop, [&] {
        if (queue.runningCount() + queue.waitingCount() == 0)
            loop.quit();
    });
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    loop.exec();
    if (completed != DOWNLOADS) {
        std::fprintf(stderr, "%d of %d downloads completed, %d failed\n", completed, DOWNLOADS, failed);
        return std::nullopt;
    }
    // The window: from the first sample in which all four have bytes to the last one before any
    // partial file is gone (finished, moved out).
    const auto allTransfer = [](const Sample &sample) {
        return std::all_of(sample.bytes.cbegin(), sample.bytes.cend(), [](qint64 bytes) { return bytes > 0; });
    };
    const auto first = std::find_if(samples.cbegin(), samples.cend(), allTransfer);
    if (first == samples.cend())
        return std::nullopt;
    auto last = first;
    for (auto it = first; it != samples.cend() && allTransfer(*it); ++it)
        last = it;
    Run run;
    run.window = last->seconds - first->seconds;
    if (run.window <= 0.5)
        return std::nullopt;
    for (int i = 0; i < DOWNLOADS; ++i) {
        const double rate = double(last->bytes.at(i) - first->bytes.at(i)) / run.window;
        run.each << rate;
        run.total += rate;
    }
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const qint64 limit = (argc > 2 ? std::max(1, atoi(argv[2])) : 2048) * qint64(1024);
    const QString file = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("big.mp4");

    const FixtureServer server;
    if (!server.isRunning()) {
        std::fprintf(stderr, "the media server did not start\n");
        return 1;
    }
    const QString url = server.url(QLatin1Char('/') + file);

    QTemporaryDir dir;
    SettingsRecord settings;
    settings.setText(QStringLiteral("download_directory"), dir.path());
    settings.setText(QStringLiteral("preferred_audio_format"), QStringLiteral("Any"));
    settings.setText(QStringLiteral("preferred_audio_quality"), QStringLiteral("Best available"));
    settings.setFlag(QStringLiteral("audio_only"), true);

    const double kib = 1024.0;
    std::printf("limit %.0f KiB/s for %d downloads together (%.0f KiB/s each), file %s\n", limit / kib, DOWNLOADS,
        limit / kib / DOWNLOADS, qPrintable(file));
    QList<double> totals;
    QList<double> each;
    for (int run = 0; run < runs; ++run) {
        const std::optional<Run> measured = measure(url, QString::number(run), limit, settings);
        if (!measured) {
            std::fprintf(stderr, "run %d gave no measurement\n", run + 1);
            return 1;
        }
        totals << measured->total;
        each += measured->each;
        QStringList perDownload;
        for (const double rate : measured->each)
            perDownload << QString::number(rate / kib, 'f', 0);
        std::printf("run %d: total %.0f KiB/s (%+.1f %% of the limit) over %.1f s; each: %s KiB/s\n", run + 1,
            measured->total / kib, (measured->total / double(limit) - 1) * 100, measured->window,
            qPrintable(perDownload.join(QStringLiteral(", "))));
    }
    const double total = median(totals);
    std::printf("median total %.0f KiB/s (%+.1f %% of the limit); per download median %.0f KiB/s, min %.0f, max %.0f\n",
        total / kib, (total / double(limit) - 1) * 100, median(each) / kib,
        *std::min_element(each.cbegin(), each.cend()) / kib, *std::max_element(each.cbegin(), each.cend()) / kib);
    return 0;
}
