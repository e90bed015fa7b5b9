// SPDX-License-Identifier: GPL-3.0-or-later
#include "login_prompt_dialog.h"

#include "gui/settings_save.h"
#include "settings_manager.h"
#include "ui_login_prompt.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QSignalBlocker>

LoginPromptDialog::LoginPromptDialog(QWidget *parent)
    : QDialog(parent)
    , settings_manager(&SettingsManager::instance())
    , ui(std::make_unique<Ui_LoginPromptDialog>())
{
    ui->setupUi(this);
    connect(ui->checkBox, &QCheckBox::stateChanged, this, &LoginPromptDialog::toggle_show_again);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

LoginPromptDialog::~LoginPromptDialog() = default;

void LoginPromptDialog::toggle_show_again(int state)
{
    // Adopted only once it is on disk, so the store and the file never disagree.
    SettingsRecord record = settings_manager->get_settings();
    record.setFlag(QStringLiteral("dont_show_login_prompt"), state != Qt::Unchecked);
    if (saveSettingsOrWarn(this, *settings_manager, record, tr("Settings")))
        return;
    // The box shows what is saved.
    const QSignalBlocker blocker(ui->checkBox);
    ui->checkBox->setChecked(state == Qt::Unchecked);
}
