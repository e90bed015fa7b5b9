// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/progress_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionProgressBar>
#include <cmath>

ProgressDelegate::ProgressDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

std::optional<double> ProgressDelegate::percentage(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*([+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)\\s*%\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const double value = QLocale::c().toDouble(match.captured(1));
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

void ProgressDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const std::optional<double> percent = percentage(text);
    if (!percent) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionProgressBar bar;
    bar.rect = option.rect.adjusted(1, 1, -1, -1);
    bar.state = option.state | QStyle::State_Horizontal;
    // Right to left the bar fills from the right; the style's own mirroring of the bar draws the
    // figure over the filled part in the wrong colour, so the figure keeps its left-to-right form.
    bar.direction = Qt::LeftToRight;
    bar.invertedAppearance = option.direction == Qt::RightToLeft;
    bar.fontMetrics = option.fontMetrics;
    bar.palette = option.palette;
    bar.minimum = 0;
    bar.maximum = 1000;
    bar.progress = int(std::lround(std::clamp(*percent, 0.0, 100.0) * 10));
    bar.text = text;
    bar.textVisible = true;
    bar.textAlignment = Qt::AlignCenter;
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    painter->save();
    painter->setLayoutDirection(Qt::LeftToRight);
    style->drawControl(QStyle::CE_ProgressBar, &bar, painter, option.widget);
    painter->restore();
}
