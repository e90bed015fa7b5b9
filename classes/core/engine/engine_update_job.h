// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/engine/engine_update_request.h"

#include <QByteArray>
#include <QThread>
#include <optional>

struct ReleaseInfo;
struct ReleaseAsset;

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
