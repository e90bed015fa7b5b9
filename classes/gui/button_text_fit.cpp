// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/button_text_fit.h"

#include <QEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <algorithm>

ButtonTextFit::ButtonTextFit(QPushButton *button)
    : QObject(button)
    , m_button(button)
    , m_formMinimum(button->minimumWidth())
{
    button->installEventFilter(this);
}

void ButtonTextFit::attach(QPushButton *button)
{
    // Polishing applies the style sheet's font and padding, which the width depends on.
    button->ensurePolished();
    (new ButtonTextFit(button))->fit();
}

int ButtonTextFit::neededWidth(const QPushButton *button)
{
    // Measured like QPushButton's size hint, but from the current font: the hint is cached and
    // is not renewed yet while a font change is being delivered.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button).width();
}

void ButtonTextFit::fit()
{
    m_button->setMinimumWidth(std::max(m_formMinimum, neededWidth(m_button)));
}

bool ButtonTextFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_button && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        fit();
    return QObject::eventFilter(watched, event);
}
