// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/settings_record.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

// What to install, as values (the job never reads settings or the window).
struct EngineUpdateRequest
{
    enum class Program { YtDlp, Deno };
    Program program = Program::YtDlp;
    // The release API address of the project, e.g. https://api.github.com/repos/yt-dlp/yt-dlp;
    // the metadata is read from <releaseBase>/releases/latest.
    QString releaseBase;
    // The release asset names to install, in order of preference.
    QStringList assetNames;
    // Assets that run only with a Python of at least 3.10 (yt-dlp's zipimport build): the job
    // prefers them after assetNames when it finds such a Python.
    QStringList pythonAssetNames;
    // Where the program goes (the application's data folder).
    QString targetDirectory;
    // A binary keyring holding the key that signs SHA2-256SUMS (yt-dlp only).
    QString keyringPath;

    // yt-dlp from the release base of the settings (`ytdlp_release_base`) into the data folder.
    static EngineUpdateRequest forYtDlp(const SettingsRecord &settings);
    // deno from denoland/deno's releases into the data folder.
    static EngineUpdateRequest forDeno();

    static QString defaultYtDlpReleaseBase();
    static QString defaultDenoReleaseBase();
    // The only host deno's release information is read from (over https); a test's server on this
    // computer is the one exception. Nothing but that information vouches for deno's archive.
    static QString denoReleaseHost();
    // yt-dlp's release key shipped with the application, unless a test replaced it.
    static QString releaseKeyring();
    // Replaces the release key with a test's keyring (an empty path restores the shipped key).
    // Only tests call this; the application has no way to change the key.
    static void setReleaseKeyringForTests(const QString &path);
    // The systems releases are published for; the one this program was built for by default.
    enum class System { Linux, Windows };
    static System hostSystem();
    // The yt-dlp assets for a CPU (QSysInfo::currentCpuArchitecture()); the zipimport build
    // "yt-dlp" is added when a Python of at least 3.10 is present (not on Windows, which cannot
    // start it by itself).
    static QStringList ytDlpAssetsFor(const QString &cpuArchitecture, bool python310, System system = hostSystem());
    static QStringList denoAssetsFor(const QString &cpuArchitecture, System system = hostSystem());
};

struct EngineUpdateResult
{
    bool ok = false;
    QString version; // the version installed
    QString message; // one sentence for the user
};
Q_DECLARE_METATYPE(EngineUpdateResult)
