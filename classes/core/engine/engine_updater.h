// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/settings_record.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <functional>
#include <optional>

struct ReleaseInfo;
struct ReleaseAsset;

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
    // Where the program goes (the application's data folder).
    QString targetDirectory;
    // A binary keyring holding the key that signs SHA2-256SUMS (yt-dlp only).
    QString keyringPath;

    // yt-dlp from the release base of the settings (`ytdlp_release_base`) into the data folder.
    static EngineUpdateRequest forYtDlp(const SettingsRecord &settings);
    // deno from denoland/deno's releases into the data folder.
    static EngineUpdateRequest forDeno(const QString &releaseBase = defaultDenoReleaseBase());

    static QString defaultYtDlpReleaseBase();
    static QString defaultDenoReleaseBase();
    // yt-dlp's release key shipped with the application, or in tests the keyring named by
    // VELMORA_TEST_RELEASE_KEYRING.
    static QString releaseKeyring();
    // The yt-dlp assets for a CPU (QSysInfo::currentCpuArchitecture()); the zipimport build
    // "yt-dlp" is added when a Python of at least 3.10 is present.
    static QStringList ytDlpAssetsFor(const QString &cpuArchitecture, bool python310);
    static QStringList denoAssetsFor(const QString &cpuArchitecture);
};

struct EngineUpdateResult
{
    bool ok = false;
    QString version; // the version installed
    QString message; // one sentence for the user
};
Q_DECLARE_METATYPE(EngineUpdateResult)

// Downloads, verifies and installs one program on its own thread. For yt-dlp: SHA2-256SUMS must
// carry a good signature by the release key, and the program's SHA-256 must match its line there
// (and the API's digest when given); for deno the API's digest must match. The new program must
// answer with the release's version before it replaces the old one (see ProgramInstaller). Any
// failure leaves the disk as it was. requestInterruption() cancels.
class EngineUpdateJob : public QThread
{
    Q_OBJECT

public:
    explicit EngineUpdateJob(const EngineUpdateRequest &request, QObject *parent = nullptr);
    ~EngineUpdateJob() override;

    // The whole work, on the calling thread (run() calls it).
    EngineUpdateResult perform();

signals:
    void stageChanged(const QString &text, int percent);
    void done(const EngineUpdateResult &result);

protected:
    void run() override;

private:
    EngineUpdateResult installYtDlp(const ReleaseInfo &release);
    EngineUpdateResult installDeno(const ReleaseInfo &release);
    std::optional<QByteArray> download(const ReleaseAsset &asset, qint64 maxBytes, QString *error, bool report);
    EngineUpdateResult failure(const QString &what) const;

    EngineUpdateRequest m_request;
};

// Starts updates from the GUI thread: waits while downloads or listings run (asked through the
// busy check, which the window wires to whatever tracks its running jobs), then runs one job at
// a time and reports its stages and result.
class EngineUpdateController : public QObject
{
    Q_OBJECT

public:
    explicit EngineUpdateController(QObject *parent = nullptr);
    ~EngineUpdateController() override;

    void setBusyCheck(std::function<bool()> busy) { m_busy = std::move(busy); }
    // Queues the request (a second one while one is pending is ignored: returns false).
    bool start(const EngineUpdateRequest &request);
    void cancel();
    bool active() const { return m_pending.has_value() || m_job; }
    bool waiting() const { return m_pending.has_value(); }

signals:
    // The request waits for running downloads or listings to end.
    void waitingForJobs();
    void stageChanged(const QString &text, int percent);
    void finished(const EngineUpdateResult &result);

private:
    void tryStart();
    void jobDone(const EngineUpdateResult &result);

    std::function<bool()> m_busy;
    std::optional<EngineUpdateRequest> m_pending;
    EngineUpdateJob *m_job = nullptr;
    QTimer m_waitTimer;
};
