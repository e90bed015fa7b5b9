// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/list_model.h"

#include "core/download/downloaded_files.h"
#include "core/history/download_history.h"

#include <QBrush>
#include <QColor>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

// Serves the video list's rows and keeps their completion, edits and download states in step with
// the disk and the history. setVideos installs rows and has startScan search for their files on a
// worker thread; applyScan takes the answer when the watcher reports it. A generation number,
// raised by clear and startScan, tells a stale answer from the current one. Check marks,
// completion and edits belong to row positions, whereas states, format notes and paths are keyed
// by address and outlast a change of list.
ListModel::ListModel(QObject *parent)
    : FlatTableModel(ColumnCount, parent)
{
    connect(&m_scan, &QFutureWatcher<CompletionScan::ListAnswer>::finished, this, &ListModel::applyScan);
    connect(&m_recheck, &QFutureWatcher<CompletionScan::RowsAnswer>::finished, this, &ListModel::applyRecheck);
}

ListModel::~ListModel()
{
    // The searches work on copies only; they just must not outlive their watchers.
    m_scan.waitForFinished();
    m_recheck.waitForFinished();
}

// Raising both generations makes applyScan and applyRecheck drop answers still on their way, so
// neither scanFinished nor recheckFinished follows for them.
void ListModel::clear()
{
    ++m_generation;
    ++m_checkGeneration;
    m_scanPending = false;
    m_recheckPending = false;
    beginResetModel();
    m_rows.clear();
    m_videos.clear();
    m_editedTitles.clear();
    m_editedUrls.clear();
    endResetModel();
    if (m_checkedCount > 0) {
        m_checkedCount = 0;
        emit checksChanged();
    }
}

void ListModel::setVideos(const VideoList &videos, const QString &directory)
{
    // Completion carries over by position, and only between lists of equal length. When three
    // videos replace three and only the second address differs, rows 0 and 2 keep their flag and
    // row 1 starts as not complete; with four new videos no row keeps it.
    const bool sameRows = videos.size() == m_rows.size();
    QList<Row> rows(videos.size());
    for (qsizetype i = 0; sameRows && i < videos.size(); ++i) {
        // Until the search answers, a row of the same video keeps what it showed.
        rows[i].complete = m_rows.at(i).complete && m_videos.at(i).url == videos.at(i).url;
    }
    m_editedTitles.clear();
    m_editedUrls.clear();
    ++m_checkGeneration;
    m_recheckPending = false;
    // With the row count unchanged, dataChanged is enough and the views keep their selection,
    // which a model reset would lose.
    if (sameRows) {
        m_rows = std::move(rows);
        m_videos = videos;
        if (!m_rows.isEmpty())
            emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, ColumnCount - 1));
    } else {
        beginResetModel();
        m_rows = std::move(rows);
        m_videos = videos;
        endResetModel();
    }
    const bool hadChecks = m_checkedCount > 0;
    m_checkedCount = 0;
    if (hadChecks)
        emit checksChanged();

    m_directory = directory;
    startScan();
}

void ListModel::startScan()
{
    // A search still running is not stopped: its answer carries the older generation and no longer
    // counts.
    m_scanPending = true;
    m_scan.setFuture(QtConcurrent::run(&CompletionScan::scanList, ++m_generation, m_videos, m_directory, m_paths,
        recordedFiles(), hostNamePlatform()));
}

DownloadedFiles::RecordedFiles ListModel::recordedFiles() const
{
    return m_history ? m_history->recordedFiles() : DownloadedFiles::RecordedFiles();
}

QString ListModel::downloadedFile(int row) const
{
    return DownloadedFiles(hostNamePlatform(), recordedFiles()).fileOf(m_pathsByUrl.value(url(row)), url(row));
}

void ListModel::applyScan()
{
    if (m_scan.isCanceled() || m_scan.future().resultCount() == 0)
        return;
    CompletionScan::ListAnswer result = m_scan.result();
    // The pending flag is left alone here: either a newer search has yet to answer, or clear has
    // already reset it. The size test keeps result.complete.at(row) in range.
    if (result.generation != m_generation || result.complete.size() != m_rows.size())
        return;
    bool uncheck = false;
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        Row &entry = m_rows[row];
        entry.complete = result.complete.at(row);
        // A row found complete may not stay checked, so its mark goes and the count with it; one
        // checksChanged after the loop covers them all.
        if (entry.complete && entry.checked) {
            entry.checked = false;
            --m_checkedCount;
            uncheck = true;
        }
    }
    // The tables replaced are freed on a worker thread: for 100,000 rows that takes a while.
    std::swap(m_paths, result.paths);
    std::swap(m_pathsByUrl, result.pathsByUrl);
    QThreadPool::globalInstance()->start([old = std::move(result)] { Q_UNUSED(old); });
    // Cleared before the signals, so that slots of scanFinished find isScanning false and
    // searchedFileNames ready to answer.
    m_scanPending = false;
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, ColumnCount - 1));
    if (uncheck)
        emit checksChanged();
    emit scanFinished();
}

std::optional<QStringList> ListModel::searchedFileNames() const
{
    if (m_scanPending || !m_editedTitles.isEmpty() || !m_editedUrls.isEmpty())
        return std::nullopt;
    // Each path is the searched directory joined with the row's file name.
    const qsizetype prefix = DownloadedFiles::joinPath(m_directory, QString()).size();
    QStringList names;
    names.reserve(m_videos.size());
    for (const VideoEntry &video : m_videos) {
        // One missing path voids the whole answer, since names match rows by position. If the
        // directory joins to "/v/", prefix is 3 and "/v/Song" gives "Song".
        const auto path = m_pathsByUrl.constFind(video.url);
        if (path == m_pathsByUrl.cend())
            return std::nullopt;
        names.append(path->mid(prefix));
    }
    return names;
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    // Check, title and link cells that leave the switch by break reach the grey foreground below;
    // the progress cell returns by itself and gets no such colour.
    switch (index.column()) {
    case CheckColumn:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return row.checked;
        if (role == Qt::CheckStateRole)
            return row.checked ? Qt::Checked : Qt::Unchecked;
        break;
    case TitleColumn:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return title(index.row());
        break;
    case LinkColumn:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return url(index.row());
        break;
    case ProgressColumn:
        if (role == Qt::DisplayRole)
            return progressCell(index.row()).text();
        if (role == Qt::ToolTipRole)
            return progressCell(index.row()).toolTip();
        return {};
    default:
        return {};
    }
    if (role == Qt::ForegroundRole && row.complete)
        return QBrush(QColor(QStringLiteral("grey")));
    return {};
}

bool ListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return false;
    switch (index.column()) {
    case CheckColumn:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            setChecked(index.row(), value.toBool());
        else if (role == Qt::CheckStateRole)
            setChecked(index.row(), value.toInt() == Qt::Checked);
        else
            return false;
        emit dataChanged(index, index, {role});
        return true;
    case TitleColumn:
    case LinkColumn:
        // Edits are kept by row number beside m_videos, which stays as it was given. That is why
        // clear and setVideos empty both tables: an old edit would otherwise show on another
        // video.
        if (role != Qt::EditRole && role != Qt::DisplayRole)
            return false;
        (index.column() == TitleColumn ? m_editedTitles : m_editedUrls).insert(index.row(), value.toString());
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        // The progress cell shows the state of the video now named by the row.
        if (index.column() == LinkColumn)
            emit dataChanged(index.siblingAtColumn(ProgressColumn), index.siblingAtColumn(ProgressColumn));
        return true;
    default:
        return false;
    }
}

Qt::ItemFlags ListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return Qt::NoItemFlags;
    const Qt::ItemFlags editable
        = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    switch (index.column()) {
    case CheckColumn:
        // A complete row's box can no longer be checked.
        if (m_rows.at(index.row()).complete)
            return Qt::ItemIsSelectable | Qt::ItemIsUserTristate;
        return editable | Qt::ItemIsUserCheckable;
    case ProgressColumn:
        return editable & ~Qt::ItemIsEditable;
    default:
        return editable;
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The labels must stand in the order of Column. QT_TR_NOOP only marks them for translation; tr
    // looks them up at each call.
    static const char *const labels[ColumnCount] {
        QT_TR_NOOP("Download?"), QT_TR_NOOP("Title"), QT_TR_NOOP("Link"), QT_TR_NOOP("Progress")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return tr(labels[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

QList<int> ListModel::rowsOf(const QString &url) const
{
    QList<int> rows;
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (this->url(int(row)) == url)
            rows.append(int(row));
    }
    return rows;
}

void ListModel::markComplete(const QString &url)
{
    for (const int row : rowsOf(url)) {
        m_rows[row].complete = true;
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
}

// The model does not own the history, which must stay alive while it is set here. The old
// connections go first, or the former history would still trigger repaints and searches.
void ListModel::setHistory(const DownloadHistory *history)
{
    if (m_history)
        disconnect(m_history, nullptr, this, nullptr);
    m_history = history;
    if (m_history) {
        connect(m_history, &DownloadHistory::changed, this, [this] {
            emitColumnChanged(ProgressColumn, {Qt::DisplayRole, Qt::ToolTipRole});
        });
        // The files it records count as downloads: a list shown before it was read is searched again.
        connect(m_history, &DownloadHistory::loaded, this, [this] {
            if (!m_rows.isEmpty())
                startScan();
        });
    }
    emitColumnChanged(ProgressColumn, {Qt::DisplayRole, Qt::ToolTipRole});
}

// cell.state points into m_states, so a cell is good only until that table changes; data builds a
// new one for each request.
ProgressCell ListModel::progressCell(int row) const
{
    ProgressCell cell;
    cell.complete = m_rows.at(row).complete;
    const auto state = m_states.constFind(url(row));
    cell.state = state == m_states.cend() ? nullptr : &*state;
    cell.earlier = earlierDownload(row);
    cell.formatNote = m_formatNotes.value(url(row));
    return cell;
}

const HistoryEntry *ListModel::earlierDownload(int row) const
{
    if (!m_history || row < 0 || row >= m_rows.size() || m_rows.at(row).complete)
        return nullptr;
    // What a download of the row shows now (waiting, progress, a failure) comes first.
    const auto state = m_states.constFind(url(row));
    // A stored state of stage Done lets the history's entry through, as does having no state at
    // all.
    if (state != m_states.cend() && state->stage != RowState::Stage::Done)
        return nullptr;
    return m_history->findByUrl(url(row));
}

void ListModel::setState(const QString &url, const RowState &state)
{
    // Stage None is kept as absence from the table; a stored one would make earlierDownload hide
    // the history's entry.
    if (state.stage == RowState::Stage::None)
        m_states.remove(url);
    else
        m_states.insert(url, state);
    // The new state is already in the table; only the notice waits for the last StateBatch to end.
    if (m_stateBatches > 0) {
        m_stateChangedInBatch = true;
        return;
    }
    // One notice for the whole column: the view repaints what it shows, whichever rows hold url.
    emitColumnChanged(ProgressColumn, {Qt::DisplayRole, Qt::ToolTipRole});
}

void ListModel::setFormatNote(const QString &url, const QString &note)
{
    if (note.isEmpty())
        m_formatNotes.remove(url);
    else
        m_formatNotes.insert(url, note);
    emitColumnChanged(ProgressColumn, {Qt::ToolTipRole});
}

ListModel::StateBatch::StateBatch(ListModel &model)
    : m_model(model)
{
    ++m_model.m_stateBatches;
}

ListModel::StateBatch::~StateBatch()
{
    // Batches may nest: with two alive, the inner one's end takes the count from 2 to 1 and
    // returns, the outer one's takes it to 0 and sends the notice if a state was set meanwhile.
    if (--m_model.m_stateBatches > 0 || !m_model.m_stateChangedInBatch)
        return;
    m_model.m_stateChangedInBatch = false;
    m_model.emitColumnChanged(ProgressColumn, {Qt::DisplayRole, Qt::ToolTipRole});
}

void ListModel::emitColumnChanged(int column, const QList<int> &roles)
{
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, column), index(int(m_rows.size()) - 1, column), roles);
}
