// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/engine/engine_js_runtime.h"
#include "core/engine/engine_locator.h"
#include "core/engine/engine_version.h"

#include <QCoreApplication>
#include <QDate>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QThread>
#include <optional>

// What the application knows about its yt-dlp: which program, the version it reported, and the
// JavaScript runtime found for it.
struct EngineState
{
    Q_DECLARE_TR_FUNCTIONS(EngineState)

public:
    EngineProgram program;
    std::optional<QString> versionText; // as the program printed it; none when it did not answer
    std::optional<JsRuntime> runtime;
    bool answerTimedOut = false; // the program was stopped for not answering in time (not a failure)
    bool rolledBack = false; // the own copy failed to start twice and its previous copy was put back
    QString failedCopy; // after a rollback: where the copy that did not start is kept

    std::optional<EngineVersion> version() const;
    // "yt-dlp 2023.03.04 (/usr/bin/yt-dlp)", or a sentence saying there is none.
    QString engineDescription() const;
    // "deno 2.9.0 (/path/deno)", or a sentence saying there is none.
    QString runtimeDescription() const;
};
Q_DECLARE_METATYPE(EngineState)

// The process-wide knowledge about the yt-dlp in use, shared by every thread. Programs are asked
// without holding the lock that guards the answers, so reading what is known never waits for a
// program; one question is asked by one thread at a time, and others that need its answer wait
// for it (as long as its time-outs allow at most).
class EngineStatus
{
public:
    // Removes what an interrupted update left, finds the program, asks its version and looks for a
    // runtime (unless that is known already), and keeps the answer. When the application's own copy
    // fails to start twice (a time-out does not count) and a previous copy exists, that one is put
    // back and the failed copy is kept aside. Blocks for a moment: call it off the GUI thread. When
    // the calling thread is asked to stop, its programs are stopped and it returns at once,
    // concluding nothing (no rollback) and keeping nothing.
    static EngineState probe();
    // The last probe's answer, without running anything; never waits for a program.
    static std::optional<EngineState> known();

    // The runtime options every run of program gets (see jsRuntimeOptions). The runtime is looked
    // for once per process; the program's version is asked (once per program) only when a runtime
    // exists. Blocks while they are asked: call it off the GUI thread. None when the calling
    // thread is asked to stop meanwhile.
    static QStringList runtimeOptionsFor(const QString &program);

    // Forgets what is known (after an install, a rollback, or when the program changes). Answers
    // being worked out at this moment are not kept.
    static void forget();
};

// Runs EngineStatus::probe() on its own thread and ends with its answer, unless it was asked to
// stop (requestInterruption(), which stops the program it runs): then it ends without one.
class EngineProbeJob : public QThread
{
    Q_OBJECT

public:
    using QThread::QThread;
    // A thread must not be destroyed while it runs: this stops it first and waits for it.
    ~EngineProbeJob() override;

signals:
    void probeFinished(const EngineState &state);

protected:
    void run() override;
};

// The notice the main window shows for a state: none when yt-dlp is current and has a runtime.
struct EngineNotice
{
    QString text;
    bool offerUpdate = false;
    bool offerRuntime = false;
};
std::optional<EngineNotice> engineNoticeFor(const EngineState &state, const QDate &today);
