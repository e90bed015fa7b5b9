// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <optional>

// Why a button draws only part of its text ("text 120 x 20 in 96 x 22"); nullopt when the whole
// text fits the room its style gives it (its width alone, with widthOnly: a form's fixed button
// height may leave a line's leading a pixel short, which cuts no glyph).
inline std::optional<QString> buttonTextCut(const QAbstractButton *button, bool widthOnly = false)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool check = qobject_cast<const QCheckBox *>(button);
    const QRect contents = button->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
    const QSize text = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
    if (text.width() <= contents.width() && (widthOnly || text.height() <= contents.height()))
        return std::nullopt;
    return QStringLiteral("%1: text %2 x %3 in %4 x %5")
        .arg(button->text())
        .arg(text.width())
        .arg(text.height())
        .arg(contents.width())
        .arg(contents.height());
}
