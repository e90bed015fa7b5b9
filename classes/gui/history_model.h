// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/history_entry.h"
#include "gui/flat_table_model.h"

#include <QList>
#include <QString>

class DownloadHistory;

// The download history as a table, newest first, narrowed to the entries whose title, address,
// file or id holds a search text (without regard to case). Follows the history as it changes.
class HistoryModel : public FlatTableModel
{
    Q_OBJECT

public:
    enum Column { TitleColumn, DateColumn, FileColumn, LinkColumn, ColumnCount };

    explicit HistoryModel(const DownloadHistory *history, QObject *parent = nullptr);

    void setFilter(const QString &text);
    QString filter() const { return m_filter; }

    const HistoryEntry &entry(int row) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    qsizetype rowsShown() const override { return m_rows.size(); }
    void rebuild();
    bool matches(const HistoryEntry &entry) const;

    const DownloadHistory *m_history;
    QString m_filter;
    QList<qsizetype> m_rows; // positions in the history's entries, newest first
};
