// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_manager.h"
#include "core/process/app_paths.h"
#include "core/process/diagnostics.h"
#include "core/process/regular_file.h"

#include "constants.h"
#include "core/process/whole_file_save.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <limits>

namespace {

// Loads the settings record from a JSON file when a store is built and writes it back whole on
// request. A file that is present but unusable is renamed aside and the defaults are written under
// the old name, so construction ends with a filled record even if the disk refuses the write.
// Edits made through get_settings stay in memory until a caller passes a record to
// save_settings_to_file.
const QString SETTINGS_FILE_NAME = QStringLiteral("user_settings.json");

// Moves a settings file that cannot be used out of the way, so nothing of the user's is lost.
void keepDamagedFile(const QString &path, const QString &why)
{
    const QString stem
        = path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    // A taken name gets "-2", then "-3". The number is added to stem, not to the last try, so
    // suffixes do not pile up.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = stem + QLatin1Char('-') + QString::number(n);
    // QDir::rename never falls back to copying, which would block on a FIFO.
    if (QDir().rename(path, aside))
        printDiagnostic(
            QStringLiteral("Settings file %1 %2; kept it as %3 and started from the defaults.").arg(path, why, aside));
    else
        printDiagnostic(QStringLiteral("Settings file %1 %2; started from the defaults.").arg(path, why));
}

} // namespace

SettingsManager &SettingsManager::instance()
{
    // A function-local static is built once, on the first call, even when several threads make
    // that call together.
    static SettingsManager store(get_config_directory());
    return store;
}

SettingsManager::SettingsManager(const QString &configDirectory)
    : config_directory(configDirectory)
    , config_file_path(QDir(configDirectory).filePath(SETTINGS_FILE_NAME))
{
    // Loading reads config_file_path, so it runs in the body, after the initialisers have set the
    // path.
    settings = load_settings();
}

QString SettingsManager::get_config_directory()
{
    const QString directory = configurationDirectory();
    // A missing directory is only reported; the path is returned all the same and start-up goes
    // on.
    if (!QFileInfo(directory).isDir())
        printDiagnostic(QStringLiteral("Could not create the configuration directory %1.").arg(directory));
    return directory;
}

QString SettingsManager::set_default_directory()
{
#ifdef Q_OS_WIN
    // QDir::homePath() is used only when USERPROFILE is not set.
    const QString home = qEnvironmentVariable("USERPROFILE", QDir::homePath());
#else
    const QString home = QDir::homePath();
#endif
    // Qt works with "/" throughout; this turns it into backslashes on Windows and changes nothing
    // elsewhere.
    return QDir::toNativeSeparators(home + QLatin1Char('/') + QStringLiteral("Downloads"));
}

SettingsRecord SettingsManager::load_default_settings()
{
    // The display language, the clipboard choice and the file contents get no entry here, so code
    // that reads them has to bring its own fallback.
    SettingsRecord record;
    record.setText(QStringLiteral("download_directory"), set_default_directory());
    record.setText(QStringLiteral("preferred_video_format"), DEFAULT_VIDEO_FORMAT);
    record.setText(QStringLiteral("preferred_audio_format"), DEFAULT_AUDIO_FORMAT);
    record.setText(QStringLiteral("preferred_video_quality"), DEFAULT_VIDEO_QUALITY);
    record.setText(QStringLiteral("preferred_audio_quality"), DEFAULT_AUDIO_QUALITY);
    record.setText(QStringLiteral("proxy_server_type"), QString());
    record.setText(QStringLiteral("proxy_server_addr"), QString());
    record.setText(QStringLiteral("proxy_server_port"), QString());
    record.setFlag(QStringLiteral("audio_only"), false);
    record.setFlag(QStringLiteral("dont_show_login_prompt"), false);
    return record;
}

SettingsRecord SettingsManager::load_settings()
{
    return read_settings_from_file();
}

SettingsRecord SettingsManager::read_settings_from_file()
{
    // The limit is the largest qint64, so in practice no file is turned away for its size.
    const RegularFileRead file = readRegularFile(config_file_path, std::numeric_limits<qint64>::max());
    switch (file.status) {
    case RegularFileRead::Status::Read: {
        QString why;
        // On failure why holds the middle of a sentence, which keepDamagedFile puts between the
        // path and what was done about it.
        if (const std::optional<SettingsRecord> record = SettingsRecord::fromFileBytes(file.contents, &why))
            return *record;
        keepDamagedFile(config_file_path, why);
        break;
    }
    // There is nothing to keep on a first start, so this goes straight to the defaults.
    case RegularFileRead::Status::Missing:
        break;
    case RegularFileRead::Status::NotRegular:
        keepDamagedFile(config_file_path, QStringLiteral("is not a regular file"));
        break;
    case RegularFileRead::Status::TooLarge:
    case RegularFileRead::Status::Unreadable:
        keepDamagedFile(config_file_path, QStringLiteral("cannot be read (%1)").arg(file.reason));
        break;
    }
    SettingsRecord defaults = load_default_settings();
    // Comes after keepDamagedFile because it writes to the same path. The result is ignored: a
    // failure has already been printed, and the defaults still serve from memory.
    save_settings_to_file(defaults);
    return defaults;
}

bool SettingsManager::save_settings_to_file(const SettingsRecord &record, QString *error) const
{
    // saveWholeFile hands back the reason for a failure, so an empty optional means success.
    const std::optional<QString> reason = saveWholeFile(config_file_path, record.toFileBytes());
    if (!reason)
        return true;
    printDiagnostic(QStringLiteral("Could not write the settings file %1: %2").arg(config_file_path, *reason));
    if (error)
        *error = *reason;
    return false;
}
