// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/download/unfinished_downloads_file.h"

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <future>
#include <memory>

// Keeps the queue's unfinished downloads in their file (UnfinishedDownloadsFile) while the queue
// changes: one Velmora at a time (a lock beside the file), within a moment of every change, written
// on a thread of its own. What the file held before is read first and carried along until it is
// taken or discarded.
class UnfinishedDownloadsKeeper : public QObject
{
    Q_OBJECT

public:
    // The queue's unfinished jobs as they are now, in the order of their rows.
    using QueuedList = std::function<QList<QueuedDownload>()>;

    explicit UnfinishedDownloadsKeeper(QueuedList queued, QObject *parent = nullptr);
    // Waits for a write under way.
    ~UnfinishedDownloadsKeeper() override;

    // Keeps the file at path from now on and reads what it held; nothing when another Velmora keeps it.
    void keep(const QString &path);
    // Writes the file within a moment, unless it is kept nowhere.
    void saveSoon();
    // The last word, written here and now (after a write still under way, which knew less); the
    // file is kept no longer.
    void saveFinally();

    const QList<UnfinishedDownload> &carried() const { return m_carried; }
    // The carried downloads, no longer carried.
    QList<UnfinishedDownload> takeCarried();
    void forgetCarried();

private:
    bool writing() const;
    void waitForWriting();
    void save();

    QueuedList m_queued;
    QString m_filePath; // where the jobs are kept, if anywhere
    std::unique_ptr<QLockFile> m_fileLock; // held while this queue keeps the file
    QTimer m_saveTimer;
    // The file is written on a thread of its own (a long queue takes a while to write out), one
    // write at a time; a change during a write is written once that one is done.
    std::future<void> m_writing;
    bool m_saveAgain = false;
    QList<UnfinishedDownload> m_carried;
};
