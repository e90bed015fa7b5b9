// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/download_history.h"

#include "constants.h"
#include "core/download/file_naming.h"
#include "core/history/download_archive.h"
#include "core/process/diagnostics.h"
#include "validators.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

// Keeps the download history in memory, as a list plus an index from video id to list position,
// and copies it to a file in the background. load reads the file on a worker thread and applyLoad
// merges the result with what was recorded meanwhile. Changes mark the history dirty and start a
// timer, after which startSave hands a snapshot to a worker; saveNow writes on the calling thread
// instead. Nothing is written before the file has been read, and after each change to the list the
// index must match it again.
DownloadHistory::DownloadHistory(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(filePath)
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(SAVE_DELAY_MS);
    connect(&m_saveTimer, &QTimer::timeout, this, &DownloadHistory::startSave);
    connect(&m_load, &QFutureWatcher<HistoryFile::Loaded>::finished, this, [this] {
        // awaitLoad may have applied the result already, with this signal still on its way;
        // m_loaded stops a second merge. A task that ended without a result has nothing to apply.
        if (!m_loaded && m_load.future().resultCount() > 0)
            applyLoad(m_load.result());
    });
    connect(&m_save, &QFutureWatcher<std::optional<QString>>::finished, this, &DownloadHistory::onSaveEnded);
}

DownloadHistory::~DownloadHistory()
{
    saveNow();
}

QString DownloadHistory::defaultFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("download_history.jsonl"));
}

void DownloadHistory::load()
{
    if (m_loadStarted)
        return;
    m_loadStarted = true;
    m_load.setFuture(QtConcurrent::run([path = m_filePath] { return HistoryFile::load(path); }));
}

void DownloadHistory::awaitLoad()
{
    if (!m_loadStarted || m_loaded)
        return;
    m_load.waitForFinished();
    if (m_load.future().resultCount() > 0)
        applyLoad(m_load.result());
}

void DownloadHistory::applyLoad(HistoryFile::Loaded file)
{
    if (!file.problem.isEmpty())
        printDiagnostic(QStringLiteral("Download history: %1").arg(file.problem));
    m_writable = file.writable;
    // The file's entries first, then those recorded while it was read (newer); a later entry of
    // a video replaces an earlier one.
    HistoryEntries recorded;
    recorded.swap(m_entries);
    m_entries = std::move(file.parsed.entries);
    reindex();
    // Worked out before the duplicates go, since the two sizes agree afterwards. A rewrite is due
    // when the file held damaged lines or duplicates, or lacks entries recorded meanwhile.
    const bool rewrite = file.parsed.damagedLines > 0 || !recorded.isEmpty() || m_index.size() != m_entries.size();
    if (m_index.size() != m_entries.size()) {
        HistoryEntries unique;
        unique.reserve(m_index.size());
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            // For ids A, B, A the index holds A at 2 and B at 1, so B and the later A stay, in
            // that order.
            if (m_index.value(m_entries.at(i).id) == i)
                unique.append(std::move(m_entries[i]));
        }
        m_entries = std::move(unique);
        reindex();
    }
    m_loaded = true;
    for (const HistoryEntry &entry : std::as_const(recorded))
        append(entry);
    emit loaded();
    emit changed();
    if (rewrite)
        scheduleSave();
}

void DownloadHistory::reindex()
{
    m_index.clear();
    m_index.reserve(m_entries.size());
    // A later entry of one video wins.
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        m_index.insert(m_entries.at(i).id, i);
}

// The pointer leads into m_entries, so it holds only until the history next changes.
const HistoryEntry *DownloadHistory::find(const QString &videoId) const
{
    const auto it = m_index.constFind(videoId);
    return it == m_index.cend() ? nullptr : &m_entries.at(*it);
}

const HistoryEntry *DownloadHistory::findByUrl(const QString &url) const
{
    return m_entries.isEmpty() ? nullptr : find(FileNaming::videoId(url));
}

DownloadedFiles::RecordedFiles DownloadHistory::recordedFiles() const
{
    if (m_entries.isEmpty())
        return {};
    // The copies share the history's data until it changes, so this costs nothing for 100,000
    // entries and later changes do not reach a search under way.
    return [entries = m_entries, index = m_index](const QString &videoId) {
        const auto it = index.constFind(videoId);
        return it == index.cend() ? QString() : entries.at(*it).path;
    };
}

void DownloadHistory::append(const HistoryEntry &entry)
{
    const auto it = m_index.constFind(entry.id);
    if (it != m_index.cend()) {
        // Removal shifts every later position down by one, so the whole index is rebuilt. The
        // entry moves to the end, as the newest.
        m_entries.removeAt(*it);
        m_entries.append(entry);
        reindex();
        return;
    }
    m_index.insert(entry.id, m_entries.size());
    m_entries.append(entry);
}

void DownloadHistory::recordDownload(const QString &url, const QString &title, const QString &file)
{
    const QFileInfo info(file);
    HistoryEntry entry;
    entry.id = FileNaming::videoId(url);
    entry.url = url;
    entry.title = title;
    entry.path = info.absoluteFilePath();
    entry.size = info.exists() ? info.size() : -1;
    entry.date = QDateTime::currentDateTimeUtc();
    record(entry);
}

// Does not wait for the load: an entry recorded early stays in m_entries, and applyLoad puts it
// after the file's entries.
void DownloadHistory::record(const HistoryEntry &entry)
{
    if (entry.id.isEmpty())
        return;
    append(entry);
    emit changed();
    scheduleSave();
}

void DownloadHistory::remove(const QStringList &videoIds)
{
    // Without the wait, entries still being read would come back after their removal.
    awaitLoad();
    bool removed = false;
    for (const QString &id : videoIds)
        removed = m_index.contains(id) || removed;
    if (!removed)
        return;
    const QSet<QString> gone(videoIds.cbegin(), videoIds.cend());
    m_entries.removeIf([&gone](const HistoryEntry &entry) { return gone.contains(entry.id); });
    reindex();
    emit changed();
    scheduleSave();
}

void DownloadHistory::clear()
{
    awaitLoad();
    if (m_entries.isEmpty())
        return;
    m_entries.clear();
    m_index.clear();
    emit changed();
    scheduleSave();
}

DownloadHistory::ImportCount DownloadHistory::importArchive(const QByteArray &archive)
{
    awaitLoad();
    const DownloadArchive::Parsed parsed = DownloadArchive::parse(archive);
    ImportCount count;
    count.skipped = parsed.skipped;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QString &id : parsed.ids) {
        // A known video keeps its entry, with the title and path that an archive line could not
        // supply.
        if (m_index.contains(id)) {
            ++count.known;
            continue;
        }
        append({id, WATCH_URL_PREFIX + id, QString(), QString(), -1, now});
        ++count.taken;
    }
    if (count.taken > 0) {
        emit changed();
        scheduleSave();
    }
    return count;
}

QByteArray DownloadHistory::exportArchive(int *leftOut) const
{
    QStringList ids;
    ids.reserve(m_entries.size());
    int others = 0;
    for (const HistoryEntry &entry : m_entries) {
        QString id;
        // Goes by the URL, not the stored id, so an entry whose URL the validator does not
        // recognise is counted rather than written.
        if (YouTubeURLValidator::form_of(entry.url, &id) == YouTubeURLValidator::Form::None)
            ++others;
        else
            ids.append(id);
    }
    if (leftOut)
        *leftOut = others;
    return DownloadArchive::format(ids);
}

void DownloadHistory::scheduleSave()
{
    m_dirty = true;
    // A running timer is not restarted, so a steady flow of changes cannot put the save off for
    // good.
    if (!m_saveTimer.isActive())
        m_saveTimer.start();
}

void DownloadHistory::startSave()
{
    // Until the file has been read, writing would replace its entries with only the new ones.
    if (!m_loaded || !m_dirty || !m_writable)
        return;
    // One background write runs at a time; onSaveEnded starts the next, which takes in the changes
    // made since.
    if (m_save.isRunning()) {
        m_saveAgain = true;
        return;
    }
    // Cleared before the write, so that a change made while it runs sets it again.
    m_dirty = false;
    m_saveInFlight = true;
    m_save.setFuture(
        QtConcurrent::run([path = m_filePath, entries = m_entries] { return HistoryFile::write(path, entries); }));
}

void DownloadHistory::onSaveEnded()
{
    finishSave();
    if (m_saveAgain) {
        m_saveAgain = false;
        startSave();
    }
}

void DownloadHistory::finishSave()
{
    // Both onSaveEnded and saveNow come here; the flag lets one write be reported once.
    if (!m_saveInFlight)
        return;
    m_saveInFlight = false;
    const std::optional<QString> error
        = m_save.future().resultCount() > 0 ? m_save.result() : std::optional<QString>(QStringLiteral("not written"));
    if (error) {
        // Written again with the next change, or when the history goes.
        m_dirty = true;
        printDiagnostic(QStringLiteral("Could not write the download history %1: %2").arg(m_filePath, *error));
    }
    emit saved(error.value_or(QString()));
}

bool DownloadHistory::saveNow()
{
    awaitLoad();
    m_saveTimer.stop();
    // A background write must end before the file is written here. If it failed, finishSave sets
    // m_dirty again, so that the entries are tried again below.
    m_save.waitForFinished();
    finishSave();
    m_saveAgain = false;
    // True when there was nothing to save, false when changes remain that may not be written.
    if (!m_loaded || !m_dirty || !m_writable)
        return !m_dirty;
    const std::optional<QString> error = HistoryFile::write(m_filePath, m_entries);
    m_dirty = error.has_value();
    if (error)
        printDiagnostic(QStringLiteral("Could not write the download history %1: %2").arg(m_filePath, *error));
    return !error;
}
