// SPDX-License-Identifier: GPL-3.0-or-later
#include "delegates.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

CheckBoxDelegate::CheckBoxDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

QWidget *CheckBoxDelegate::createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return nullptr;
}

void CheckBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool checked = index.data(Qt::DisplayRole).toBool();
    QStyleOptionButton box;
    box.state |= index.flags().testFlag(Qt::ItemIsEditable) ? QStyle::State_Enabled : QStyle::State_ReadOnly;
    box.state |= checked ? QStyle::State_On : QStyle::State_Off;
    box.rect = getCheckBoxRect(option);
    // The application style, not the view's: the list's style sheet must not restyle the box.
    QApplication::style()->drawControl(QStyle::CE_CheckBox, &box, painter);
}

bool CheckBoxDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Complete rows are not editable and keep their box as it is.
    if (!index.flags().testFlag(Qt::ItemIsEditable))
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !getCheckBoxRect(option).contains(mouse->position().toPoint()))
            return false;
        // A double click's two releases have toggled the box twice already; swallow the
        // double click so that it opens no editor.
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;
        return toggle(model, index);
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        return toggle(model, index);
    }
    default:
        return false;
    }
}

void CheckBoxDelegate::setModelData(QWidget *, QAbstractItemModel *model, const QModelIndex &index) const
{
    const bool checked = !index.data(Qt::DisplayRole).toBool();
    model->setData(index, checked, Qt::EditRole);
    model->setData(index, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

QRect CheckBoxDelegate::getCheckBoxRect(const QStyleOptionViewItem &option)
{
    const QStyleOptionButton button;
    const QRect indicator = QApplication::style()->subElementRect(QStyle::SE_CheckBoxIndicator, &button, nullptr);
    const QRectF cell = option.rect;
    // Centred in real numbers, each coordinate truncated towards zero.
    const int x = static_cast<int>(cell.x() + cell.width() / 2 - indicator.width() / 2.0);
    const int y = static_cast<int>(cell.y() + cell.height() / 2 - indicator.height() / 2.0);
    return QRect(x, y, indicator.width(), indicator.height());
}

bool CheckBoxDelegate::toggle(QAbstractItemModel *model, const QModelIndex &index)
{
    setModelData(nullptr, model, index);
    emit checkBoxStateChanged();
    return true;
}
