// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>

class SettingsManager;
class Ui_LoginPromptDialog;

// Explains what a login means before the login window opens. Its check box ("Do not show this
// message again") is saved to the settings file at every change, however the prompt ends.
class LoginPromptDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LoginPromptDialog(QWidget *parent = nullptr);
    ~LoginPromptDialog() override;

    void toggle_show_again(int state);

    SettingsManager *settings_manager = nullptr;
    std::unique_ptr<Ui_LoginPromptDialog> ui;
};
