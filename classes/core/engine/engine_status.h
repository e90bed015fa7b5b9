// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/engine/engine_js_runtime.h"
#include "core/engine/engine_locator.h"
#include "core/engine/engine_version.h"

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

// The process-wide knowledge about the yt-dlp in use, shared by every thread.
class EngineStatus
{
public:
    // Removes what an interrupted update left, finds the program, asks its version and looks for a
    // runtime, and keeps the answer. When the application's own copy fails to start twice (a time-out
    // does not count) and a previous copy exists, that one is put back and the failed copy is kept
    // aside. Blocks for a moment: call it off the GUI thread.
    static EngineState probe();
    // The last probe's answer, without running anything.
    static std::optional<EngineState> known();

    // The runtime options every run of program gets (see jsRuntimeOptions). The runtime is looked
    // for once per process; the program's version is asked only when a runtime exists.
    static QStringList runtimeOptionsFor(const QString &program);

    // Forgets what is known (after an install, a rollback, or when the program changes).
    static void forget();
};

// Runs EngineStatus::probe() on its own thread and hands the answer over.
class EngineProbeJob : public QThread
{
    Q_OBJECT

public:
    using QThread::QThread;
    ~EngineProbeJob() override { wait(); }

signals:
    void probed(const EngineState &state);

protected:
    void run() override { emit probed(EngineStatus::probe()); }
};

// The notice the main window shows for a state: none when yt-dlp is current and has a runtime.
struct EngineNotice
{
    QString text;
    bool offerUpdate = false;
    bool offerRuntime = false;
};
std::optional<EngineNotice> engineNoticeFor(const EngineState &state, const QDate &today);
