// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>
#include <optional>

// Draws the list's "Progress" cell as a progress bar, with the cell's text on it, while that text is
// a percentage ("45.3 %"); any other text ("Complete", an error) is drawn as text. The model keeps
// the text; the delegate only reads it.
class ProgressDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ProgressDelegate(QObject *parent = nullptr);

    // The percentage that a cell text shows, or none when the text is not a percentage.
    static std::optional<double> percentage(const QString &text);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
