// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/engine/engine_version.h"

#include <QString>
#include <QStringList>
#include <optional>

// A JavaScript runtime that yt-dlp can use to solve YouTube's challenges.
struct JsRuntime
{
    QString name; // yt-dlp's name for it: "deno", "node" or "quickjs"
    QString path;
    QString version;

    bool operator==(const JsRuntime &other) const = default;
};

// Finds a runtime the way yt-dlp does: deno >= 2.3, then node >= 22, then QuickJS >= 2023-12-09.
class JsRuntimeFinder
{
public:
    // The version a runtime's answer names, when it is recent enough for yt-dlp; nullopt otherwise.
    // name is "deno" (`deno --version`), "node" (`node --version`) or "quickjs" (`qjs --help`).
    static std::optional<QString> usableVersion(const QString &name, const QString &answer);

    // Asks the program at path (for at most ten seconds); a runtime when it answers with a usable
    // version. The run stops when the calling thread is asked to stop.
    static std::optional<JsRuntime> probe(const QString &name, const QString &path);

    // The first usable runtime in the directories (in order), then, when searchPath is set, on PATH.
    // None as soon as the calling thread is asked to stop.
    static std::optional<JsRuntime> find(const QStringList &directories, bool searchPath);

    // The program file names of the runtimes, in order of preference.
    static QStringList names();
    static QString programName(const QString &name);
};

// The options that make yt-dlp use runtime: none for a yt-dlp older than 2025.11.12 (it would
// exit with "no such option") or when there is no runtime. Deno is yt-dlp's default runtime;
// any other one is named after --no-js-runtimes so that it is the one used.
QStringList jsRuntimeOptions(const std::optional<EngineVersion> &engine, const std::optional<JsRuntime> &runtime);
