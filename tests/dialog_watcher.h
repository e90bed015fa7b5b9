// SPDX-License-Identifier: GPL-3.0-or-later
// Closes every message dialog of the fetch flow with OK as soon as it is shown, recording what
// it showed and whether "Fetch" was enabled at that moment.
#pragma once

#include "dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

class DialogWatcher : public QObject
{
public:
    struct Seen
    {
        QString title;
        QString message;
        bool fetchEnabledWhileOpen = true;
    };

    explicit DialogWatcher(std::function<bool()> fetchEnabled)
        : m_fetchEnabled(std::move(fetchEnabled))
    {
        connect(&m_poll, &QTimer::timeout, this, &DialogWatcher::closeShownDialog);
        m_poll.start(5);
    }

    const QList<Seen> &seen() const { return m_seen; }
    QStringList messages() const
    {
        QStringList texts;
        for (const Seen &dialog : m_seen)
            texts.append(dialog.message);
        return texts;
    }

private:
    void closeShownDialog()
    {
        auto *dialog = qobject_cast<CustomDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        Seen seen;
        seen.title = dialog->windowTitle();
        if (const auto *label = dialog->findChild<QLabel *>())
            seen.message = label->text();
        seen.fetchEnabledWhileOpen = m_fetchEnabled();
        m_seen.append(seen);
        QTest::mouseClick(dialog->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    std::function<bool()> m_fetchEnabled;
    QTimer m_poll;
    QList<Seen> m_seen;
};
