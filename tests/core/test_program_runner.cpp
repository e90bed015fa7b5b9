// SPDX-License-Identifier: GPL-3.0-or-later
// The one program runner: a run stopped at its time-out or on interruption leaves no process of
// its group behind (what the program started goes too); a run that is not to be interrupted
// goes on when its thread is asked to stop; and a program's answer is told apart from a program
// that did not start or was killed.
#include "core/process/program_runner.h"
#include "process_test_support.h"
#include "stdout_capture.h"

#include <QThread>
#include <QtTest>
#include <memory>
#include <sys/wait.h>

Q_DECLARE_METATYPE(ProgramOutcome::End)

namespace {

const QString SHELL = QStringLiteral("/bin/sh");

// The outcome of a run in a thread of its own that asks itself to stop once the program has
// printed its first line.
ProgramOutcome runInterruptedThread(const ProgramCommand &command)
{
    ProgramOutcome outcome;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        ProgramRun run(command);
        outcome = run.finish({}, [](const QByteArray &data) {
            if (data.contains('\n'))
                QThread::currentThread()->requestInterruption();
        });
    }));
    thread->start();
    thread->wait();
    return outcome;
}

} // namespace

class TestProgramRunner : public QObject
{
    Q_OBJECT

private slots:
    void stoppedRunLeavesNoProcess_data();
    void stoppedRunLeavesNoProcess();
    void runGoesOnWhenNotToBeInterrupted();
    void programEndedLeavesNothingInItsGroup();
    void processOutlivingKillIsGivenUp();
    void askTellsAnswersFromFailures_data();
    void askTellsAnswersFromFailures();
};

void TestProgramRunner::stoppedRunLeavesNoProcess_data()
{
    QTest::addColumn<bool>("byTimeout");
    QTest::addColumn<ProgramOutcome::End>("end");
    QTest::newRow("time-out") << true << ProgramOutcome::End::TimedOut;
    QTest::newRow("interruption") << false << ProgramOutcome::End::Interrupted;
}

void TestProgramRunner::stoppedRunLeavesNoProcess()
{
    QFETCH(bool, byTimeout);
    QFETCH(ProgramOutcome::End, end);
    // The shell starts a child of its own, then prints its process id, the id of its group.
    ProgramCommand command;
    command.program = SHELL;
    command.arguments = {QStringLiteral("-c"), QStringLiteral("sleep 300 & echo $$; wait")};
    if (byTimeout)
        command.timeoutMs = 3000;
    else
        command.stopOnInterruption = true;

    const ProgramOutcome outcome = byTimeout ? ProgramRun::run(command) : runInterruptedThread(command);
    QCOMPARE(outcome.end, end);
    bool numeric = false;
    const qint64 group = outcome.standardOutput.trimmed().toLongLong(&numeric);
    QVERIFY2(numeric, outcome.standardOutput.constData());
    QVERIFY(processesInGroups({group}).isEmpty());
}

void TestProgramRunner::runGoesOnWhenNotToBeInterrupted()
{
    ProgramCommand command;
    command.program = SHELL;
    command.arguments = {QStringLiteral("-c"), QStringLiteral("echo started; sleep 1; echo ended")};
    const ProgramOutcome outcome = runInterruptedThread(command);
    QCOMPARE(outcome.end, ProgramOutcome::End::Exited);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.standardOutput, QByteArray("started\nended\n"));
}

void TestProgramRunner::programEndedLeavesNothingInItsGroup()
{
    // The shell ends by itself at once and leaves its child behind in its group.
    ProgramCommand command;
    command.program = SHELL;
    command.arguments = {QStringLiteral("-c"), QStringLiteral("sleep 300 & echo $$")};
    const ProgramOutcome outcome = ProgramRun::run(command);
    QCOMPARE(outcome.end, ProgramOutcome::End::Exited);
    QCOMPARE(outcome.exitCode, 0);
    bool numeric = false;
    const qint64 group = outcome.standardOutput.trimmed().toLongLong(&numeric);
    QVERIFY2(numeric, outcome.standardOutput.constData());
    QVERIFY(processesInGroups({group}).isEmpty());
    QVERIFY(!outcome.abandoned);
}

void TestProgramRunner::processOutlivingKillIsGivenUp()
{
    // A process of the run's group that no signal ends, as one stuck on a hung network mount: a
    // child of this test that joins the group and ends, left unreaped (a zombie) until the run is over.
    ProgramCommand command;
    command.program = SHELL;
    command.arguments = {QStringLiteral("-c"), QStringLiteral("echo $$; sleep 300")};
    command.stopOnInterruption = true;
    pid_t unreaped = 0;
    qint64 group = 0;
    ProgramOutcome outcome;
    StdoutCapture capture;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        ProgramRun run(command);
        outcome = run.finish({}, [&](const QByteArray &data) {
            group = data.trimmed().toLongLong();
            unreaped = ::fork();
            if (unreaped == 0) {
                ::setpgid(0, pid_t(group));
                ::_exit(0);
            }
            QThread::currentThread()->requestInterruption();
        });
    }));
    thread->start();
    QVERIFY(thread->wait());
    const QStringList printed = capture.lines();
    capture.restore();
    QVERIFY(unreaped > 0);
    QCOMPARE(::waitpid(unreaped, nullptr, 0), unreaped);

    QCOMPARE(outcome.end, ProgramOutcome::End::Interrupted);
    QVERIFY(outcome.abandoned);
    QCOMPARE(printed.size(), 1);
    QVERIFY2(printed.first().startsWith(QStringLiteral("Gave up on /bin/sh (process %1)").arg(group)),
        qPrintable(printed.first()));
    // What could be ended was ended.
    QVERIFY(processesInGroups({group}).isEmpty());
}

void TestProgramRunner::askTellsAnswersFromFailures_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // standard output, then standard error
    QTest::newRow("answer with an exit code")
        << SHELL << "echo out; echo err >&2; exit 3" << true << 3 << QStringLiteral("out\nerr\n");
    QTest::newRow("killed by a signal") << SHELL << "kill -9 $$" << false << 0 << QString();
    QTest::newRow("no such program") << QStringLiteral("/nonexistent/program") << "" << false << 0 << QString();
}

void TestProgramRunner::askTellsAnswersFromFailures()
{
    QFETCH(QString, program);
    QFETCH(QString, script);
    QFETCH(bool, answered);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    const std::optional<ProgramAnswer> answer = ProgramRun::ask(program, {QStringLiteral("-c"), script});
    QCOMPARE(answer.has_value(), answered);
    if (!answer)
        return;
    QCOMPARE(answer->exitCode, exitCode);
    QCOMPARE(answer->output, output);
}

QTEST_GUILESS_MAIN(TestProgramRunner)
#include "test_program_runner.moc"
