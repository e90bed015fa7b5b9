// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/download/downloaded_files.h"
#include "core/history/history_entry.h"
#include "core/history/history_file.h"

#include <QFutureWatcher>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <optional>

// The videos downloaded so far, one entry per video (the latest download of it), kept in a file
// of the application's data folder. The file is read and written on worker threads, so a history
// of 100,000 entries never holds up the window: changes are gathered and written together a
// moment later (a crash loses at most that moment), and the last ones are written when the
// history goes. Entries recorded before the file has been read are merged with it, never lost.
class DownloadHistory : public QObject
{
    Q_OBJECT

public:
    // Changes are written this long after the first of them.
    static constexpr int SAVE_DELAY_MS = 500;

    explicit DownloadHistory(const QString &filePath = defaultFilePath(), QObject *parent = nullptr);
    // Waits for a read or write under way, then writes what is not written yet.
    ~DownloadHistory() override;

    // "download_history.jsonl" in the application's data folder.
    static QString defaultFilePath();
    QString filePath() const { return m_filePath; }

    // Starts reading the file (once); loaded() tells when its entries are in.
    void load();
    bool isLoaded() const { return m_loaded; }

    // Oldest first.
    const HistoryEntries &entries() const { return m_entries; }
    // The entry of a video (FileNaming::videoId), or nullptr.
    const HistoryEntry *find(const QString &videoId) const;
    const HistoryEntry *findByUrl(const QString &url) const;
    // The files of the entries as they are now, for DownloadedFiles on any thread; empty (no
    // function) while the history holds no entry.
    DownloadedFiles::RecordedFiles recordedFiles() const;

    // Remembers a finished download: the video at url with this title, saved as file (now).
    void recordDownload(const QString &url, const QString &title, const QString &file);
    // Adds entry, replacing the entry of its video.
    void record(const HistoryEntry &entry);
    void remove(const QStringList &videoIds);
    void clear();

    struct ImportCount
    {
        int taken = 0; // videos new to the history
        int known = 0; // videos it had already
        int skipped = 0; // lines of other sites, or damaged
    };
    // Adds the service's videos of a yt-dlp download archive (its file's contents).
    ImportCount importArchive(const QByteArray &archive);
    // The history's videos of the service as a yt-dlp download archive, oldest first; the number
    // of entries of other sites, which the format cannot name, in *leftOut.
    QByteArray exportArchive(int *leftOut = nullptr) const;

    // Writes what is not written yet and waits for it (after the file has been read); false when
    // the file could not be written.
    bool saveNow();

signals:
    void loaded();
    // Entries were added, replaced or removed (or the file's were read).
    void changed();
    // A write ended: its failure's reason, or empty.
    void saved(const QString &error);

private:
    void applyLoad(HistoryFile::Loaded file);
    void awaitLoad();
    void scheduleSave();
    void startSave();
    void onSaveEnded();
    // Takes in the result of the write under way, once.
    void finishSave();
    void reindex();
    void append(const HistoryEntry &entry);

    QString m_filePath;
    HistoryEntries m_entries;
    QHash<QString, qsizetype> m_index; // video id -> position in m_entries
    bool m_loadStarted = false;
    bool m_loaded = false;
    // False when the file could not be read nor moved aside: it is then never replaced.
    bool m_writable = true;
    bool m_dirty = false;
    bool m_saveAgain = false;
    bool m_saveInFlight = false;
    QTimer m_saveTimer;
    QFutureWatcher<HistoryFile::Loaded> m_load;
    QFutureWatcher<std::optional<QString>> m_save;
};
