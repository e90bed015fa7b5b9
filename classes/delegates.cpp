// SPDX-License-Identifier: GPL-3.0-or-later
#include "delegates.h"

CheckBoxDelegate::CheckBoxDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}
