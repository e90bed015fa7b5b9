// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_status.h"

#include "core/engine/engine_install.h"
#include "core/process/diagnostics.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

namespace {

// How often a thread that waits for another one's answer looks whether it is asked to stop.
constexpr int POLL_MS = 100;
// The longest a caller waits for another thread's answer before it asks for itself: beyond every
// time-out of the programs asked (six runtimes, then yt-dlp), which end that thread's work first.
constexpr int RUNTIME_WAIT_MS = 120000;
constexpr int VERSION_WAIT_MS = 40000;

// An answer that one thread works out while the others that need it wait for it.
template<class T> struct SharedAnswer
{
    std::optional<T> value; // set once known
    bool working = false; // a thread is working it out
};

struct VersionAnswer
{
    std::optional<QString> text;
    bool timedOut = false;
};

// The lock guards the answers only: programs run without it, and their answers are published
// under it, so that nobody (the GUI thread least of all) waits for a program behind it.
struct Knowledge
{
    QMutex mutex;
    QWaitCondition settled; // an answer was published, or the thread working on one gave up
    quint64 generation = 0; // forget() starts a new one: answers worked out before it are dropped
    std::optional<EngineState> state;
    SharedAnswer<std::optional<JsRuntime>> runtime;
    QHash<QString, SharedAnswer<VersionAnswer>> versions; // by program path
};

// Never destroyed: a thread left running when the application ends may still publish an answer.
Knowledge &knowledge()
{
    static Knowledge *const instance = new Knowledge;
    return *instance;
}

bool stopRequested()
{
    return QThread::currentThread()->isInterruptionRequested();
}

// The answer in slot (picked again after every wait: forget() empties the slots). When nobody
// knows it or works on it, this thread works it out with compute, outside the lock; when another
// thread works on it, this one waits for that answer (which that thread's time-outs bound), and
// asks for itself only when waitMs pass first. nullopt when the calling thread is asked to stop:
// what it worked out then is not published, as a stopped program's silence tells nothing.
template<class T, class Slot, class Compute> std::optional<T> sharedAnswer(Slot slot, Compute compute, int waitMs)
{
    Knowledge &k = knowledge();
    QMutexLocker lock(&k.mutex);
    const QDeadlineTimer patience(waitMs);
    while (!slot(k).value && slot(k).working && !patience.hasExpired()) {
        if (stopRequested())
            return std::nullopt;
        k.settled.wait(&k.mutex, QDeadlineTimer(POLL_MS));
    }
    if (slot(k).value)
        return slot(k).value;
    slot(k).working = true;
    const quint64 generation = k.generation;
    lock.unlock();
    const T value = compute();
    const bool stopped = stopRequested();
    lock.relock();
    if (generation == k.generation) {
        SharedAnswer<T> &entry = slot(k);
        entry.working = false;
        if (!stopped)
            entry.value = value;
    }
    k.settled.wakeAll();
    if (stopped)
        return std::nullopt;
    return value;
}

std::optional<JsRuntime> findRuntime()
{
    return JsRuntimeFinder::find({EngineLocator::dataDirectory()}, true);
}

// The runtime, looked for once per process by whichever thread needs it first.
std::optional<std::optional<JsRuntime>> sharedRuntime()
{
    return sharedAnswer<std::optional<JsRuntime>>(
        [](Knowledge &k) -> SharedAnswer<std::optional<JsRuntime>> & { return k.runtime; }, findRuntime,
        RUNTIME_WAIT_MS);
}

// The version of program, asked once per program by whichever thread needs it first.
std::optional<VersionAnswer> sharedVersion(const QString &program)
{
    return sharedAnswer<VersionAnswer>(
        [&program](Knowledge &k) -> SharedAnswer<VersionAnswer> & { return k.versions[program]; },
        [&program] {
            VersionAnswer answer;
            answer.text = engineVersionOf(program, &answer.timedOut);
            return answer;
        },
        VERSION_WAIT_MS);
}

} // namespace

std::optional<EngineVersion> EngineState::version() const
{
    return versionText ? EngineVersion::parse(*versionText) : std::nullopt;
}

QString EngineState::engineDescription() const
{
    if (!program.found)
        return tr("yt-dlp: not found");
    if (!versionText)
        //: %1 is the program's path
        return tr("yt-dlp (%1) does not start").arg(program.path);
    //: %1 is the version yt-dlp reports, %2 the program's path
    return tr("yt-dlp %1 (%2)").arg(*versionText, program.path);
}

QString EngineState::runtimeDescription() const
{
    if (!runtime)
        return tr("JavaScript runtime: none found");
    //: %1 is the runtime's name (deno, node, quickjs), %2 its version, %3 its path
    return tr("JavaScript runtime: %1 %2 (%3)").arg(runtime->name, runtime->version, runtime->path);
}

EngineState EngineStatus::probe()
{
    // Files that an update interrupted by a crash left behind.
    ProgramInstaller::removeLeftovers(EngineLocator::dataDirectory());
    Knowledge &k = knowledge();
    const quint64 generation = [&k] {
        QMutexLocker lock(&k.mutex);
        return k.generation;
    }();
    EngineState state;
    state.program = EngineLocator::current();
    if (state.program.found)
        state.versionText = engineVersionOf(state.program.path, &state.answerTimedOut);
    // A stopped run says nothing about the program: nothing is concluded or published from it.
    if (stopRequested())
        return state;
    // The own copy is replaced by its previous one only when it fails twice: one failed start may
    // be chance (a busy machine, a scanner holding the file), and a slow answer is no failure.
    const bool mayRollBack
        = state.program.found && state.program.ownCopy && ProgramInstaller::hasPrevious(state.program.path);
    if (mayRollBack && !state.versionText && !state.answerTimedOut)
        state.versionText = engineVersionOf(state.program.path, &state.answerTimedOut);
    if (stopRequested())
        return state;
    if (mayRollBack && !state.versionText && !state.answerTimedOut) {
        QString error;
        if (ProgramInstaller::rollbackKeepingFailed(state.program.path, &state.failedCopy, &error)) {
            printDiagnostic(QStringLiteral("%1 did not start; its previous copy is back in place, and the copy that "
                                           "did not start is kept as %2")
                                .arg(state.program.path, state.failedCopy));
            state.rolledBack = true;
            state.program = EngineLocator::current();
            state.versionText = engineVersionOf(state.program.path, &state.answerTimedOut);
        } else {
            printDiagnostic(QStringLiteral("Could not put back the previous yt-dlp: %1").arg(error));
        }
    }
    const std::optional<std::optional<JsRuntime>> runtime = sharedRuntime();
    if (!runtime || stopRequested())
        return state;
    state.runtime = *runtime;

    QMutexLocker lock(&k.mutex);
    // What was known before a forget() that came meanwhile is out of date.
    if (generation != k.generation)
        return state;
    k.state = state;
    SharedAnswer<VersionAnswer> &version = k.versions[state.program.path];
    version.value = VersionAnswer {state.versionText, state.answerTimedOut};
    k.settled.wakeAll();
    return state;
}

std::optional<EngineState> EngineStatus::known()
{
    Knowledge &k = knowledge();
    QMutexLocker lock(&k.mutex);
    return k.state;
}

QStringList EngineStatus::runtimeOptionsFor(const QString &program)
{
    const std::optional<std::optional<JsRuntime>> runtime = sharedRuntime();
    if (!runtime || !*runtime)
        return {};
    const std::optional<VersionAnswer> version = sharedVersion(program);
    if (!version || !version->text)
        return {};
    return jsRuntimeOptions(EngineVersion::parse(*version->text), *runtime);
}

void EngineStatus::forget()
{
    Knowledge &k = knowledge();
    QMutexLocker lock(&k.mutex);
    ++k.generation;
    k.state.reset();
    k.runtime = {};
    k.versions.clear();
    // Whoever waits for an answer of the old generation asks again.
    k.settled.wakeAll();
}

EngineProbeJob::~EngineProbeJob()
{
    requestInterruption();
    wait();
}

void EngineProbeJob::run()
{
    const EngineState state = EngineStatus::probe();
    if (!isInterruptionRequested())
        emit probeFinished(state);
}

std::optional<EngineNotice> engineNoticeFor(const EngineState &state, const QDate &today)
{
    EngineNotice notice;
    const std::optional<EngineVersion> version = state.version();
    if (!state.program.found) {
        notice.text = QCoreApplication::translate(
            "EngineNotice", "yt-dlp, the program that lists and downloads videos, was not found.");
        notice.offerUpdate = true;
    } else if (!version && state.answerTimedOut) {
        //: %1 is the program's path
        notice.text = QCoreApplication::translate("EngineNotice", "The yt-dlp program (%1) did not answer in time.")
                          .arg(state.program.path);
        notice.offerUpdate = true;
    } else if (!version) {
        //: %1 is the program's path
        notice.text = QCoreApplication::translate("EngineNotice", "The yt-dlp program (%1) does not start.")
                          .arg(state.program.path);
        notice.offerUpdate = true;
    } else if (version->isOutdated(today)) {
        //: %1 is the program's path, %2 its version
        notice.text = QCoreApplication::translate("EngineNotice",
            "The yt-dlp in use (%1, version %2) is too old for YouTube today: listing and "
            "downloading will probably fail until it is updated.")
                          .arg(state.program.path, version->text());
        notice.offerUpdate = true;
    }
    if (!state.runtime) {
        const QString runtimeText = QCoreApplication::translate("EngineNotice",
            "No JavaScript runtime was found; yt-dlp needs one (deno) for "
            "YouTube.");
        notice.text = notice.text.isEmpty() ? runtimeText : notice.text + QLatin1Char(' ') + runtimeText;
        notice.offerRuntime = true;
    }
    if (notice.text.isEmpty())
        return std::nullopt;
    return notice;
}
