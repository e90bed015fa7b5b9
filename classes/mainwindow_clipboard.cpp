// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "gui/clipboard_address_paste.h"
#include "settings_manager.h"
#include "ui_form.h"

// Ties clipboard pasting to the address field; the callback reads the preference anew at each call
// and answers false while settings_manager is null.
void MainWindow::setup_clipboard_paste()
{
    auto *paste = new ClipboardAddressPaste(
        this, ui->chanUrlEdit,
        [this] {
            return settings_manager && settings_manager->get_settings().flag(ClipboardAddressPaste::SETTING_KEY, false);
        },
        this);
    paste->setObjectName(QStringLiteral("clipboardAddressPaste"));
}
