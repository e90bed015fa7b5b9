// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/engine/engine_release.h"
#include "core/engine/engine_update_request.h"

#include <QByteArray>
#include <QStringList>
#include <QThread>
#include <optional>

class StagedFile;

// Downloads, verifies and installs one program on its own thread. Every address is https (or http
// to this computer). For yt-dlp: the release may not be older than the installed copy,
// SHA2-256SUMS must carry a good signature by the release key, and the program's SHA-256 must
// match its line there (and the API's digest when given); for deno the release information must
// come from deno's release host and its digest must match. Downloads go straight to files in the
// target folder, hashed on the way; deno's program is unpacked from its archive, within a size
// limit. The new program must answer with the release's version before it replaces the old one
// (see ProgramInstaller). Any failure leaves the disk as it was. requestInterruption() cancels.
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
    void updateFinished(const EngineUpdateResult &result);

protected:
    void run() override;

private:
    // assetNames: the program's file names in a release, in the order of preference.
    EngineUpdateResult installYtDlp(const ReleaseInfo &release, const QStringList &assetNames);
    EngineUpdateResult installDeno(const ReleaseInfo &release, const QStringList &assetNames);
    // Downloads asset into staged (created here): its SHA-256, or nullopt with error set.
    std::optional<QString> downloadTo(const ReleaseAsset &asset, qint64 maxBytes, StagedFile &staged, QString *error);
    ReleaseDownloader::Progress progressOf(const ReleaseAsset &asset);
    EngineUpdateResult failure(const QString &what) const;

    const EngineUpdateRequest m_request;
};
