// SPDX-License-Identifier: GPL-3.0-or-later
// The download history at 100,000 entries: the file's size, writing and reading it, how long the
// GUI thread is held while a history is read on a worker thread (the longest gap between the ticks
// of a 1 ms timer), what one completed download costs (a new video, and one downloaded again),
// removing an entry, importing and exporting a download archive of all of them, a search of the
// history window's model, and the "Progress" cell of list rows the history knows.
#include "constants.h"
#include "core/history/download_archive.h"
#include "core/history/download_history.h"
#include "core/history/history_file.h"
#include "gui/history_model.h"
#include "gui/list_model.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int ENTRIES = 100000;
constexpr int RUNS = 3;

QString idOf(int i)
{
    return QStringLiteral("v%1").arg(i, 10, 10, QLatin1Char('0'));
}

HistoryEntries makeEntries()
{
    HistoryEntries entries;
    entries.reserve(ENTRIES);
    const QDateTime start(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
    for (int i = 0; i < ENTRIES; ++i) {
        const QString title = QStringLiteral("A video of some channel, part %1 — with a longer title").arg(i);
        entries.append({idOf(i), WATCH_URL_PREFIX + idOf(i), title,
            QStringLiteral("/home/user/Downloads/A_video_of_some_channel_part_%1.mp4").arg(i), 48000000 + i,
            start.addSecs(qint64(i) * 60)});
    }
    return entries;
}

// The median of RUNS timings of work, in milliseconds.
double medianMs(const std::function<void()> &work)
{
    QList<double> times;
    for (int run = 0; run < RUNS; ++run) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.append(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(RUNS / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("history.jsonl"));
    const HistoryEntries entries = makeEntries();

    std::printf("download history, %d entries, median of %d runs\n", ENTRIES, RUNS);
    QByteArray bytes;
    std::printf("  serialize:              %8.1f ms\n", medianMs([&] { bytes = HistoryFile::serialize(entries); }));
    std::printf("  file size:              %8.1f MB\n", bytes.size() / 1e6);
    std::printf("  write (QSaveFile):      %8.1f ms\n", medianMs([&] { HistoryFile::write(path, entries); }));
    std::printf("  parse:                  %8.1f ms\n", medianMs([&] { HistoryFile::parse(bytes); }));
    std::printf("  read and parse:         %8.1f ms\n", medianMs([&] { HistoryFile::load(path); }));

    // Reading on a worker thread: how long the GUI thread is held at most, and until loaded().
    QList<double> stalls;
    QList<double> totals;
    for (int run = 0; run < RUNS; ++run) {
        DownloadHistory history(path);
        QElapsedTimer clock;
        QElapsedTimer sinceTick;
        double longest = 0;
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
        });
        QEventLoop loop;
        QObject::connect(&history, &DownloadHistory::loaded, &loop, &QEventLoop::quit);
        clock.start();
        sinceTick.start();
        ticker.start();
        history.load();
        loop.exec();
        longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
        totals.append(clock.nsecsElapsed() / 1e6);
        stalls.append(longest);
    }
    std::sort(stalls.begin(), stalls.end());
    std::sort(totals.begin(), totals.end());
    std::printf("  load on a worker:       %8.1f ms until loaded(), GUI thread held at most %.1f ms\n",
        totals.at(RUNS / 2), stalls.at(RUNS / 2));

    DownloadHistory history(path);
    history.load();
    history.saveNow();
    int next = ENTRIES;
    std::printf("  record a new video:     %8.3f ms\n", medianMs([&] {
        history.record({idOf(next), WATCH_URL_PREFIX + idOf(next), QStringLiteral("New"), QStringLiteral("/x.mp4"), 1,
            QDateTime::currentDateTimeUtc()});
        ++next;
    }));
    int again = 10;
    std::printf("  record one again:       %8.3f ms\n", medianMs([&] {
        history.record({idOf(again), WATCH_URL_PREFIX + idOf(again), QStringLiteral("Again"), QStringLiteral("/y.mp4"),
            1, QDateTime::currentDateTimeUtc()});
        again += 1000;
    }));
    int gone = 20;
    std::printf("  remove one:             %8.3f ms\n", medianMs([&] {
        history.remove({idOf(gone)});
        gone += 1000;
    }));
    QElapsedTimer lookups;
    lookups.start();
    int found = 0;
    for (int i = 0; i < ENTRIES; ++i)
        found += history.findByUrl(WATCH_URL_PREFIX + idOf(i)) != nullptr;
    std::printf("  find by address:        %8.3f us each (%d found)\n", lookups.nsecsElapsed() / 1e3 / ENTRIES, found);

    QByteArray archive;
    std::printf("  export archive:         %8.1f ms\n", medianMs([&] { archive = history.exportArchive(); }));
    // The ids above are not the service's, so the archive is one of the service's form instead.
    QStringList serviceIds;
    for (int i = 0; i < ENTRIES; ++i)
        serviceIds.append(QStringLiteral("%1").arg(i, 11, 36, QLatin1Char('0')));
    const QByteArray serviceArchive = DownloadArchive::format(serviceIds);
    std::printf("  import archive (new):   %8.1f ms\n", medianMs([&] {
        DownloadHistory fresh(QDir(dir.path()).filePath(QStringLiteral("import.jsonl")));
        fresh.load();
        fresh.importArchive(serviceArchive);
        fresh.clear();
        fresh.saveNow();
    }));
    history.saveNow();

    HistoryModel model(&history);
    std::printf("  window search (hits):   %8.1f ms\n", medianMs([&] {
        model.setFilter(QStringLiteral("part 9999"));
        model.setFilter(QString());
    }) / 2);
    std::printf("  window search (none):   %8.1f ms\n", medianMs([&] {
        model.setFilter(QStringLiteral("nothing like this"));
        model.setFilter(QString());
    }) / 2);

    // List rows whose files are gone: what drawing one "Progress" cell costs.
    ListModel list;
    list.setHistory(&history);
    VideoList videos;
    for (int i = 0; i < 1000; ++i)
        videos.append({QStringLiteral("Row %1").arg(i), WATCH_URL_PREFIX + idOf(i * 7)});
    list.setVideos(videos, dir.path());
    QEventLoop scan;
    QObject::connect(&list, &ListModel::scanFinished, &scan, &QEventLoop::quit);
    if (list.isScanning())
        scan.exec();
    int earlier = 0;
    const double cells = medianMs([&] {
        for (int row = 0; row < list.rowCount(); ++row) {
            earlier += list.index(row, ListModel::ProgressColumn).data().toString().size() > 0;
            list.index(row, ListModel::ProgressColumn).data(Qt::ToolTipRole);
        }
    });
    std::printf("  progress cell, text and tool tip: %.2f us per row (%d rows read earlier)\n",
        cells * 1000 / list.rowCount(), earlier / RUNS);
    return 0;
}
