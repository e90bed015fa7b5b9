// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up cost: time from process start to the main window shown, and resident memory then.
// Runs itself as a child several times (each with a fresh temporary HOME) and prints medians.
//   bench_startup [runs]
#include "mainwindow.h"
#include "web_engine_setup.h"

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
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        parentOf.insert(pid, fields.value(1).toLongLong());
    }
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

int child(int argc, char *argv[])
{
    prepareWebEngine();
    QApplication app(argc, argv);
    MainWindow window;
    window.reinit_model();
    window.show();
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

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return child(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    QList<double> shownMs;
    QList<long> appKiB, treeKiB;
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
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        double shown = -1;
        while (process.waitForReadyRead(60000)) {
            while (process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                if (line == "SHOWN")
                    shown = clock.nsecsElapsed() / 1e6;
                else if (line.startsWith("RSS ")) {
                    const QList<QByteArray> parts = line.split(' ');
                    appKiB << parts.value(1).toLong();
                    treeKiB << parts.value(2).toLong();
                }
            }
        }
        process.waitForFinished(30000);
        if (shown >= 0)
            shownMs << shown;
    }
    std::printf("runs: %d\n", runs);
    std::printf("process start to main window shown: median %.1f ms\n", median(shownMs));
    std::printf("resident memory when shown: application %.1f MiB, with its child processes %.1f MiB (medians)\n",
        median(appKiB) / 1024.0, median(treeKiB) / 1024.0);
    return 0;
}
