// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/flat_table_model.h"

// Gives views the row and column counts of the root and zero below any cell; the subclass supplies
// the rows through rowsShown().
FlatTableModel::FlatTableModel(int columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_columns(columns)
{ }

int FlatTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rowsShown());
}

int FlatTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}
