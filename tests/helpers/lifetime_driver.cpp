// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora's process without its window, for the tests of how it ends: it starts the guard and the
// signal hand-over as main() does, runs real downloads until its event loop ends, then tears down
// as the window does (every job stopped, every thread waited for). In its window mode it is the
// window itself, closed while its workers run.
//   lifetime_driver busy <server> <directory>
//       a download job of a throttled file, and a yt-dlp run that has ffmpeg fetch another
//       throttled file (a long ffmpeg, yt-dlp's child, silent as a merge is); runs until a signal
//   lifetime_driver complete <server> <directory>
//       a download job of a short clip; ends by itself once it is done
//   lifetime_driver window <server> <directory>
//       the main window, with a list job, a format probe and an engine check that all wait for
//       yt-dlp (the fake of tests/fixtures, behind <directory>/yt-dlp, whose --version hangs);
//       runs until a signal, then closes the window and prints "CLOSED <workers> <left>": the
//       window's threads and its download queue as they were when it began to close, and how many
//       of them are left once it is gone. Then waits until its standard input ends.
// <server> is the fixture server's "http://127.0.0.1:<port>". Prints "GUARD <pid>" first and
// "ENDED <completed> <failed>" when its event loop has ended.
#include "core/account/login_state.h"
#include "core/download/download_queue.h"
#include "core/process/child_guard.h"
#include "core/process/termination_signals.h"
#include "core/process/ytdlp.h"
#include "download_test_support.h"
#include "gui/list_model.h"
#include "process_test_support.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <memory>

namespace {

// Slow enough that neither run ends by itself while a test looks at it.
const QString SLOW = QStringLiteral("/slow/20000/big.mp4");

// Videos of the fake yt-dlp that answer once a file of their id is in $FAKE_YTDLP_GATES: the
// first is listed with its gate open, then probed with it closed; the second is never let through.
const QString PROBED = QStringLiteral("gateAAAAAAA");
const QString LISTED = QStringLiteral("gateBBBBBBB");

QString watchAddress(const QString &id)
{
    return QStringLiteral("https://www.youtube.com/watch?v=") + id;
}

// The fake yt-dlp behind a script in directory (whose command line names the test's folder): its
// --version answers nothing for ten minutes; its other runs note a SIGTERM, which a stop at once
// never sends.
QString writeYtDlp(const QString &directory)
{
    const QString fake = QStringLiteral(VELMORA_TEST_FIXTURES "/fake-yt-dlp");
    const QString terms = QDir(directory).filePath(QStringLiteral("terms"));
    return writeScript(QDir(directory).filePath(QStringLiteral("yt-dlp")),
        QStringLiteral("case \" $* \" in *\" --version \"*) sleep 600; exit 0;; esac\n"
                       "trap 'echo TERM >> \"%1\"' TERM\n\"%2\" \"$@\"")
            .arg(terms, fake));
}

void fetch(const MainWindow &window, const QString &address)
{
    addressField(window)->setText(address);
    fetchButton(window)->click();
}

// Opens the window and starts its three workers; false when one of them did not start.
bool startWindowWorkers(MainWindow &window, const QString &directory)
{
    const QString gates = QDir(directory).filePath(QStringLiteral("gates"));
    QDir().mkpath(gates);
    qputenv("FAKE_YTDLP_GATES", gates.toLocal8Bit());
    QFile gate(QDir(gates).filePath(PROBED));
    if (!gate.open(QIODevice::WriteOnly))
        return false;
    gate.close();
    fetch(window, watchAddress(PROBED));
    if (!QTest::qWaitFor([&] { return listModel(window)->rowCount() == 1 && fetchButton(window)->isEnabled(); }, 60000))
        return false;
    gate.remove();
    fetch(window, watchAddress(LISTED));
    if (!chooseFromRowMenu(window, 0, QStringLiteral("Choose format…")))
        return false;
    window.start_engine_check();
    return true;
}

// The window's threads (wherever they are among its children) and its download queue.
QList<QPointer<QObject>> workersOf(const MainWindow &window)
{
    QList<QPointer<QObject>> workers;
    for (QThread *thread : window.findChildren<QThread *>())
        workers.append(thread);
    workers.append(downloadQueue(window));
    return workers;
}

// Closes the window and tells what was left of its workers (see the modes above).
void closeWindow(std::unique_ptr<MainWindow> window, const QList<QPointer<QObject>> &workers)
{
    window.reset();
    const auto left = std::count_if(workers.cbegin(), workers.cend(), [](const QPointer<QObject> &o) { return o; });
    std::printf("CLOSED %lld %lld\n", static_cast<long long>(workers.size()), static_cast<long long>(left));
    std::fflush(stdout);
    while (std::getchar() != EOF) { }
}

} // namespace

int main(int argc, char *argv[])
{
    ChildGuard::start();
    const bool windowMode = argc > 1 && qstrcmp(argv[1], "window") == 0;
    const std::unique_ptr<QCoreApplication> app(
        windowMode ? new QApplication(argc, argv) : new QCoreApplication(argc, argv));
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::received, app.get(), [] { QCoreApplication::quit(); });

    const QStringList arguments = app->arguments();
    if (arguments.size() != 4)
        return 2;
    const QString &mode = arguments.at(1);
    const QString &server = arguments.at(2);
    const QString &directory = arguments.at(3);
    std::printf("GUARD %lld\n", static_cast<long long>(ChildGuard::guardProcessId()));
    std::fflush(stdout);

    if (windowMode) {
        YtDlp::setProgramOverride(writeYtDlp(directory));
        std::unique_ptr<MainWindow> window = openMainWindow(directory);
        if (!startWindowWorkers(*window, directory))
            return 3;
        std::printf("STARTED\n");
        std::fflush(stdout);
        // As they are when the signal comes: quitting closes the format dialog, and with it its probe.
        QList<QPointer<QObject>> workers;
        QObject::connect(&terminationSignals, &TerminationSignals::received, window.get(),
            [&workers, &window] { workers = workersOf(*window); });
        const int code = app->exec();
        closeWindow(std::move(window), workers);
        return code;
    }

    LoginState login;
    DownloadQueue queue(&login);
    const auto settings = std::make_shared<const SettingsRecord>(jobSettings(directory));
    int completed = 0;
    int failed = 0;
    QObject::connect(&queue, &DownloadQueue::batchFinished, app.get(), [&](int done, int notDone) {
        completed = done;
        failed = notDone;
        if (mode == QLatin1String("complete"))
            QCoreApplication::quit();
    });

    std::unique_ptr<QThread> ffmpegRun;
    if (mode == QLatin1String("busy")) {
        queue.enqueue(server + SLOW, 0, QStringLiteral("Downloaded by yt-dlp"), settings);
        const QString output = QDir(directory).filePath(QStringLiteral("fetched-by-ffmpeg.%(ext)s"));
        ffmpegRun.reset(QThread::create([server, output] {
            YtDlp::run({QStringLiteral("--quiet"), QStringLiteral("--downloader"), QStringLiteral("ffmpeg"),
                           QStringLiteral("--downloader-args"), QStringLiteral("ffmpeg:-nostats -loglevel error"),
                           QStringLiteral("-o"), output},
                {server + SLOW});
        }));
        ffmpegRun->start();
    } else if (mode == QLatin1String("complete")) {
        queue.enqueue(server + QStringLiteral("/clip.mp4"), 0, QStringLiteral("Short clip"), settings);
    } else {
        return 2;
    }

    const int code = app->exec();
    if (ffmpegRun) {
        ffmpegRun->requestInterruption();
        ffmpegRun->wait();
    }
    queue.stopAll();
    std::printf("ENDED %d %d\n", completed, failed);
    std::fflush(stdout);
    return code;
}
