// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <optional>

// Why text, needing the size it does in font, is cut by room ("text 120 x 20 in 96 x 22");
// nullopt when it fits (its width alone, with widthOnly).
inline std::optional<QString> textCut(const QString &text, const QFont &font, const QRect &room, bool widthOnly = false)
{
    const QSize needed = QFontMetrics(font).size(Qt::TextShowMnemonic, text);
    if (needed.width() <= room.width() && (widthOnly || needed.height() <= room.height()))
        return std::nullopt;
    return QStringLiteral("%1: text %2 x %3 in %4 x %5")
        .arg(text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Why a button draws only part of its text; nullopt when the whole text fits the room its style
// gives it (its width alone, with widthOnly: a form's fixed button height may leave a line's
// leading a pixel short, which cuts no glyph).
inline std::optional<QString> buttonTextCut(const QAbstractButton *button, bool widthOnly = false)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool check = qobject_cast<const QCheckBox *>(button);
    const QRect contents = button->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
    return textCut(button->text(), button->font(), contents, widthOnly);
}

// Why a one-line plain label draws only part of its text; nullopt when it fits (or wraps, or is rich text).
inline std::optional<QString> labelTextCut(const QLabel *label)
{
    if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText
        || Qt::mightBeRichText(label->text()))
        return std::nullopt;
    return textCut(label->text(), label->font(), label->contentsRect());
}
