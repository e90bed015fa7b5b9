// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/process/ytdlp.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

// Hands the format probe's metadata (yt-dlp -J) to the download run, so that the video is
// extracted once per download instead of twice: the run reads it with --load-info-json instead of
// being given the address. The metadata lives in a private temporary file in the folder of the
// job's cookie copies (readable by the user alone: it carries signed media addresses and, with a
// newer yt-dlp, their cookies), removed with this object; leftovers of a crash go at the next start.
//
// Media addresses in the metadata expire: a download refused with 403 or 410 is_stale(), and the
// job downloads once more from the address.
class DownloadInfoFile
{
public:
    // metadata: the probe's standard output; anything but one JSON object leaves the address in use.
    explicit DownloadInfoFile(const QByteArray &metadata);

    // Whether the run reads the metadata (rather than extracting the address itself).
    bool in_use() const { return m_in_use; }
    // The options and addresses of the download run, in the form in use.
    QStringList options() const;
    QStringList addresses(const QString &url) const;

    // Whether a run that was given metadata (from this file or otherwise) failed because the
    // metadata had gone stale: the caller runs once more with the address.
    static bool is_stale(const YtDlpRun &run);
    // A failure message that tells of a refused media address (HTTP 403 or 410).
    static bool is_stale_address_failure(const QString &message);

private:
    QTemporaryFile m_file;
    bool m_in_use = false;
};
