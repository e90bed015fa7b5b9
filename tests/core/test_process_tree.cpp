// SPDX-License-Identifier: GPL-3.0-or-later
// Stopping a run ends everything the program started, on every platform (a process group on
// Linux, a job object on Windows). The program is a C++ stand-in that starts a child of its own.
#include "core/process/program_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QFile>
#endif

namespace {

QString standIn()
{
    QString name = QStringLiteral("standin_program");
#ifdef Q_OS_WIN
    name += QStringLiteral(".exe");
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

bool processAlive(qint64 pid)
{
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    if (!process)
        return false;
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
#else
    // A killed child waits as a zombie until whoever adopted it reaps it: that counts as ended.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && line.size() > close + 2 && line.at(close + 2) != 'Z' && line.at(close + 2) != 'X';
#endif
}

} // namespace

class TestProcessTree : public QObject
{
    Q_OBJECT

private slots:
    void stoppingARunEndsItsChildren();
    void aProgramAnswers();
};

void TestProcessTree::stoppingARunEndsItsChildren()
{
    qint64 childPid = 0;
    ProgramOutcome outcome;
    QThread *worker = QThread::create([&] {
        ProgramCommand command;
        command.program = standIn();
        command.arguments = {QStringLiteral("tree")};
        command.stopOnInterruption = true;
        ProgramRun run(command);
        // Once the child runs, the thread is asked to stop, which stops the run.
        outcome = run.finish({}, [&](const QByteArray &data) {
            childPid = data.trimmed().toLongLong();
            QThread::currentThread()->requestInterruption();
        });
    });
    worker->start();
    QVERIFY(worker->wait());
    delete worker;
    QVERIFY2(childPid > 0, "the stand-in reported its child");
    QCOMPARE(outcome.end, ProgramOutcome::End::Interrupted);
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(childPid), 60000);
}

void TestProcessTree::aProgramAnswers()
{
    const std::optional<ProgramAnswer> answer = ProgramRun::ask(standIn(), {QStringLiteral("version")});
    QVERIFY(answer);
    QCOMPARE(answer->exitCode, 0);
    QCOMPARE(answer->output.trimmed(), QStringLiteral("standin 1.0"));
}

QTEST_GUILESS_MAIN(TestProcessTree)
#include "test_process_tree.moc"
