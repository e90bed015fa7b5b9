// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/history_entry.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The history's file: one JSON object per line, oldest first, so that a damaged line costs only
// its own entry. Pure functions and whole-file reads and writes, safe on any thread.
class HistoryFile
{
public:
    // Larger files are not read (they are kept aside): 100,000 entries take about 30 MB.
    static constexpr qint64 MAX_FILE_BYTES = qint64(512) * 1024 * 1024;

    struct Parsed
    {
        HistoryEntries entries; // in file order
        int damagedLines = 0; // non-empty lines that held no entry
    };
    static Parsed parse(const QByteArray &bytes);
    static QByteArray serialize(const HistoryEntries &entries);

    struct Loaded
    {
        Parsed parsed;
        // Why the file was not (or not wholly) usable, for a diagnostic line; empty when it was.
        QString problem;
        // False when an unusable file could not be moved out of the way: then it must not be
        // replaced, since it may hold entries that could not be read this time.
        bool writable = true;
    };
    // Reads the file at path. A missing file is an empty history. A file with damaged lines is
    // copied aside (path.damaged-<date>-<time>) and its other entries kept; one that is no regular
    // file, too large or unreadable is moved aside and the history starts empty.
    static Loaded load(const QString &path);

    // Replaces the file at path with entries, never leaving it half-written, readable by the user
    // alone; the reason on failure.
    static std::optional<QString> write(const QString &path, const HistoryEntries &entries);
};
