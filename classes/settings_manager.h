// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/settings_record.h"

#include <QString>

// The process-wide settings store: the settings record, read from user_settings.json in the
// configuration directory, or created there with the defaults on first start.
class SettingsManager
{
public:
    // The one store of the process; the first call creates it and reads (or creates) the file.
    static SettingsManager &instance();

    // A store over another configuration directory (tests).
    explicit SettingsManager(const QString &configDirectory);

    SettingsManager(const SettingsManager &) = delete;
    SettingsManager &operator=(const SettingsManager &) = delete;

    // The per-user configuration directory of "velmora", created when missing.
    static QString get_config_directory();
    // The user's home (USERPROFILE on Windows) joined with "Downloads"; creates nothing.
    static QString set_default_directory();
    static SettingsRecord load_default_settings();

    SettingsRecord load_settings();
    SettingsRecord read_settings_from_file();
    // Writes record as the whole settings file, atomically. On failure returns false, prints one
    // line and, when error is given, stores the reason there.
    bool save_settings_to_file(const SettingsRecord &record, QString *error = nullptr) const;

    SettingsRecord &get_settings() { return settings; }

    QString config_directory;
    QString config_file_path;
    SettingsRecord settings;
};
