// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up cost: time from process start to the main window shown, and resident memory then, for
// a user who is not logged in and for one whose cookie file logs them in (whose login window's
// browser starts after the main window is shown). Runs itself as a child several times (each with
// a fresh temporary HOME) and prints medians.
//   bench_startup [runs]
#include "../tests/process_test_support.h"
#include "core/account/cookie_jar.h"
#include "gui/web_engine_setup.h"
#include "mainwindow.h"
#include "settings_manager.h"
#include "youtube_login_dialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {

// Resident set size of one process, in KiB.
long residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Resident memory of a process and all its descendants (the web engine's helpers among them).
long treeResidentKiB(qint64 root)
{
    QHash<qint64, qint64> parentOf;
    for (const ProcessInfo &process : allProcesses())
        parentOf.insert(process.pid, process.ppid);
    long total = 0;
    for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
        for (qint64 p = it.key(); p > 1; p = parentOf.value(p, 0)) {
            if (p == root) {
                total += residentKiB(it.key());
                break;
            }
        }
    }
    return total;
}

// A cookie file holding the three login cookies, valid for a day.
void writeLoginCookieFile()
{
    const qint64 later = CookieJar::currentTime() + 86400;
    QList<JarCookie> cookies;
    for (const char *name : {"SID", "HSID", "SSID"}) {
        JarCookie cookie;
        cookie.domain = QStringLiteral(".youtube.com");
        cookie.path = QStringLiteral("/");
        cookie.name = QString::fromLatin1(name);
        cookie.value = QStringLiteral("bench");
        cookie.expiry = later;
        cookies << cookie;
    }
    QFile file(QDir(SettingsManager::get_config_directory()).filePath(QStringLiteral("youtube_cookies.txt")));
    if (file.open(QIODevice::WriteOnly))
        file.write(CookieFile::serialize(cookies, CookieJar::currentTime()));
}

int child(int argc, char *argv[], bool loggedIn)
{
    prepareWebEngine();
    quietToolkitLogging();
    QApplication app(argc, argv);
    if (loggedIn)
        writeLoginCookieFile();
    QElapsedTimer sinceShown;
    MainWindow window;
    // The login window the main window made, a window of its own.
    YoutubeLoginDialog *login = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<YoutubeLoginDialog *>(widget))
            login = found;
    }
    if (login) {
        QObject::connect(login, &YoutubeLoginDialog::browser_created, [&sinceShown] {
            std::printf("BROWSER %.1f\n", sinceShown.nsecsElapsed() / 1e6);
            std::fflush(stdout);
        });
    }
    window.reinit_model();
    window.show();
    sinceShown.start();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    std::printf("SHOWN\n");
    std::fflush(stdout);
    QTest::qWait(1500); // let the login window's browser processes settle before memory is read
    std::printf("RSS %ld %ld\n", residentKiB(QCoreApplication::applicationPid()),
        treeResidentKiB(QCoreApplication::applicationPid()));
    std::fflush(stdout);
    return 0;
}

template<typename T> T median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? T() : values.at(values.size() / 2);
}

struct Figures
{
    QList<double> shownMs;
    QList<double> browserMs; // from the window shown to the browser built
    QList<long> appKiB, treeKiB;
};

Figures measure(int runs, bool loggedIn)
{
    Figures figures;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer clock;
        clock.start();
        process.start(QCoreApplication::applicationFilePath(),
            {loggedIn ? QStringLiteral("--child-logged-in") : QStringLiteral("--child")});
        double shown = -1;
        while (process.waitForReadyRead(60000)) {
            while (process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                if (line == "SHOWN")
                    shown = clock.nsecsElapsed() / 1e6;
                else if (line.startsWith("BROWSER "))
                    figures.browserMs << line.mid(8).toDouble();
                else if (line.startsWith("RSS ")) {
                    const QList<QByteArray> parts = line.split(' ');
                    figures.appKiB << parts.value(1).toLong();
                    figures.treeKiB << parts.value(2).toLong();
                }
            }
        }
        process.waitForFinished(30000);
        if (shown >= 0)
            figures.shownMs << shown;
    }
    return figures;
}

void print(const char *title, const Figures &figures)
{
    std::printf("%s\n", title);
    std::printf("  process start to main window shown: median %.1f ms\n", median(figures.shownMs));
    std::printf("  resident memory 1.5 s after shown: application %.1f MiB, with its child processes %.1f MiB "
                "(medians)\n",
        median(figures.appKiB) / 1024.0, median(figures.treeKiB) / 1024.0);
    if (figures.browserMs.isEmpty())
        std::printf("  login window's browser: not started\n");
    else
        std::printf(
            "  login window's browser built %.1f ms after the window was shown (median)\n", median(figures.browserMs));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return child(argc, argv, false);
    if (argc > 1 && QByteArray(argv[1]) == "--child-logged-in")
        return child(argc, argv, true);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    const Figures loggedOut = measure(runs, false);
    const Figures loggedIn = measure(runs, true);
    std::printf("runs: %d each\n", runs);
    print("not logged in (no cookie file):", loggedOut);
    print("logged in (cookie file with the login cookies):", loggedIn);
    return 0;
}
