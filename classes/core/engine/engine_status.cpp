// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_status.h"

#include "core/engine/engine_install.h"
#include "core/process/diagnostics.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct Knowledge
{
    QMutex mutex;
    std::optional<EngineState> state;
    bool runtimeSearched = false;
    std::optional<JsRuntime> runtime;
    QHash<QString, std::optional<QString>> versions; // program path -> reported version
};

Knowledge &knowledge()
{
    static Knowledge instance;
    return instance;
}

std::optional<JsRuntime> findRuntime()
{
    return JsRuntimeFinder::find({EngineLocator::dataDirectory()}, true);
}

} // namespace

std::optional<EngineVersion> EngineState::version() const
{
    return versionText ? EngineVersion::parse(*versionText) : std::nullopt;
}

QString EngineState::engineDescription() const
{
    if (!program.found)
        return QStringLiteral("yt-dlp: not found");
    if (!versionText)
        return QStringLiteral("yt-dlp (%1) does not start").arg(program.path);
    return QStringLiteral("yt-dlp %1 (%2)").arg(*versionText, program.path);
}

QString EngineState::runtimeDescription() const
{
    if (!runtime)
        return QStringLiteral("JavaScript runtime: none found");
    return QStringLiteral("JavaScript runtime: %1 %2 (%3)").arg(runtime->name, runtime->version, runtime->path);
}

EngineState EngineStatus::probe()
{
    // Files that an update interrupted by a crash left behind.
    ProgramInstaller::removeLeftovers(EngineLocator::dataDirectory());
    EngineState state;
    state.program = EngineLocator::current();
    if (state.program.found)
        state.versionText = engineVersionOf(state.program.path, &state.answerTimedOut);
    // The own copy is replaced by its previous one only when it fails twice: one failed start may
    // be chance (a busy machine, a scanner holding the file), and a slow answer is no failure.
    const bool mayRollBack
        = state.program.found && state.program.ownCopy && ProgramInstaller::hasPrevious(state.program.path);
    if (mayRollBack && !state.versionText && !state.answerTimedOut)
        state.versionText = engineVersionOf(state.program.path, &state.answerTimedOut);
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
    state.runtime = findRuntime();

    Knowledge &k = knowledge();
    QMutexLocker lock(&k.mutex);
    k.state = state;
    k.runtimeSearched = true;
    k.runtime = state.runtime;
    k.versions.insert(state.program.path, state.versionText);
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
    Knowledge &k = knowledge();
    QMutexLocker lock(&k.mutex);
    if (!k.runtimeSearched) {
        k.runtime = findRuntime();
        k.runtimeSearched = true;
    }
    if (!k.runtime)
        return {};
    if (!k.versions.contains(program))
        k.versions.insert(program, engineVersionOf(program));
    const std::optional<QString> text = k.versions.value(program);
    return jsRuntimeOptions(text ? EngineVersion::parse(*text) : std::nullopt, k.runtime);
}

void EngineStatus::forget()
{
    Knowledge &k = knowledge();
    QMutexLocker lock(&k.mutex);
    k.state.reset();
    k.runtimeSearched = false;
    k.runtime.reset();
    k.versions.clear();
}

std::optional<EngineNotice> engineNoticeFor(const EngineState &state, const QDate &today)
{
    EngineNotice notice;
    const std::optional<EngineVersion> version = state.version();
    if (!state.program.found) {
        notice.text = QStringLiteral("yt-dlp, the program that lists and downloads videos, was not found.");
        notice.offerUpdate = true;
    } else if (!version && state.answerTimedOut) {
        notice.text = QStringLiteral("The yt-dlp program (%1) did not answer in time.").arg(state.program.path);
        notice.offerUpdate = true;
    } else if (!version) {
        notice.text = QStringLiteral("The yt-dlp program (%1) does not start.").arg(state.program.path);
        notice.offerUpdate = true;
    } else if (version->isOutdated(today)) {
        notice.text = QStringLiteral("The yt-dlp in use (%1, version %2) is too old for YouTube today: listing and "
                                     "downloading will probably fail until it is updated.")
                          .arg(state.program.path, version->text());
        notice.offerUpdate = true;
    }
    if (!state.runtime) {
        const QString runtimeText = QStringLiteral("No JavaScript runtime was found; yt-dlp needs one (deno) for "
                                                   "YouTube.");
        notice.text = notice.text.isEmpty() ? runtimeText : notice.text + QLatin1Char(' ') + runtimeText;
        notice.offerRuntime = true;
    }
    if (notice.text.isEmpty())
        return std::nullopt;
    return notice;
}
