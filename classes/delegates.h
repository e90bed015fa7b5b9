// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// Draws and toggles the centred check box of the list's first column. The box shows the item's
// display value (a boolean); a toggle writes it together with the matching check state.
class CheckBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CheckBoxDelegate(QObject *parent = nullptr);

    // No editor: the box is toggled by editorEvent only.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;
    // Toggles the box of index; called with no editor.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // The box, centred in the cell, at the application style's check-box indicator size.
    static QRect getCheckBoxRect(const QStyleOptionViewItem &option);

signals:
    void checkBoxStateChanged();

private:
    bool toggle(QAbstractItemModel *model, const QModelIndex &index);
};
