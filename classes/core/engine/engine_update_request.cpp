// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_update_request.h"

#include "core/engine/engine_locator.h"

#include <QMutex>
#include <QSysInfo>
#include <QUrl>

namespace {

// Assembles the values an install job works from: release address, asset names, target folder and,
// for yt-dlp, the keyring path. forYtDlp and forDeno pass the CPU name from QSysInfo through
// ytDlpAssetsFor or denoAssetsFor, which answer an empty list where no build fits. The state
// shared between calls is the keyring override, guarded by keyringMutex. A test must set that
// override before forYtDlp runs, because the request stores the path when it is built.
QMutex keyringMutex;
// Empty means the shipped key is used; read and written under keyringMutex.
QString keyringForTests;

} // namespace

QString EngineUpdateRequest::defaultYtDlpReleaseBase()
{
    return QStringLiteral("https://api.github.com/repos/yt-dlp/yt-dlp");
}

QString EngineUpdateRequest::defaultDenoReleaseBase()
{
    return QStringLiteral("https://api.github.com/repos/denoland/deno");
}

// The shipped key lives in the built-in resources, which a program without the main window (a
// test, a tool) has not registered yet.
static void registerShippedKey()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this function is static at
    // file scope.
    Q_INIT_RESOURCE(engine_keys);
}

QString EngineUpdateRequest::releaseKeyring()
{
    // The static initializer runs once, even with several threads, and registers the resource
    // before its path is handed out.
    static const bool registered = (registerShippedKey(), true);
    Q_UNUSED(registered);
    QMutexLocker lock(&keyringMutex);
    return keyringForTests.isEmpty() ? QStringLiteral(":/keys/yt-dlp-release-signing-key.gpg") : keyringForTests;
}

void EngineUpdateRequest::setReleaseKeyringForTests(const QString &path)
{
    QMutexLocker lock(&keyringMutex);
    keyringForTests = path;
}

QString EngineUpdateRequest::denoReleaseHost()
{
    // Gives "api.github.com"; taken from the release base so that the two cannot drift apart.
    return QUrl(defaultDenoReleaseBase()).host();
}

EngineUpdateRequest::System EngineUpdateRequest::hostSystem()
{
#ifdef Q_OS_WIN
    return System::Windows;
#else
    return System::Linux;
#endif
}

// On Linux with Python, x86_64 gives yt-dlp_linux then yt-dlp, while an unlisted CPU gives yt-dlp
// alone.
QStringList EngineUpdateRequest::ytDlpAssetsFor(const QString &cpuArchitecture, bool python310, System system)
{
    const bool x86_64 = cpuArchitecture == QLatin1String("x86_64");
    if (system == System::Windows)
        return x86_64 ? QStringList {QStringLiteral("yt-dlp.exe")} : QStringList {};
    QStringList names;
    if (x86_64)
        names << QStringLiteral("yt-dlp_linux");
    else if (cpuArchitecture == QLatin1String("arm64"))
        names << QStringLiteral("yt-dlp_linux_aarch64");
    if (python310)
        names << QStringLiteral("yt-dlp");
    return names;
}

QStringList EngineUpdateRequest::denoAssetsFor(const QString &cpuArchitecture, System system)
{
    if (system == System::Windows) {
        if (cpuArchitecture == QLatin1String("x86_64"))
            return {QStringLiteral("deno-x86_64-pc-windows-msvc.zip")};
        return {};
    }
    if (cpuArchitecture == QLatin1String("x86_64"))
        return {QStringLiteral("deno-x86_64-unknown-linux-gnu.zip")};
    if (cpuArchitecture == QLatin1String("arm64"))
        return {QStringLiteral("deno-aarch64-unknown-linux-gnu.zip")};
    return {};
}

EngineUpdateRequest EngineUpdateRequest::forYtDlp(const SettingsRecord &settings)
{
    EngineUpdateRequest request;
    request.program = Program::YtDlp;
    // Trimmed first, so a setting of spaces alone also falls back to the default.
    request.releaseBase = settings.text(QStringLiteral("ytdlp_release_base"), QString()).trimmed();
    if (request.releaseBase.isEmpty())
        request.releaseBase = defaultYtDlpReleaseBase();
    // Whether Python is there is asked by the job, on its own thread.
    const QString cpu = QSysInfo::currentCpuArchitecture();
    request.assetNames = ytDlpAssetsFor(cpu, false);
    // Keeps what Python adds: on x86_64 Linux {yt-dlp_linux, yt-dlp} less {yt-dlp_linux} leaves
    // yt-dlp; on Windows nothing is left.
    for (const QString &name : ytDlpAssetsFor(cpu, true)) {
        if (!request.assetNames.contains(name))
            request.pythonAssetNames.append(name);
    }
    request.targetDirectory = EngineLocator::dataDirectory();
    request.keyringPath = releaseKeyring();
    return request;
}

EngineUpdateRequest EngineUpdateRequest::forDeno()
{
    // keyringPath and pythonAssetNames stay empty here.
    EngineUpdateRequest request;
    request.program = Program::Deno;
    request.releaseBase = defaultDenoReleaseBase();
    request.assetNames = denoAssetsFor(QSysInfo::currentCpuArchitecture());
    request.targetDirectory = EngineLocator::dataDirectory();
    return request;
}
