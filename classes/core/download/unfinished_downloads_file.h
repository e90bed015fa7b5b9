// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/download/download_request.h"
#include "core/settings/settings_record.h"

#include <QList>
#include <QString>
#include <memory>

// One download of the queue as it is kept across a restart: what it needs to start again and find
// its partial files (the working folder's record names the address, the file name and the options
// the preferences give).
struct UnfinishedDownload
{
    QString url;
    QString title;
    QString fileName;
    SettingsRecord settings;
    // The row's own format, kept beside the preferences (never inside them).
    std::optional<FormatChoice> chosenFormat = {};

    bool operator==(const UnfinishedDownload &other) const = default;
};

// A download of the running queue, handed over to be written: the jobs of one press share their
// preferences, which are then converted once for all of them, not copied for each.
struct QueuedDownload
{
    QString url;
    QString title;
    QString fileName;
    std::shared_ptr<const SettingsRecord> settings;
    std::optional<FormatChoice> chosenFormat = {};
};

// The file in the data folder that holds the queue's waiting, running and paused downloads, so
// that a restart (or a crash) can offer to go on with them. Written whole with QSaveFile: a crash
// leaves the previous list, never half of one. Readable by the user alone.
namespace UnfinishedDownloadsFile {

// "unfinished-downloads.json" in the application's data folder.
QString defaultPath();

// False, with the reason in *why when given, when the file cannot be written; an empty list
// removes it.
bool write(const QString &path, const QList<UnfinishedDownload> &downloads, QString *why = nullptr);
// The same for the downloads carried from an earlier run followed by those of the queue.
bool write(const QString &path, const QList<UnfinishedDownload> &carried, const QList<QueuedDownload> &queued,
    QString *why = nullptr);

// The downloads of the file; none when it is missing or damaged. An entry whose address is not
// http(s) or whose file name could lead out of the download directory is left out: the file is
// outside input. An entry of a file written before the chosen format had its own field carries it
// inside its settings: it is taken out of them.
QList<UnfinishedDownload> read(const QString &path);

} // namespace UnfinishedDownloadsFile
