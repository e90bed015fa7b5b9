// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/unfinished_downloads_keeper.h"

#include "core/process/diagnostics.h"

namespace {

// A change of the queue reaches its file at most this long after it happened.
constexpr int SAVE_DELAY_MS = 500;

} // namespace

UnfinishedDownloadsKeeper::UnfinishedDownloadsKeeper(QueuedList queued, QObject *parent)
    : QObject(parent)
    , m_queued(std::move(queued))
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(SAVE_DELAY_MS);
    connect(&m_saveTimer, &QTimer::timeout, this, &UnfinishedDownloadsKeeper::save);
}

UnfinishedDownloadsKeeper::~UnfinishedDownloadsKeeper()
{
    waitForWriting();
}

void UnfinishedDownloadsKeeper::keep(const QString &path)
{
    // One Velmora keeps the list: a second one started beside it would offer the first one's
    // downloads, running ones among them, and overwrite the list with its own.
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    lock->setStaleLockTime(0); // stale only when the process that took it has ended
    if (!lock->tryLock()) {
        printDiagnostic(
            QStringLiteral("Another Velmora keeps the list of unfinished downloads %1; this one leaves it alone")
                .arg(path));
        return;
    }
    m_fileLock = std::move(lock);
    m_filePath = path;
    m_carried = UnfinishedDownloadsFile::read(path);
}

void UnfinishedDownloadsKeeper::saveSoon()
{
    // Not restarted by later changes: a steady stream of them is still written every SAVE_DELAY_MS.
    if (!m_filePath.isEmpty() && !m_saveTimer.isActive())
        m_saveTimer.start();
}

bool UnfinishedDownloadsKeeper::writing() const
{
    return m_writing.valid() && m_writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void UnfinishedDownloadsKeeper::waitForWriting()
{
    if (m_writing.valid())
        m_writing.wait();
}

void UnfinishedDownloadsKeeper::save()
{
    if (m_filePath.isEmpty())
        return;
    if (writing()) {
        m_saveAgain = true;
        return;
    }
    // Only the list of what to write is made here; the records of preferences are shared with the
    // jobs (never changed once a job has them), and the carried list is shared with this keeper.
    m_writing = std::async(std::launch::async, [this, path = m_filePath, carried = m_carried, queued = m_queued()] {
        UnfinishedDownloadsFile::write(path, carried, queued);
        // This keeper waits for the write before it goes, so it is there to be told.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (std::exchange(m_saveAgain, false))
                    save();
            },
            Qt::QueuedConnection);
    });
}

void UnfinishedDownloadsKeeper::saveFinally()
{
    m_saveTimer.stop();
    waitForWriting();
    m_saveAgain = false;
    if (!m_filePath.isEmpty())
        UnfinishedDownloadsFile::write(m_filePath, m_carried, m_queued());
    m_filePath.clear();
}

QList<UnfinishedDownload> UnfinishedDownloadsKeeper::takeCarried()
{
    QList<UnfinishedDownload> carried;
    carried.swap(m_carried);
    saveSoon();
    return carried;
}

void UnfinishedDownloadsKeeper::forgetCarried()
{
    m_carried.clear();
    saveSoon();
}
