// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue/video_entry.h"
#include "core/download/completion_scan.h"
#include "core/download/downloaded_files.h"
#include "gui/flat_table_model.h"
#include "gui/progress_cell.h"
#include "gui/row_state.h"

#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class DownloadHistory;
struct HistoryEntry;

// The video list: one row per video entry, with its check mark, its completion on disk and its
// download state. Rows are served on demand; the file names and the completion test of a new
// list are worked out on a worker thread and applied in one step (scanFinished).
class ListModel : public FlatTableModel
{
    Q_OBJECT

public:
    enum Column { CheckColumn, TitleColumn, LinkColumn, ProgressColumn, ColumnCount };

    explicit ListModel(QObject *parent = nullptr);
    ~ListModel() override;

    // What the "Progress" cell of a downloaded video shows, in the display language.
    static QString completeText() { return ProgressCell::completeText(); }

    // No rows.
    void clear();
    // Shows these videos, all unchecked, and looks for their finished files in directory.
    // Rows keep the completion they showed until the search has answered.
    void setVideos(const VideoList &videos, const QString &directory);
    // Whether the completion of the current list is still being worked out.
    bool isScanning() const { return m_scanPending; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A row's title and link as its cells show them (the user may have edited them in place).
    QString title(int row) const { return m_editedTitles.value(row, m_videos.at(row).title); }
    QString url(int row) const { return m_editedUrls.value(row, m_videos.at(row).url); }
    bool isChecked(int row) const { return m_rows.at(row).checked; }
    bool isComplete(int row) const { return m_rows.at(row).complete; }
    bool hasCheckedRows() const { return m_checkedCount > 0; }
    QList<int> checkedRows() const;
    // The rows that show the video at url (a list may hold one video twice).
    QList<int> rowsOf(const QString &url) const;

    // Checks or unchecks every row for which skip says no, in one step.
    void setAllChecked(bool checked, const std::function<bool(int row)> &skip);
    // "Select All": checks every row not known to be complete, at once. Whether the videos of
    // the rows just checked have been finished since the list was searched (by another program,
    // say) is asked of the disk on a worker thread; those rows are unchecked again in one step
    // (recheckFinished). Any later change of the check marks in bulk or of the list drops the answer.
    void checkAllOpenRows();
    // Whether the disk is still being asked about the rows Select All checked.
    bool isRechecking() const { return m_recheckPending; }
    // Marks the rows of url complete now (a download of it just finished).
    void markComplete(const QString &url);

    // The videos downloaded before. A row whose video the history records with a file that is
    // still there is complete (DownloadedFiles); one whose video the history holds otherwise reads
    // "Downloaded earlier" (not greyed, still checkable).
    void setHistory(const DownloadHistory *history);
    // The history's entry for the row when it reads "Downloaded earlier" (no download of it under
    // way or ended otherwise since); nullptr otherwise.
    const HistoryEntry *earlierDownload(int row) const;

    // The file of the row's video by DownloadedFiles, asked of the disk now; empty: none.
    QString downloadedFile(int row) const;

    // Title text -> path without extension, for every title of every list shown so far.
    const QHash<QString, QString> &pathsByTitle() const { return m_paths; }
    // Address -> path without extension (two videos of one title have different paths).
    const QHash<QString, QString> &pathsByUrl() const { return m_pathsByUrl; }
    // Each row's file name (FileNaming::fileNames of the rows), as the search worked them out;
    // nullopt while it runs and once a title or link has been edited in place.
    std::optional<QStringList> searchedFileNames() const;

    RowState state(const QString &url) const { return m_states.value(url); }
    void setState(const QString &url, const RowState &state);
    // A line the rows of url add to their "Progress" tool tip whatever their state (the format
    // chosen for the video); empty: none. Kept across rebuilds, as the states are.
    void setFormatNote(const QString &url, const QString &note);

    // While one lives, setState sends no notice; the last to end sends one for the "Progress"
    // column, so that queueing or cancelling 10,000 downloads repaints the list once.
    class StateBatch
    {
    public:
        explicit StateBatch(ListModel &model);
        ~StateBatch();
        StateBatch(const StateBatch &) = delete;
        StateBatch &operator=(const StateBatch &) = delete;

    private:
        ListModel &m_model;
    };

signals:
    // A check mark changed (by the user, Select All or a rebuild).
    void checksChanged();
    // The completion of the current list is known and shown.
    void scanFinished();
    // The rows Select All checked whose videos are finished on disk are unchecked again.
    void recheckFinished();

private:
    // What a row adds to its video entry: two flags, so that 100,000 rows cost little.
    struct Row
    {
        bool checked = false;
        bool complete = false;
    };
    void startScan();
    DownloadedFiles::RecordedFiles recordedFiles() const;
    void applyScan();
    void applyRecheck();
    void setChecked(int row, bool checked);
    void emitColumnChanged(int column, const QList<int> &roles = {});
    qsizetype rowsShown() const override { return m_rows.size(); }
    ProgressCell progressCell(int row) const;

    VideoList m_videos; // shared with the window's kept list
    QList<Row> m_rows;
    QHash<int, QString> m_editedTitles;
    QHash<int, QString> m_editedUrls;
    qsizetype m_checkedCount = 0;
    QHash<QString, RowState> m_states;
    QHash<QString, QString> m_formatNotes;
    QHash<QString, QString> m_paths;
    QHash<QString, QString> m_pathsByUrl;
    QString m_directory; // where the last search looked
    const DownloadHistory *m_history = nullptr;
    int m_stateBatches = 0;
    bool m_stateChangedInBatch = false;
    quint64 m_generation = 0;
    bool m_scanPending = false;
    QFutureWatcher<CompletionScan::ListAnswer> m_scan;
    // Counts bulk changes of the check marks and new lists: a recheck answers only the latest.
    quint64 m_checkGeneration = 0;
    bool m_recheckPending = false;
    QFutureWatcher<CompletionScan::RowsAnswer> m_recheck;
};
