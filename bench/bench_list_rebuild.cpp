// SPDX-License-Identifier: GPL-3.0-or-later
// Rebuilds the video list of the main window for 1,000 and 10,000 rows against a download
// directory of 10,000 files, and compares it with searching the directory once per row (what the
// rebuild would cost if every row asked DownloadThread::is_download_complete on its own). Also
// times one "Select All" click and the completion decisions of a rebuild on their own.
#include "completion_index.h"
#include "download_thread.h"
#include "mainwindow.h"
#include "settings_manager.h"
#include "web_engine_setup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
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
    MainWindow window;
    window.reinit_model();
    window.show();
    QCoreApplication::processEvents();

    std::printf("download directory: %d files; median of %d runs\n", FILES, RUNS);
    std::printf("%8s %12s %12s %16s %20s %22s %8s\n", "rows", "rebuild ms", "select ms", "one listing ms",
        "per-row search ms", "est. per-row total ms", "ratio");
    double previousRebuild = 0;
    for (const int count : {1000, 10000}) {
        window.yt_chan_vids_titles_links = rows(count);
        // With the layout work that the rebuild leaves for the event loop.
        const double rebuild = medianMs([&] {
            window.populate_window_list();
            QCoreApplication::processEvents();
        });

        // "Select All" checked and unchecked again: one listing per click.
        const double selectAll = medianMs([&] {
            window.onSelectAllStateChanged(Qt::Checked);
            window.onSelectAllStateChanged(Qt::Unchecked);
            QCoreApplication::processEvents();
        }) / 2;

        // The completion part of the rebuild alone: one listing decides every row.
        const double listing = medianMs([&] {
            CompletionIndex index;
            for (const VideoEntry &entry : std::as_const(window.yt_chan_vids_titles_links))
                index.isComplete(window.dl_path_correspondences.value(entry.title));
        });

        // What the rebuild replaces: a search of the directory for every row. Measured on a
        // sample of rows, since 10,000 of them would take minutes.
        const double sample = medianMs([&] {
            for (int i = 0; i < SEARCH_SAMPLE; ++i)
                DownloadThread::is_download_complete(
                    window.dl_path_correspondences.value(title(i * count / SEARCH_SAMPLE)));
        });
        const double perRow = sample / SEARCH_SAMPLE;
        const double perRowTotal = perRow * count;
        std::printf("%8d %12.1f %12.1f %16.1f %20.3f %22.0f %7.0fx\n", count, rebuild, selectAll, listing, perRow,
            perRowTotal, perRowTotal / rebuild);
        if (previousRebuild > 0)
            std::printf(
                "growth of the rebuild from 1,000 to 10,000 rows: %.1fx (linear: 10x)\n", rebuild / previousRebuild);
        previousRebuild = rebuild;
    }
    return 0;
}
