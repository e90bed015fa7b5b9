// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// The settings window.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent = nullptr);
};
