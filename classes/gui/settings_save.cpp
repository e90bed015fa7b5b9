// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/settings_save.h"

#include "settings_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

bool saveSettingsOrWarn(QWidget *parent, SettingsManager &store, const SettingsRecord &record, const QString &title)
{
    QString reason;
    if (store.save_settings_to_file(record, &reason)) {
        store.get_settings() = record;
        return true;
    }
    QMessageBox::warning(parent, title,
        //: %1: the settings file, %2: why it could not be written
        QCoreApplication::translate("SettingsDialog", "The settings could not be saved to %1:\n%2")
            .arg(QDir::toNativeSeparators(store.config_file_path), reason));
    return false;
}
