// SPDX-License-Identifier: GPL-3.0-or-later
// "Download" pressed with 1,000 and 10,000 checked rows: the time the GUI thread spends in the
// press, the threads alive afterwards, and the CPU the process uses while all but four jobs wait
// (the four running ones run a stand-in yt-dlp that only sleeps). Then "Cancel all downloads".
// Runs offscreen with a temporary HOME, the window shown.
#include "core/download/download_queue.h"
#include "core/process/ytdlp.h"
#include "gui/web_engine_setup.h"
#include "mainwindow.h"
#include "settings_manager.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

int threadsAlive()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// CPU time of the calling thread: on a busy machine wall time mostly measures waiting for a core.
double threadCpuMs()
{
    timespec now {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double cpuSeconds()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void sandbox(const QString &home)
{
    QDir(home).mkpath(QStringLiteral("run"));
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (home + QStringLiteral("/run")).toUtf8());
    QFile::setPermissions(home + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// A yt-dlp that runs long and does nothing.
QString sleeper(const QString &directory)
{
    const QString path = QDir(directory).filePath(QStringLiteral("sleeping-yt-dlp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("#!/bin/sh\nexec sleep 60\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    QTemporaryDir downloads;
    if (!home.isValid() || !downloads.isValid())
        return 1;
    sandbox(home.path());
    prepareWebEngine();
    QApplication app(argc, argv);
    YtDlp::setProgramOverride(sleeper(home.path()));
    SettingsRecord &settings = SettingsManager::instance().get_settings();
    settings.setText(QStringLiteral("download_directory"), downloads.path());
    settings.setFlag(QStringLiteral("audio_only"), true);

    // What the process uses with nothing to do (the web engine of the hidden login window included).
    // The event loop runs as in the application (processEvents with a time limit would spin).
    const auto cpuOver2s = [] {
        const double before = cpuSeconds();
        QElapsedTimer wait;
        wait.start();
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        return 100.0 * (cpuSeconds() - before) / (wait.nsecsElapsed() / 1e9);
    };
    std::printf("%8s %14s %12s %16s %14s %14s %18s %14s\n", "rows", "press GUI ms", "(its CPU)", "threads before",
        "threads after", "CPU idle", "CPU while waiting", "cancel all ms");
    for (const int count : {1000, 10000}) {
        MainWindow window;
        window.reinit_model();
        // Shown, as in use: a visible list repaints what each queued row changes.
        window.show();
        const auto *model = window.findChild<ListModel *>();
        const auto *queue = window.findChild<DownloadQueue *>();
        VideoList videos;
        for (int i = 0; i < count; ++i)
            videos.append({QStringLiteral("Video number %1").arg(i),
                QStringLiteral("https://www.youtube.com/watch?v=%1").arg(i, 11, 10, QLatin1Char('x'))});
        window.handle_video_list(videos);
        while (model->isScanning())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        window.onSelectAllStateChanged(Qt::Checked);
        while (model->isRechecking())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const double idlePercent = cpuOver2s();
        const int before = threadsAlive();

        QElapsedTimer press;
        press.start();
        const double pressCpu = threadCpuMs();
        window.dl_vids();
        const double pressMs = press.nsecsElapsed() / 1e6;
        const double pressCpuMs = threadCpuMs() - pressCpu;
        QCoreApplication::processEvents();

        // Two seconds of waiting.
        const double cpuPercent = cpuOver2s();
        const int after = threadsAlive();

        QElapsedTimer cancel;
        cancel.start();
        window.findChild<QAction *>(QStringLiteral("actionCancel_all_downloads"))->trigger();
        const double cancelMs = cancel.nsecsElapsed() / 1e6;
        std::printf("%8d %14.1f %12.1f %16d %14d %13.2f%% %17.2f%% %14.1f\n", count, pressMs, pressCpuMs, before, after,
            idlePercent, cpuPercent, cancelMs);
        std::printf(
            "         (running %d, waiting %d during the wait)\n", queue->maxRunning(), count - queue->maxRunning());
    }
    return 0;
}
