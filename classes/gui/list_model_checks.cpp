// SPDX-License-Identifier: GPL-3.0-or-later
// The list's check marks: one by one, in bulk, and Select All with its second look at the disk.
#include "gui/list_model.h"

#include <QtConcurrent/QtConcurrentRun>

// Changes check marks while keeping m_checkedCount equal to the number of checked rows, so that
// count can stand in for a walk over the list. Bulk changes go through setAllChecked, which raises
// m_checkGeneration; checkAllOpenRows hands that number to a worker with the checked rows, and
// applyRecheck accepts only an answer that still carries it.
void ListModel::setChecked(int row, bool checked)
{
    Row &entry = m_rows[row];
    if (entry.checked == checked)
        return;
    entry.checked = checked;
    m_checkedCount += checked ? 1 : -1;
    emit checksChanged();
}

QList<int> ListModel::checkedRows() const
{
    QList<int> rows;
    if (m_checkedCount == 0)
        return rows;
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).checked)
            rows.append(int(row));
    }
    return rows;
}

void ListModel::setAllChecked(bool checked, const std::function<bool(int)> &skip)
{
    // Raised even if no mark changes below, so a recheck under way is dropped in any case.
    ++m_checkGeneration;
    m_recheckPending = false;
    bool changed = false;
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        Row &entry = m_rows[row];
        if (entry.checked == checked || skip(int(row)))
            continue;
        entry.checked = checked;
        m_checkedCount += checked ? 1 : -1;
        changed = true;
    }
    if (!changed)
        return;
    emitColumnChanged(CheckColumn, {Qt::DisplayRole, Qt::EditRole, Qt::CheckStateRole});
    emit checksChanged();
}

void ListModel::checkAllOpenRows()
{
    setAllChecked(true, [this](int row) { return m_rows.at(row).complete; });
    QList<int> rows;
    QStringList urls;
    rows.reserve(m_checkedCount);
    urls.reserve(m_checkedCount);
    // Gathers rows that were checked before as well, with their addresses as shown, edits
    // included.
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).checked) {
            rows.append(int(row));
            urls.append(url(int(row)));
        }
    }
    // With nothing to ask, no recheckFinished follows.
    if (rows.isEmpty())
        return;
    m_recheckPending = true;
    m_recheck.setFuture(QtConcurrent::run(&CompletionScan::finishedRows, m_checkGeneration, rows, urls, m_pathsByUrl,
        recordedFiles(), hostNamePlatform()));
}

void ListModel::applyRecheck()
{
    if (m_recheck.isCanceled() || m_recheck.future().resultCount() == 0)
        return;
    const CompletionScan::RowsAnswer result = m_recheck.result();
    if (result.generation != m_checkGeneration)
        return;
    m_recheckPending = false;
    bool changed = false;
    for (const int row : result.finishedRows) {
        // A row unchecked while the disk was being asked is passed over; counting it again would
        // take m_checkedCount too low.
        if (row >= m_rows.size() || !m_rows.at(row).checked)
            continue;
        Row &entry = m_rows[row];
        entry.checked = false;
        --m_checkedCount;
        changed = true;
    }
    if (changed) {
        emitColumnChanged(CheckColumn, {Qt::DisplayRole, Qt::EditRole, Qt::CheckStateRole});
        emit checksChanged();
    }
    // Sent for each accepted answer, even one that unchecked nothing.
    emit recheckFinished();
}
