// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

SettingsDialog::SettingsDialog(QWidget *parent)
    : QDialog(parent)
{
}
