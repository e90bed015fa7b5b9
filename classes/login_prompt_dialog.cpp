// SPDX-License-Identifier: GPL-3.0-or-later
#include "login_prompt_dialog.h"

#include "settings_manager.h"
#include "ui_login_prompt.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QMessageBox>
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
    QString reason;
    if (settings_manager->save_settings_to_file(record, &reason)) {
        settings_manager->get_settings() = record;
        return;
    }
    // The box shows what is saved.
    const QSignalBlocker blocker(ui->checkBox);
    ui->checkBox->setChecked(state == Qt::Unchecked);
    //: %1: the settings file, %2: why it could not be written
    QMessageBox::warning(this, tr("Settings"),
        tr("The settings could not be saved to %1:\n%2")
            .arg(QDir::toNativeSeparators(settings_manager->config_file_path), reason));
}
