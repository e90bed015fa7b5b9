// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#ifdef Q_OS_WIN
#include "core/process/process_tree_job.h"
#endif

// A program to run: its arguments are handed over as a list, never through a shell.
struct ProgramCommand
{
    QString program;
    QStringList arguments;
    QString workingDirectory; // empty: ours
    QList<QPair<QString, QString>> environment; // variables added to the program's environment
    QStringList removedEnvironment; // variables of ours that the program does not get
    int timeoutMs = -1; // how long the program may run once started (-1: no limit)
    // Whether the run stops when the calling QThread is asked to stop (requestInterruption).
    bool stopOnInterruption = false;
};

// How one run ended and what the program printed.
struct ProgramOutcome
{
    enum class End {
        Exited, // the program ended by itself with an exit code
        Crashed, // the program ended by itself, killed by a signal
        NotStarted, // the program could not be started
        TimedOut, // stopped at the command's time-out
        Interrupted, // stopped because the thread was asked to stop
    };
    End end = End::NotStarted;
    int exitCode = -1; // the exit code when the program exited normally (also once stopped), else -1
    QByteArray standardOutput;
    QByteArray standardError;
    // A process of the run did not end even after SIGKILL (say, stuck on a hung network mount): it
    // was given up after a bound, reported on standard output, and may still run.
    bool abandoned = false;
};

// What a program printed when asked about itself (`--version`, `--help`).
struct ProgramAnswer
{
    int exitCode = -1;
    QString output; // stdout followed by stderr
};

// One run of a program, started in its own process group (on Windows, its own job object) so that
// stopping it (at its time-out, on interruption, or when the run is dropped unfinished) also stops
// every process it started. The group is known to the guard (ChildGuard), which ends it should
// Velmora end in any way while it runs; processes that a program leaves in its group when it ends
// by itself are stopped with it. Every wait is bounded: what does not end even after SIGKILL is
// given up and reported (ProgramOutcome::abandoned), never waited for forever.
// The caller may do other work between the start and finish().
class ProgramRun
{
public:
    using OutputHandler = std::function<void(const QByteArray &data)>;

    // Starts the program at once.
    explicit ProgramRun(const ProgramCommand &command);
    // A run that was not finished is stopped with everything it started.
    ~ProgramRun();
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    // Writes input to the program's standard input, closes it and waits for the end of the run.
    // The handlers get the output as it arrives (standard error's before standard output's).
    ProgramOutcome finish(const QByteArray &input = {}, const OutputHandler &onStandardOutput = {},
        const OutputHandler &onStandardError = {});

    // Runs command and waits for it, in the calling thread.
    static ProgramOutcome run(const ProgramCommand &command, const QByteArray &input = {});

    // Runs program with arguments and waits at most timeoutMs for it to start and then to end.
    // nullopt when the program did not start, was killed or did not answer in time. Blocks: call
    // it off the GUI thread.
    static std::optional<ProgramAnswer> ask(
        const QString &program, const QStringList &arguments, int timeoutMs = 20000);

    // While one lives, a run that is stopped (asked to, at its time-out, or dropped) is killed at
    // once with its whole group, without the grace in which a program may end by itself: for the
    // application's teardown, which waits for every run and so must not wait long for any.
    class ImmediateStops
    {
        Q_DISABLE_COPY(ImmediateStops)

    public:
        ImmediateStops();
        ~ImmediateStops();
    };

private:
    // The platform's part of the start: the process group and the guard, or the job object.
    void prepareStart();
    void adoptStarted();
    // Tells the guard that the run's group is gone, once it is.
    void forgetEndedGroup();
    void stop();
    // Waits at most ms until the program and every process of its group have ended.
    bool waitUntilGone(int ms);
    bool groupAlive() const;
    // Whether an ImmediateStops lives: a stop skips the grace.
    static bool stopsImmediately();
    // After a kill: waits until everything of the run is gone, else gives it up.
    void awaitKilled();
    void abandon();

    ProgramCommand m_command;
#ifdef Q_OS_WIN
    ProcessTreeJob m_tree;
#endif
    // Held by pointer: a QProcess whose program outlived SIGKILL is let go of, since destroying it
    // would wait for the program once more.
    std::unique_ptr<QProcess> m_process;
    qint64 m_group = 0; // the run's process group (the program's process id); 0 where there is none
    bool m_finished = false;
    bool m_abandoned = false;
};
