// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/history_model.h"

#include "core/history/download_history.h"

#include <QLocale>

// Shows the history's entries from the last to the first, narrowed by a filter text. m_rows holds
// indexes into the history's entries instead of copies, so it has to be refilled whenever they
// change. The history's changed signal and a new filter both lead to rebuild() for that, and
// data() reaches an entry through entry() and m_rows.
HistoryModel::HistoryModel(const DownloadHistory *history, QObject *parent)
    : FlatTableModel(ColumnCount, parent)
    , m_history(history)
{
    connect(m_history, &DownloadHistory::changed, this, &HistoryModel::rebuild);
    rebuild();
}

void HistoryModel::setFilter(const QString &text)
{
    const QString filter = text.trimmed();
    // A text that differs only in its outer spaces causes no reset, so views keep their selection
    // and scroll position.
    if (filter == m_filter)
        return;
    m_filter = filter;
    rebuild();
}

void HistoryModel::rebuild()
{
    beginResetModel();
    m_rows.clear();
    const HistoryEntries &entries = m_history->entries();
    // Of four entries where only index 1 fails the filter, m_rows becomes 3, 2, 0.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (matches(entries.at(i)))
            m_rows.append(i);
    }
    endResetModel();
}

bool HistoryModel::matches(const HistoryEntry &entry) const
{
    if (m_filter.isEmpty())
        return true;
    // A hit in one of the four texts is enough, so an entry can match by an id that no column
    // shows.
    for (const QString *text : {&entry.title, &entry.url, &entry.path, &entry.id}) {
        if (text->contains(m_filter, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The row must be in range, which data() checks before it calls this. The reference points into
// the history's own list, so it should not be kept across a change.
const HistoryEntry &HistoryModel::entry(int row) const
{
    return m_history->entries().at(m_rows.at(row));
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const HistoryEntry &item = entry(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case TitleColumn:
            return item.title.isEmpty() ? item.id : item.title;
        case DateColumn:
            return QLocale().toString(item.date.toLocalTime(), QLocale::ShortFormat);
        case FileColumn:
            return item.imported() ? tr("(imported)") : item.path;
        case LinkColumn:
            return item.url;
        default:
            return {};
        }
    }
    if (role == Qt::ToolTipRole && index.column() == FileColumn && !item.imported()) {
        // A negative size leaves the path alone in the tooltip; a size of 0 is still shown.
        if (item.size >= 0)
            return tr("%1 (%2)").arg(item.path, QLocale().formattedDataSize(item.size));
        return item.path;
    }
    return {};
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case TitleColumn:
        return tr("Title");
    case DateColumn:
        return tr("Downloaded");
    case FileColumn:
        return tr("File");
    case LinkColumn:
        return tr("Link");
    default:
        return {};
    }
}
