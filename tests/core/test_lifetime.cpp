// SPDX-License-Identifier: GPL-3.0-or-later
// How Velmora's process ends, seen from outside. SIGTERM, SIGHUP and a terminal's Ctrl-C end it as
// its Exit does: exit code 0, every run stopped. SIGKILL of it, or of its terminal's whole process
// group, leaves no program it started running: the guard ends them. A normal end leaves the guard
// nothing to do, and the guard never holds Velmora's files or terminal. The process is
// lifetime_driver (tests/helpers), which runs the real yt-dlp and ffmpeg against the fixture
// server; the programs are found by their command line, which names the test's folder, and by
// process group, never by parent (a killed program's children are adopted by another process).
// Closing the window while its workers wait for yt-dlp ends every one of its threads, deletes them
// and leaves none of their programs running, before the process itself ends.
#include "fixture_server.h"
#include "process_test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <memory>
#include <sys/types.h>
#include <unistd.h>

namespace {

// A process with what its command line and working folder say of it.
struct Process
{
    ProcessInfo info;
    QString commandLine;
    QString workingDirectory;
};

QList<Process> runningProcesses()
{
    QList<Process> result;
    for (const ProcessInfo &info : allProcesses()) {
        if (!info.running())
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(info.pid));
        const QByteArray arguments = cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll() : QByteArray();
        result.append({info, QString::fromLocal8Bit(QByteArray(arguments).replace('\0', ' ')),
            QFile::symLinkTarget(QStringLiteral("/proc/%1/cwd").arg(info.pid))});
    }
    return result;
}

// The running programs of one driver's runs: those that name its server (whose port is this
// test's own) or its folder, or work in its folder, and those of groups; the driver and the guard
// themselves aside.
QList<Process> programsOf(const QStringList &marks, const QSet<qint64> &driverAndGuard, const QSet<qint64> &groups = {})
{
    QList<Process> found;
    for (const Process &process : runningProcesses()) {
        if (driverAndGuard.contains(process.info.pid))
            continue;
        const bool marked = std::any_of(marks.cbegin(), marks.cend(), [&](const QString &mark) {
            return process.commandLine.contains(mark) || process.workingDirectory.startsWith(mark);
        });
        if (marked || groups.contains(process.info.pgrp))
            found.append(process);
    }
    return found;
}

bool isRunning(qint64 pid)
{
    const std::optional<ProcessInfo> process = readProcess(pid);
    return process && process->running();
}

QString describe(const QList<Process> &processes)
{
    QStringList lines;
    for (const Process &process : processes)
        lines << QStringLiteral("%1 (group %2): %3")
                     .arg(process.info.pid)
                     .arg(process.info.pgrp)
                     .arg(process.commandLine);
    return lines.join(QLatin1Char('\n'));
}

// lifetime_driver, in a process group of its own as a program started from a terminal is (the
// terminal's Ctrl-C goes to that whole group).
class Driver
{
public:
    Driver(const QString &mode, const QString &server, const QString &folder)
    {
        m_process.setProgram(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lifetime_driver")));
        m_process.setArguments({mode, server, folder});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setChildProcessModifier([] { ::setpgid(0, 0); });
        m_process.start();
    }
    ~Driver()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(30000);
        }
    }

    qint64 pid() const { return m_process.processId(); }
    // The guard's process id, from the driver's first line; 0 when there is none.
    qint64 guard()
    {
        const QByteArray first = line(0);
        return first.startsWith("GUARD ") ? first.mid(6).toLongLong() : 0;
    }
    // The driver's line number index (from 0), once it has printed it; empty if it ends first.
    QByteArray line(int index)
    {
        while (m_output.count('\n') <= index && m_process.waitForReadyRead(120000))
            m_output += m_process.readAllStandardOutput();
        const QList<QByteArray> lines = m_output.split('\n');
        return index < lines.size() - 1 ? lines.at(index) : QByteArray();
    }
    bool waitForEnd()
    {
        const bool ended = m_process.waitForFinished(120000);
        m_output += m_process.readAllStandardOutput();
        return ended;
    }
    QProcess &process() { return m_process; }
    QByteArray output() const { return m_output; }

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace

class TestLifetime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void endingBySignal_data();
    void endingBySignal();
    void normalEndLeavesGuardNothingToDo();
    void closingTheWindowEndsItsWorkers();

private:
    std::unique_ptr<FixtureServer> m_server;
};

void TestLifetime::initTestCase()
{
    m_server = std::make_unique<FixtureServer>();
    QVERIFY(m_server->isRunning());
}

void TestLifetime::endingBySignal_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("toWholeGroup");
    QTest::addColumn<bool>("endsAsExitDoes");
    QTest::newRow("SIGTERM") << int(SIGTERM) << false << true;
    QTest::newRow("SIGHUP") << int(SIGHUP) << false << true;
    QTest::newRow("Ctrl-C to the terminal's group") << int(SIGINT) << true << true;
    QTest::newRow("SIGKILL") << int(SIGKILL) << false << false;
    QTest::newRow("SIGKILL to the terminal's group") << int(SIGKILL) << true << false;
}

void TestLifetime::endingBySignal()
{
    QFETCH(int, signalNumber);
    QFETCH(bool, toWholeGroup);
    QFETCH(bool, endsAsExitDoes);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Driver driver(QStringLiteral("busy"), m_server->url(QString()), folder.path());
    const qint64 guard = driver.guard();
    QVERIFY2(guard > 0, driver.output().constData());

    const QStringList marks {m_server->url(QString()), folder.path()};
    const QSet<qint64> driverAndGuard {driver.pid(), guard};
    // Both runs are under way: the download job's yt-dlp, and the ffmpeg that the other yt-dlp started.
    const auto underWay = [&] {
        int ytDlp = 0;
        int ffmpeg = 0;
        for (const Process &process : programsOf(marks, driverAndGuard)) {
            ytDlp += process.commandLine.contains(QLatin1String("yt-dlp"));
            ffmpeg += process.commandLine.startsWith(QLatin1String("ffmpeg"));
        }
        return ytDlp >= 2 && ffmpeg >= 1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(underWay(), 60000);
    QSet<qint64> groups;
    for (const Process &process : programsOf(marks, driverAndGuard))
        groups.insert(process.info.pgrp);
    QVERIFY(!groups.contains(driver.pid())); // every run has a group of its own
    const auto left = [&] { return programsOf(marks, driverAndGuard, groups); };

    QCOMPARE(::kill(toWholeGroup ? -pid_t(driver.pid()) : pid_t(driver.pid()), signalNumber), 0);
    QVERIFY(driver.waitForEnd());
    if (endsAsExitDoes) {
        QCOMPARE(driver.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(driver.process().exitCode(), 0);
        QVERIFY2(driver.output().contains("\nENDED "), driver.output().constData());
        // The teardown waited for every run: nothing of them is left.
        QVERIFY2(left().isEmpty(), qPrintable(describe(left())));
    } else {
        QCOMPARE(driver.process().exitStatus(), QProcess::CrashExit);
        QTRY_VERIFY2_WITH_TIMEOUT(left().isEmpty(), qPrintable(describe(left())), 30000);
    }
    // The guard has nothing left to do and is gone too.
    QTRY_VERIFY_WITH_TIMEOUT(!isRunning(guard), 30000);
}

void TestLifetime::normalEndLeavesGuardNothingToDo()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Driver driver(QStringLiteral("complete"), m_server->url(QString()), folder.path());
    const qint64 guard = driver.guard();
    QVERIFY2(guard > 0, driver.output().constData());

    // Out of the terminal's reach (a session of its own), and holding nothing of Velmora's: its
    // standard streams are /dev/null and its one other descriptor is its channel, so no reader of
    // Velmora's output waits for the guard.
    const auto guardDetached = [&] {
        const std::optional<ProcessInfo> guardProcess = readProcess(guard);
        const std::optional<ProcessInfo> driverProcess = readProcess(driver.pid());
        if (!guardProcess || !driverProcess || guardProcess->session == driverProcess->session)
            return false;
        const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(guard));
        const QStringList entries = descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        return entries.size() == 4 && std::all_of(entries.cbegin(), entries.cend(), [&](const QString &entry) {
            const QString target = QFile::symLinkTarget(descriptors.filePath(entry));
            return target == QLatin1String("/dev/null")
                || (entry == QLatin1String("3") && target.contains(QLatin1String("socket:")));
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(guardDetached(), 30000);

    QVERIFY(driver.waitForEnd());
    QCOMPARE(driver.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(driver.process().exitCode(), 0);
    QVERIFY2(driver.output().contains("\nENDED 1 0"), driver.output().constData());
    const QStringList files = QDir(folder.path()).entryList({QStringLiteral("*.mp4")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QCOMPARE(QFileInfo(QDir(folder.path()).filePath(files.first())).size(),
        QFileInfo(QStringLiteral(VELMORA_TEST_MEDIA "/clip.mp4")).size());
    QTRY_VERIFY_WITH_TIMEOUT(!isRunning(guard), 30000);
}

void TestLifetime::closingTheWindowEndsItsWorkers()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Driver driver(QStringLiteral("window"), m_server->url(QString()), folder.path());
    const qint64 guard = driver.guard();
    QVERIFY2(guard > 0, driver.output().constData());
    QCOMPARE(driver.line(1), QByteArray("STARTED"));

    // The driver's yt-dlp is a script in the folder: each run is that script and what it started
    // in the run's group.
    const QStringList marks {folder.path()};
    const QSet<qint64> driverAndGuard {driver.pid(), guard};
    const auto runOf = [&](const QString &what) -> std::optional<qint64> {
        for (const Process &process : programsOf(marks, driverAndGuard)) {
            if (process.commandLine.contains(what)
                && processesInGroups({process.info.pgrp}).size() >= 2) // its fake yt-dlp or sleep too
                return process.info.pgrp;
        }
        return std::nullopt;
    };
    // The list job, the format probe and the engine check are all waiting for their yt-dlp runs.
    const QStringList runs {QStringLiteral("gateBBBBBBB"), QStringLiteral("gateAAAAAAA"), QStringLiteral("--version")};
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(runs.cbegin(), runs.cend(), [&](const QString &run) { return runOf(run); }), 60000);
    QSet<qint64> groups;
    for (const QString &run : runs)
        groups.insert(*runOf(run));
    QCOMPARE(groups.size(), 3);

    QCOMPARE(::kill(pid_t(driver.pid()), SIGTERM), 0);
    // Three threads and the download queue, none of them left once the window is gone.
    QCOMPARE(driver.line(2), QByteArray("CLOSED 4 0"));
    // The driver still runs (and with it the guard, which has nothing to do): the window's
    // teardown itself stopped every run, at once, without asking first.
    const QList<Process> left = programsOf(marks, driverAndGuard, groups);
    QVERIFY2(left.isEmpty(), qPrintable(describe(left)));
    QVERIFY(isRunning(guard));
    QVERIFY(!QFile::exists(QDir(folder.path()).filePath(QStringLiteral("terms"))));

    driver.process().closeWriteChannel();
    QVERIFY(driver.waitForEnd());
    QCOMPARE(driver.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(driver.process().exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!isRunning(guard), 30000);
}

QTEST_GUILESS_MAIN(TestLifetime)
#include "test_lifetime.moc"
