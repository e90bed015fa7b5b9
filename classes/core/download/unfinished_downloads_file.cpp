// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/unfinished_downloads_file.h"

#include "core/process/app_paths.h"
#include "core/process/diagnostics.h"
#include "core/process/regular_file.h"
#include "core/process/whole_file_save.h"
#include "core/text/json_fields.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <unordered_map>

namespace {

using Json = JsonFields::Json;

constexpr int FORMAT_VERSION = 1;
// Far more than any queue; a bigger file is not one of ours.
constexpr qint64 MAX_FILE_BYTES = 256 * 1024 * 1024;
// How deep an entry's settings lie in the file: the document, its list, the entry.
constexpr int SETTINGS_DEPTH = 3;

Json settingsJson(const SettingsRecord &settings)
{
    return Json::parse(settings.toFileBytes().toStdString());
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// Where files written before the chosen format had a field of its own kept it: in the settings.
constexpr const char *OLD_CHOSEN_FORMAT_KEY = "job_chosen_format";
constexpr const char *OLD_CHOSEN_FORMAT_AUDIO_KEY = "job_chosen_format_audio_only";

Json formatChoiceJson(const FormatChoice &choice)
{
    return Json {{"expression", utf8(choice.expression)}, {"audio_only", choice.audioOnly}};
}

std::optional<FormatChoice> formatChoiceOf(const Json &object, const char *expressionKey, const char *audioKey)
{
    const QString expression = JsonFields::text(object, expressionKey);
    if (expression.isEmpty())
        return std::nullopt;
    return FormatChoice {expression, JsonFields::flag(object, audioKey, false)};
}

// The entry's own field, or what an older file kept in the settings (then taken out of them).
std::optional<FormatChoice> takeChosenFormat(const Json &entry, Json &settings)
{
    std::optional<FormatChoice> choice = formatChoiceOf(settings, OLD_CHOSEN_FORMAT_KEY, OLD_CHOSEN_FORMAT_AUDIO_KEY);
    settings.erase(OLD_CHOSEN_FORMAT_KEY);
    settings.erase(OLD_CHOSEN_FORMAT_AUDIO_KEY);
    const auto own = entry.find("chosen_format");
    if (own != entry.end() && own->is_object())
        choice = formatChoiceOf(*own, "expression", "audio_only");
    return choice;
}

bool isWebAddress(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && (parsed.scheme() == QLatin1String("https") || parsed.scheme() == QLatin1String("http"))
        && !parsed.host().isEmpty();
}

// A name inside the download directory, as FileNaming makes them.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

std::optional<UnfinishedDownload> entryOf(const Json &entry)
{
    if (!entry.is_object() || !entry.contains("settings") || !entry.at("settings").is_object())
        return std::nullopt;
    UnfinishedDownload download;
    download.url = JsonFields::text(entry, "url");
    download.title = JsonFields::text(entry, "title");
    download.fileName = JsonFields::text(entry, "file_name");
    Json settingsObject = entry.at("settings");
    download.chosenFormat = takeChosenFormat(entry, settingsObject);
    const std::optional<SettingsRecord> settings
        = SettingsRecord::fromFileBytes(QByteArray::fromStdString(settingsObject.dump()));
    if (!settings || !isWebAddress(download.url) || !isPlainName(download.fileName))
        return std::nullopt;
    download.settings = *settings;
    return download;
}

} // namespace

QString UnfinishedDownloadsFile::defaultPath()
{
    return QDir(dataDirectory()).filePath(QStringLiteral("unfinished-downloads.json"));
}

bool UnfinishedDownloadsFile::write(const QString &path, const QList<UnfinishedDownload> &downloads, QString *why)
{
    return write(path, downloads, {}, why);
}

bool UnfinishedDownloadsFile::write(
    const QString &path, const QList<UnfinishedDownload> &carried, const QList<QueuedDownload> &queued, QString *why)
{
    if (carried.isEmpty() && queued.isEmpty()) {
        if (!QFile::exists(path) || QFile::remove(path))
            return true;
        if (why)
            *why = QStringLiteral("it cannot be removed");
        return false;
    }
    Json list = Json::array();
    const auto entry = [](const QString &url, const QString &title, const QString &fileName, const Json &settings,
                           const std::optional<FormatChoice> &chosenFormat) {
        Json made {{"url", utf8(url)}, {"title", utf8(title)}, {"file_name", utf8(fileName)}, {"settings", settings}};
        if (chosenFormat)
            made["chosen_format"] = formatChoiceJson(*chosenFormat);
        return made;
    };
    for (const UnfinishedDownload &download : carried)
        list.push_back(entry(
            download.url, download.title, download.fileName, settingsJson(download.settings), download.chosenFormat));
    std::unordered_map<const SettingsRecord *, Json> converted;
    for (const QueuedDownload &download : queued) {
        auto it = converted.find(download.settings.get());
        if (it == converted.end())
            it = converted.emplace(download.settings.get(), settingsJson(*download.settings)).first;
        list.push_back(entry(download.url, download.title, download.fileName, it->second, download.chosenFormat));
    }
    const QByteArray bytes = QByteArray::fromStdString(Json {{"version", FORMAT_VERSION}, {"downloads", list}}.dump());
    // The preferences kept in it may hold a proxy's password: owner-only, whatever the data folder allows.
    const std::optional<QString> reason = saveWholeFile(path, bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!reason)
        return true;
    printDiagnostic(QStringLiteral("Could not write the list of unfinished downloads %1: %2").arg(path, *reason));
    if (why)
        *why = *reason;
    return false;
}

QList<UnfinishedDownload> UnfinishedDownloadsFile::read(const QString &path)
{
    const RegularFileRead file = readRegularFile(path, MAX_FILE_BYTES);
    if (file.status != RegularFileRead::Status::Read)
        return {};
    // Nesting deeper than an entry's settings may hold is damage: writing such a value out again
    // (as each entry's settings are, to be read as a record) recurses once per level.
    const Json document
        = JsonFields::parsed(file.contents, SETTINGS_DEPTH + SettingsRecord::MAX_DEPTH).value_or(Json());
    if (!document.is_object() || !document.contains("downloads") || !document.at("downloads").is_array()) {
        printDiagnostic(QStringLiteral("The list of unfinished downloads %1 is damaged; it is ignored").arg(path));
        return {};
    }
    QList<UnfinishedDownload> downloads;
    for (const Json &entry : document.at("downloads")) {
        if (const std::optional<UnfinishedDownload> download = entryOf(entry))
            downloads.append(*download);
    }
    return downloads;
}
