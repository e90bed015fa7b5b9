// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/notice_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

NoticeBar::NoticeBar(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("noticeBar"));
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(QStringLiteral("#noticeBar { background-color: #fff4ce; border: 1px solid #e0c060; "
                                 "border-radius: 4px; }"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 4, 4);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("noticeText"));
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_label, 1);
    m_buttons = new QHBoxLayout();
    layout->addLayout(m_buttons);
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("noticeClose"));
    close->setText(QStringLiteral("✕"));
    close->setToolTip(tr("Dismiss"));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &NoticeBar::dismiss);
    layout->addWidget(close);
    hide();
}

void NoticeBar::showNotice(const QString &text, const QList<Button> &buttons)
{
    clearButtons();
    m_label->setText(text);
    for (const Button &spec : buttons) {
        auto *button = new QPushButton(spec.text, this);
        button->setFocusPolicy(Qt::NoFocus);
        const std::function<void()> action = spec.action;
        connect(button, &QPushButton::clicked, this, [action] {
            if (action)
                action();
        });
        m_buttons->addWidget(button);
        m_buttonWidgets.append(button);
    }
    show();
}

void NoticeBar::dismiss()
{
    clearButtons();
    m_label->clear();
    hide();
}

QString NoticeBar::text() const
{
    return m_label->text();
}

QStringList NoticeBar::buttonTexts() const
{
    QStringList texts;
    for (const QPushButton *button : m_buttonWidgets)
        texts.append(button->text());
    return texts;
}

QPushButton *NoticeBar::button(const QString &text) const
{
    for (QPushButton *button : m_buttonWidgets) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

void NoticeBar::clearButtons()
{
    for (QPushButton *button : std::as_const(m_buttonWidgets)) {
        m_buttons->removeWidget(button);
        button->deleteLater();
    }
    m_buttonWidgets.clear();
}
