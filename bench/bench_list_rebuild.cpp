// SPDX-License-Identifier: GPL-3.0-or-later
// Rebuilds the video list of the main window for 1,000, 10,000 and 100,000 rows against a download
// directory of 10,000 files. For each: the longest single stretch the GUI thread is busy from the
// rebuild until the rows show their completion (the search itself runs on a worker thread), the
// total time until then, one "Select All" click (and the longest pass of the event loop until the
// disk's answer to it is applied), and the per-row directory search the one listing replaces. Then the memory the
// window's list takes for 100,000 rows, beside what 100,000 rows of four QStandardItems (the list before it had a model
// of its own) take.
#include "core/download/downloaded_files.h"
#include "download_thread.h"
#include "gui/web_engine_setup.h"
#include "mainwindow.h"
#include "settings_manager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

constexpr int FILES = 10000;
constexpr int RUNS = 3;
constexpr int SEARCH_SAMPLE = 50;

QString title(int i)
{
    return QStringLiteral("Video number %1").arg(i, 5, 10, QLatin1Char('0'));
}

// 10,000 entries: finished files for most titles, partial files beside some, others' files.
bool fillDirectory(const QString &path)
{
    for (int i = 0; i < FILES; ++i) {
        const QString name = DownloadThread::sanitize_filename(title(i));
        QString file;
        switch (i % 4) {
        case 0:
        case 1:
            file = name + QStringLiteral(".mp4");
            break;
        case 2:
            file = name + QStringLiteral(".f137.mp4.part");
            break;
        default:
            file = QStringLiteral("Other_upload_%1.webm").arg(i);
        }
        QFile out(QDir(path).filePath(file));
        if (!out.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

VideoList rows(int count)
{
    VideoList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list.append({title(i), QStringLiteral("https://www.youtube.com/watch?v=%1").arg(i, 11, 10, QLatin1Char('x'))});
    return list;
}

template<typename Work> double medianMs(Work work)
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

void sandboxEnvironment(const QString &home)
{
    // Never the user's own settings: the window reads and may create its settings file.
    QDir(home).mkpath(QStringLiteral("run"));
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (home + QStringLiteral("/run")).toUtf8());
    QFile::setPermissions(home + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qunsetenv("USERPROFILE");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

// Resident memory of the process, in MiB.
double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// CPU time of the calling thread: on a busy machine wall time mostly measures waiting for a core.
double threadCpuMs()
{
    timespec now {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Runs the event loop until the list shows its completion; returns the longest single pass, in
// wall time and in the GUI thread's CPU time.
std::pair<double, double> settleLongestMs(const MainWindow &window)
{
    double longest = 0;
    double longestCpu = 0;
    const auto *model = window.findChild<ListModel *>();
    bool last = false;
    while (!last) {
        last = !model->isScanning();
        QElapsedTimer pass;
        pass.start();
        const double cpu = threadCpuMs();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        longest = std::max(longest, pass.nsecsElapsed() / 1e6);
        longestCpu = std::max(longestCpu, threadCpuMs() - cpu);
        if (!last)
            QThread::usleep(200);
    }
    return {longest, longestCpu};
}

struct RebuildTimes
{
    double longestGuiMs = 0;
    double callMs = 0; // handle_video_list itself (the list rebuilt with the new rows)
    double longestPassMs = 0; // the longest pass of the event loop after it (the search applied, painting)
    double untilSettledMs = 0;
    double longestGuiCpuMs = 0; // the longest stretch in the GUI thread's CPU time
};

RebuildTimes rebuild(MainWindow &window, const VideoList &list)
{
    RebuildTimes times;
    QElapsedTimer total;
    total.start();
    QElapsedTimer call;
    call.start();
    const double cpu = threadCpuMs();
    window.handle_video_list(list);
    times.callMs = call.nsecsElapsed() / 1e6;
    const double callCpu = threadCpuMs() - cpu;
    const auto [passMs, passCpuMs] = settleLongestMs(window);
    times.longestPassMs = passMs;
    times.longestGuiMs = std::max(times.callMs, times.longestPassMs);
    times.longestGuiCpuMs = std::max(callCpu, passCpuMs);
    times.untilSettledMs = total.nsecsElapsed() / 1e6;
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    QTemporaryDir downloads;
    if (!home.isValid() || !downloads.isValid())
        return 1;
    sandboxEnvironment(home.path());
    prepareWebEngine();
    QApplication app(argc, argv);

    if (!fillDirectory(downloads.path())) {
        std::fprintf(stderr, "cannot fill %s\n", qPrintable(downloads.path()));
        return 1;
    }
    SettingsManager::instance().get_settings().setText(QStringLiteral("download_directory"), downloads.path());

    // Memory first, on a fresh window: today's list against the QStandardItem list it replaced.
    double modelMiB = 0;
    double itemsMiB = 0;
    {
        const VideoList many = rows(100000);
        MainWindow window;
        window.reinit_model();
        window.show();
        QCoreApplication::processEvents();
        const double before = residentMiB();
        rebuild(window, many);
        modelMiB = residentMiB() - before;

        // What the list cost before: four items per row, the title -> path table the rebuild
        // filled, and a tree view showing them.
        const double beforeItems = residentMiB();
        QStandardItemModel items;
        QHash<QString, QString> paths;
        for (const VideoEntry &entry : many) {
            auto *check = new QStandardItem;
            check->setCheckable(true);
            items.appendRow({check, new QStandardItem(entry.title), new QStandardItem(entry.url), new QStandardItem});
            paths.insert(entry.title,
                DownloadedFiles::joinPath(downloads.path(), DownloadThread::sanitize_filename(entry.title)));
        }
        QTreeView view;
        view.setUniformRowHeights(true);
        view.setModel(&items);
        view.show();
        QCoreApplication::processEvents();
        itemsMiB = residentMiB() - beforeItems;
    }

    MainWindow window;
    window.reinit_model();
    window.show();
    QCoreApplication::processEvents();
    const auto *model = window.findChild<ListModel *>();

    std::printf("download directory: %d files; median of %d runs (times in ms)\n", FILES, RUNS);
    std::printf("%8s %12s %12s %12s %12s %12s %11s %10s %13s %10s %12s %15s %19s\n", "rows", "longest GUI", "(its CPU)",
        "(rebuild", "longest pass)", "until shown", "select all", "(its CPU)", "answer pass", "(its CPU)",
        "one listing", "per-row search", "est. per-row total");
    for (const int count : {1000, 10000, 100000}) {
        const VideoList list = rows(count);
        QList<RebuildTimes> runs;
        for (int run = 0; run < RUNS; ++run)
            runs.append(rebuild(window, list));
        std::sort(runs.begin(), runs.end(),
            [](const RebuildTimes &a, const RebuildTimes &b) { return a.longestGuiMs < b.longestGuiMs; });
        const RebuildTimes median = runs.at(RUNS / 2);

        // "Select All" checked and unchecked again: the GUI thread's part of a click (the disk is
        // asked on a worker thread, whose answer the unchecking drops).
        const double selectAll = medianMs([&] {
            window.onSelectAllStateChanged(Qt::Checked);
            window.onSelectAllStateChanged(Qt::Unchecked);
        }) / 2;
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        // One click whose answer is applied: the click, then the longest pass of the event loop
        // until the disk's answer is in (wall and CPU).
        const double selectCpuStart = threadCpuMs();
        window.onSelectAllStateChanged(Qt::Checked);
        const double selectAllCpu = threadCpuMs() - selectCpuStart;
        double answerPass = 0;
        double answerPassCpu = 0;
        while (model->isRechecking()) {
            QElapsedTimer pass;
            pass.start();
            const double cpu = threadCpuMs();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            answerPass = std::max(answerPass, pass.nsecsElapsed() / 1e6);
            answerPassCpu = std::max(answerPassCpu, threadCpuMs() - cpu);
            QThread::usleep(200);
        }
        window.onSelectAllStateChanged(Qt::Unchecked);

        // The completion part of the rebuild alone: one listing decides every row.
        const double listing = medianMs([&] {
            DownloadedFiles index;
            for (const VideoEntry &entry : list)
                index.isComplete(model->pathsByTitle().value(entry.title));
        });

        // What the one listing replaces: a search of the directory for every row. Measured on a
        // sample of rows, since 10,000 of them would take minutes.
        const double sample = medianMs([&] {
            for (int i = 0; i < SEARCH_SAMPLE; ++i)
                DownloadThread::is_download_complete(model->pathsByTitle().value(title(i * count / SEARCH_SAMPLE)));
        });
        const double perRow = sample / SEARCH_SAMPLE;
        std::printf("%8d %12.1f %12.1f %12.1f %12.1f %12.1f %11.1f %10.1f %13.1f %10.1f %12.1f %15.3f %19.0f\n", count,
            median.longestGuiMs, median.longestGuiCpuMs, median.callMs, median.longestPassMs, median.untilSettledMs,
            selectAll, selectAllCpu, answerPass, answerPassCpu, listing, perRow, perRow * count);
    }
    std::printf("memory for 100,000 rows (list, title -> path table, view): %.1f MiB with the list model, %.1f MiB "
                "with QStandardItems (%.0f%%)\n",
        modelMiB, itemsMiB, itemsMiB > 0 ? 100.0 * modelMiB / itemsMiB : 0.0);
    return 0;
}
