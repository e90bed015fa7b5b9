// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/clipboard_address_paste.h"

#include "validators.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QWidget>

const QString ClipboardAddressPaste::SETTING_KEY = QStringLiteral("paste_clipboard_addresses");

ClipboardAddressPaste::ClipboardAddressPaste(
    QWidget *window, QLineEdit *field, std::function<bool()> enabled, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_field(field)
    , m_enabled(std::move(enabled))
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &ClipboardAddressPaste::consider);
    window->installEventFilter(this);
}

bool ClipboardAddressPaste::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::WindowActivate)
        consider();
    return QObject::eventFilter(watched, event);
}

bool ClipboardAddressPaste::userIsTyping() const
{
    return m_field->hasFocus() && m_field->isModified() && !m_field->text().isEmpty();
}

void ClipboardAddressPaste::consider()
{
    // What is copied while another program is in front waits until the window comes to the front.
    // Off, the clipboard is not even read: what others copied is none of Velmora's business, and
    // reading it waits for the program that holds it.
    if (!m_window || !m_field || !m_window->isActiveWindow() || !m_enabled())
        return;
    const QString text = QGuiApplication::clipboard()->text();
    if (text == m_seen)
        return;
    m_seen = text;
    // Velmora's own copies ("Copy link") are meant for other programs.
    if (userIsTyping() || QGuiApplication::clipboard()->ownsClipboard()
        || !YouTubeURLValidator::is_service_address(text))
        return;
    const QString address = text.trimmed();
    if (m_field->text() != address)
        m_field->setText(address);
}
