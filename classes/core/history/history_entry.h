// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One video the history remembers as downloaded.
struct HistoryEntry
{
    QString id; // FileNaming::videoId of its address: the key, whatever form the address had
    QString url;
    QString title;
    // The finished file where it was saved; empty for a video taken from an imported download archive.
    QString path;
    qint64 size = -1; // bytes; -1 when unknown
    QDateTime date; // when it completed (or was imported), UTC

    bool imported() const { return path.isEmpty(); }
    bool operator==(const HistoryEntry &other) const = default;
};

// Moved in memory as its members are: a list of 100,000 grows without copying each entry.
Q_DECLARE_TYPEINFO(HistoryEntry, Q_RELOCATABLE_TYPE);

using HistoryEntries = QList<HistoryEntry>;
