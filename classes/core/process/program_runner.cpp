// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/program_runner.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {

constexpr int POLL_INTERVAL_MS = 100;
constexpr int STOP_GRACE_MS = 3000;

#ifdef Q_OS_UNIX
// Whether any process of the group is still alive (a child may outlive the program for a moment).
bool groupAlive(pid_t group)
{
    return ::kill(-group, 0) == 0 || errno == EPERM;
}
#endif

QDeadlineTimer deadlineOf(int timeoutMs)
{
    return timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs);
}

} // namespace

ProgramRun::ProgramRun(const ProgramCommand &command)
    : m_command(command)
{
    m_process.setProgram(command.program);
    m_process.setArguments(command.arguments);
    if (!command.workingDirectory.isEmpty())
        m_process.setWorkingDirectory(command.workingDirectory);
    if (!command.environment.isEmpty() || !command.removedEnvironment.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name : command.removedEnvironment)
            environment.remove(name);
        for (const auto &[name, value] : command.environment)
            environment.insert(name, value);
        m_process.setProcessEnvironment(environment);
    }
#ifdef Q_OS_UNIX
    // Its own process group, so that stopping it also stops what it starts (yt-dlp's ffmpeg).
    m_process.setChildProcessModifier([] { ::setpgid(0, 0); });
#endif
#ifdef Q_OS_WIN
    m_tree.prepare(m_process);
#endif
    m_process.start();
#ifdef Q_OS_WIN
    if (m_process.state() != QProcess::NotRunning)
        m_tree.adopt(m_process);
#endif
}

ProgramRun::~ProgramRun()
{
    if (!m_finished && m_process.state() != QProcess::NotRunning)
        stop();
}

// Stops the program and everything it started, and waits until all of them are gone.
void ProgramRun::stop()
{
#ifdef Q_OS_UNIX
    const auto group = pid_t(m_process.processId());
    if (group > 0) {
        ::kill(-group, SIGTERM);
        m_process.waitForFinished(STOP_GRACE_MS);
        QDeadlineTimer grace(STOP_GRACE_MS);
        while (groupAlive(group) && !grace.hasExpired())
            QThread::msleep(20);
        if (groupAlive(group))
            ::kill(-group, SIGKILL);
        m_process.waitForFinished(STOP_GRACE_MS);
        return;
    }
#endif
#ifdef Q_OS_WIN
    m_tree.terminate();
#endif
    m_process.kill();
    m_process.waitForFinished(STOP_GRACE_MS);
}

ProgramOutcome ProgramRun::finish(
    const QByteArray &input, const OutputHandler &onStandardOutput, const OutputHandler &onStandardError)
{
    m_finished = true;
    ProgramOutcome outcome;
    if (!m_process.waitForStarted(m_command.timeoutMs)) {
        // Still starting at the time-out: it must not run on unobserved.
        if (m_process.state() != QProcess::NotRunning)
            stop();
        outcome.end = ProgramOutcome::End::NotStarted;
        return outcome;
    }
    if (!input.isEmpty())
        m_process.write(input);
    m_process.closeWriteChannel();

    const QDeadlineTimer deadline = deadlineOf(m_command.timeoutMs);
    const auto drain = [&] {
        const QByteArray out = m_process.readAllStandardOutput();
        const QByteArray err = m_process.readAllStandardError();
        outcome.standardOutput += out;
        outcome.standardError += err;
        if (onStandardError && !err.isEmpty())
            onStandardError(err);
        if (onStandardOutput && !out.isEmpty())
            onStandardOutput(out);
    };
    outcome.end = ProgramOutcome::End::Exited;
    while (m_process.state() != QProcess::NotRunning) {
        m_process.waitForReadyRead(POLL_INTERVAL_MS);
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
    if (outcome.end != ProgramOutcome::End::Exited)
        stop();
    m_process.waitForFinished(-1);
    drain();

    const bool normalExit = m_process.exitStatus() == QProcess::NormalExit;
    outcome.exitCode = normalExit ? m_process.exitCode() : -1;
    if (outcome.end == ProgramOutcome::End::Exited && !normalExit)
        outcome.end = ProgramOutcome::End::Crashed;
    return outcome;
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
