// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>

// A table of rows without children: the root has rowsShown() rows of a fixed number of columns,
// and nothing lies below a cell (which a view asks about every row).
class FlatTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    int rowCount(const QModelIndex &parent = {}) const final;
    int columnCount(const QModelIndex &parent = {}) const final;

protected:
    FlatTableModel(int columns, QObject *parent);
    virtual qsizetype rowsShown() const = 0;

private:
    int m_columns;
};
