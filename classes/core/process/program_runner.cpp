// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/program_runner.h"

#include "core/process/diagnostics.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QThread>
#include <atomic>

namespace {

constexpr int POLL_INTERVAL_MS = 100;
// What a program gets after SIGKILL before it is given up.
constexpr int KILL_GRACE_MS = 5000;
// How long a program without a time-out of its own may take to start.
constexpr int START_BOUND_MS = 30000;

// How many ImmediateStops live.
std::atomic<int> immediateStops {0};

QDeadlineTimer deadlineOf(int timeoutMs)
{
    return timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs);
}

} // namespace

ProgramRun::ProgramRun(const ProgramCommand &command)
    : m_command(command)
    , m_process(std::make_unique<QProcess>())
{
    m_process->setProgram(command.program);
    m_process->setArguments(command.arguments);
    if (!command.workingDirectory.isEmpty())
        m_process->setWorkingDirectory(command.workingDirectory);
    if (!command.environment.isEmpty() || !command.removedEnvironment.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name : command.removedEnvironment)
            environment.remove(name);
        for (const auto &[name, value] : command.environment)
            environment.insert(name, value);
        m_process->setProcessEnvironment(environment);
    }
    prepareStart();
    m_process->start();
    adoptStarted();
}

ProgramRun::~ProgramRun()
{
    if (!m_finished && (m_process->state() != QProcess::NotRunning || groupAlive()))
        stop();
    forgetEndedGroup();
    if (m_abandoned && m_process->state() != QProcess::NotRunning)
        static_cast<void>(m_process.release());
}

bool ProgramRun::waitUntilGone(int ms)
{
    const QDeadlineTimer deadline(ms);
    for (;;) {
        const bool running = m_process->state() != QProcess::NotRunning;
        if (!running && !groupAlive())
            return true;
        if (deadline.hasExpired())
            return false;
        if (running)
            m_process->waitForFinished(int(qMin<qint64>(POLL_INTERVAL_MS, qMax<qint64>(1, deadline.remainingTime()))));
        else
            QThread::msleep(20);
    }
}

bool ProgramRun::stopsImmediately()
{
    return immediateStops.load() != 0;
}

void ProgramRun::awaitKilled()
{
    if (!waitUntilGone(KILL_GRACE_MS))
        abandon();
}

void ProgramRun::abandon()
{
    m_abandoned = true;
    printDiagnostic(QStringLiteral("Gave up on %1 (process %2): it did not end even when killed")
                        .arg(m_command.program)
                        .arg(m_group > 0 ? m_group : m_process->processId()));
}

ProgramOutcome ProgramRun::finish(
    const QByteArray &input, const OutputHandler &onStandardOutput, const OutputHandler &onStandardError)
{
    m_finished = true;
    ProgramOutcome outcome;
    if (!m_process->waitForStarted(m_command.timeoutMs < 0 ? START_BOUND_MS : m_command.timeoutMs)) {
        // Still starting at the time-out: it must not run on unobserved.
        if (m_process->state() != QProcess::NotRunning || groupAlive())
            stop();
        outcome.end = ProgramOutcome::End::NotStarted;
        outcome.abandoned = m_abandoned;
        return outcome;
    }
    if (!input.isEmpty())
        m_process->write(input);
    m_process->closeWriteChannel();

    const QDeadlineTimer deadline = deadlineOf(m_command.timeoutMs);
    const auto drain = [&] {
        const QByteArray out = m_process->readAllStandardOutput();
        const QByteArray err = m_process->readAllStandardError();
        outcome.standardOutput += out;
        outcome.standardError += err;
        if (onStandardError && !err.isEmpty())
            onStandardError(err);
        if (onStandardOutput && !out.isEmpty())
            onStandardOutput(out);
    };
    outcome.end = ProgramOutcome::End::Exited;
    while (m_process->state() != QProcess::NotRunning) {
        m_process->waitForReadyRead(POLL_INTERVAL_MS);
        drain();
        if (m_command.stopOnInterruption && QThread::currentThread()->isInterruptionRequested()) {
            outcome.end = ProgramOutcome::End::Interrupted;
            break;
        }
        if (deadline.hasExpired()) {
            outcome.end = ProgramOutcome::End::TimedOut;
            break;
        }
    }
    // Stopped, or ended by itself but left processes in its group: nothing of the run goes on.
    if (outcome.end != ProgramOutcome::End::Exited || groupAlive())
        stop();
    drain();

    const bool ended = m_process->state() == QProcess::NotRunning;
    const bool normalExit = ended && m_process->exitStatus() == QProcess::NormalExit;
    outcome.exitCode = normalExit ? m_process->exitCode() : -1;
    if (outcome.end == ProgramOutcome::End::Exited && !normalExit)
        outcome.end = ProgramOutcome::End::Crashed;
    outcome.abandoned = m_abandoned;
    return outcome;
}

ProgramRun::ImmediateStops::ImmediateStops()
{
    ++immediateStops;
}

ProgramRun::ImmediateStops::~ImmediateStops()
{
    --immediateStops;
}

ProgramOutcome ProgramRun::run(const ProgramCommand &command, const QByteArray &input)
{
    return ProgramRun(command).finish(input);
}

std::optional<ProgramAnswer> ProgramRun::ask(const QString &program, const QStringList &arguments, int timeoutMs)
{
    ProgramCommand command;
    command.program = program;
    command.arguments = arguments;
    command.timeoutMs = timeoutMs;
    const ProgramOutcome outcome = run(command);
    if (outcome.end != ProgramOutcome::End::Exited)
        return std::nullopt;
    return ProgramAnswer {outcome.exitCode, QString::fromUtf8(outcome.standardOutput + outcome.standardError)};
}
