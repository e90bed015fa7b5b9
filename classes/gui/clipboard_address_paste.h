// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

// Fills the address field with an address of the service found on the clipboard while the window
// is the active one: when such an address is copied while it is in front, or when the window
// comes to the front with one copied elsewhere meanwhile. Each clipboard text is taken at most
// once, and never while the user is typing in the field (it has the focus and text the user
// edited), nor when Velmora itself copied it, nor when the setting is off.
class ClipboardAddressPaste : public QObject
{
    Q_OBJECT

public:
    // The settings key of "Paste YouTube addresses from the clipboard" (off when absent).
    static const QString SETTING_KEY;

    // enabled: asked at each clipboard text, so a change of the setting counts at once.
    ClipboardAddressPaste(QWidget *window, QLineEdit *field, std::function<bool()> enabled, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void consider();
    bool userIsTyping() const;

    QPointer<QWidget> m_window;
    QPointer<QLineEdit> m_field;
    std::function<bool()> m_enabled;
    // The clipboard text last considered while the window was in front.
    QString m_seen;
};
