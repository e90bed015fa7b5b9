// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QHBoxLayout;
class QLabel;
class QPushButton;

// A line of news above the video list: a text, optional buttons and a close button. It never
// takes focus from, or blocks, the rest of the window; showing a new notice replaces the old one.
class NoticeBar : public QFrame
{
    Q_OBJECT

public:
    struct Button
    {
        QString text;
        std::function<void()> action;
    };

    explicit NoticeBar(QWidget *parent = nullptr);

    void showNotice(const QString &text, const QList<Button> &buttons = {});
    void dismiss();

    QString text() const;
    QStringList buttonTexts() const;
    // The button with this text, or nullptr.
    QPushButton *button(const QString &text) const;

private:
    void clearButtons();

    QLabel *m_label = nullptr;
    QHBoxLayout *m_buttons = nullptr;
    QList<QPushButton *> m_buttonWidgets;
};
