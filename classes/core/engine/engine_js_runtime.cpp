// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_js_runtime.h"

#include "core/process/program_runner.h"
#include "core/text/table_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QVersionNumber>

namespace {

// How long a runtime may take to tell its version.
constexpr int ANSWER_TIMEOUT_MS = 10000;

// One row per runtime: name is the key callers pass, program the file name without a suffix, and
// question the single argument whose answer usableVersion reads.
struct RuntimeKind
{
    const char *name;
    const char *program;
    const char *question;
};

// The order is the order of preference in find(). A new row also needs a branch in usableVersion,
// or probe rejects that runtime.
const RuntimeKind runtimeKinds[] = {
    {"deno", "deno", "--version"},
    {"node", "node", "--version"},
    {"quickjs", "qjs", "--help"},
};

const RuntimeKind *kindNamed(const QString &name)
{
    for (const RuntimeKind &kind : runtimeKinds) {
        if (name == QLatin1String(kind.name))
            return &kind;
    }
    return nullptr;
}

// The pattern must capture the version as group 1. The minimum itself is accepted, and segments
// compare as numbers, so 2.10.0 passes a minimum of 2.3.0.
std::optional<QString> numberedVersion(const QString &answer, const QString &pattern, const QVersionNumber &minimum)
{
    // Multiline lets ^ match at each line start, so lines printed before the version do not hide
    // it.
    const QRegularExpressionMatch match
        = QRegularExpression(pattern, QRegularExpression::MultilineOption).match(answer);
    if (!match.hasMatch())
        return std::nullopt;
    const QString text = match.captured(1);
    if (QVersionNumber::fromString(text) < minimum)
        return std::nullopt;
    return text;
}

std::optional<QString> quickJsVersion(const QString &answer)
{
    // Group 1 is filled only for QuickJS-ng and decides how group 2, the version, is judged.
    static const QRegularExpression form(
        QStringLiteral("QuickJS(-ng)? version (\\S+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = form.match(answer);
    if (!match.hasMatch())
        return std::nullopt;
    const QString text = match.captured(2);
    // QuickJS-ng numbers its releases; the original QuickJS names them by date.
    if (!match.captured(1).isEmpty())
        return text;
    // 2023-12-09 passes and 2023-12-08 does not; text that is no date in this form is refused too.
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid() || date < QDate(2023, 12, 9))
        return std::nullopt;
    return text;
}

} // namespace

QStringList JsRuntimeFinder::names()
{
    return tableTexts(runtimeKinds, &RuntimeKind::name);
}

QString JsRuntimeFinder::programName(const QString &name)
{
    const RuntimeKind *kind = kindNamed(name);
    // An unknown name serves as its own program name.
    QString program = kind ? QLatin1String(kind->program) : name;
#ifdef Q_OS_WIN
    program += QStringLiteral(".exe");
#endif
    return program;
}

std::optional<QString> JsRuntimeFinder::usableVersion(const QString &name, const QString &answer)
{
    if (name == QLatin1String("deno"))
        return numberedVersion(answer, QStringLiteral("^deno (\\d+\\.\\d+\\.\\d+)"), QVersionNumber(2, 3, 0));
    if (name == QLatin1String("node"))
        return numberedVersion(answer, QStringLiteral("^v(\\d+\\.\\d+\\.\\d+)"), QVersionNumber(22));
    if (name == QLatin1String("quickjs"))
        return quickJsVersion(answer);
    return std::nullopt;
}

std::optional<JsRuntime> JsRuntimeFinder::probe(const QString &name, const QString &path)
{
    const RuntimeKind *kind = kindNamed(name);
    // Spares starting a process for a missing file, a folder or a file that may not be executed.
    if (!kind || !QFileInfo(path).isFile() || !QFileInfo(path).isExecutable())
        return std::nullopt;
    ProgramCommand command;
    command.program = path;
    command.arguments = {QLatin1String(kind->question)};
    command.timeoutMs = ANSWER_TIMEOUT_MS;
    command.stopOnInterruption = true;
    const ProgramOutcome outcome = ProgramRun::run(command);
    // qjs --help exits with 1; only its text counts.
    if (outcome.end != ProgramOutcome::End::Exited)
        return std::nullopt;
    // Both streams are joined, so it does not matter which one a runtime answers on.
    const std::optional<QString> version
        = usableVersion(name, QString::fromUtf8(outcome.standardOutput + outcome.standardError));
    if (!version)
        return std::nullopt;
    return JsRuntime {name, path, *version};
}

// Folder order outranks runtime order: a usable node in the first directory wins over a deno in
// the second. On PATH each name is looked up once, so if the program found there is too old, the
// search goes on to the next name.
std::optional<JsRuntime> JsRuntimeFinder::find(const QStringList &directories, bool searchPath)
{
    const auto stopRequested = [] { return QThread::currentThread()->isInterruptionRequested(); };
    for (const QString &directory : directories) {
        for (const QString &name : names()) {
            // Asked before each probe, since one alone may block for the whole answer time-out.
            if (stopRequested())
                return std::nullopt;
            if (auto runtime = probe(name, QDir(directory).filePath(programName(name))))
                return runtime;
        }
    }
    if (!searchPath)
        return std::nullopt;
    for (const QString &name : names()) {
        if (stopRequested())
            return std::nullopt;
        const QString onPath = QStandardPaths::findExecutable(programName(name));
        if (onPath.isEmpty())
            continue;
        if (auto runtime = probe(name, onPath))
            return runtime;
    }
    return std::nullopt;
}

QStringList jsRuntimeOptions(const std::optional<EngineVersion> &engine, const std::optional<JsRuntime> &runtime)
{
    // An engine whose version is unknown is treated like one that is too old: it gets no options.
    if (!engine || !runtime || !engine->isAtLeast(EngineVersion::runtimeOptionsSince()))
        return {};
    QStringList options;
    if (runtime->name != QLatin1String("deno"))
        options << QStringLiteral("--no-js-runtimes");
    // The + binds tighter than <<, so name, colon and path form one argument, such as
    // node:/usr/bin/node.
    options << QStringLiteral("--js-runtimes") << runtime->name + QLatin1Char(':') + runtime->path;
    return options;
}
