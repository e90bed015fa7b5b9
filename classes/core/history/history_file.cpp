// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/history_file.h"

#include "core/process/regular_file.h"
#include "core/process/whole_file_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

const char *const KEY_ID = "id";
const char *const KEY_URL = "url";
const char *const KEY_TITLE = "title";
const char *const KEY_PATH = "path";
const char *const KEY_SIZE = "size";
const char *const KEY_DATE = "date";

QString textOf(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return QString();
    const std::string &text = it->get_ref<const std::string &>();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::optional<HistoryEntry> entryOf(const char *begin, const char *end)
{
    const Json object = Json::parse(begin, end, nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    HistoryEntry entry;
    entry.id = textOf(object, KEY_ID);
    if (entry.id.isEmpty())
        return std::nullopt;
    entry.url = textOf(object, KEY_URL);
    entry.title = textOf(object, KEY_TITLE);
    entry.path = textOf(object, KEY_PATH);
    const auto size = object.find(KEY_SIZE);
    if (size != object.end() && size->is_number_integer())
        entry.size = size->get<qint64>();
    entry.date = QDateTime::fromString(textOf(object, KEY_DATE), Qt::ISODate);
    return entry;
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

QString asideName(const QString &path)
{
    const QString stem
        = path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = stem + QLatin1Char('-') + QString::number(n);
    return aside;
}

} // namespace

HistoryFile::Parsed HistoryFile::parse(const QByteArray &bytes)
{
    Parsed parsed;
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    for (qsizetype start = 0; start < size;) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = size;
        qsizetype last = end;
        while (last > start && (data[last - 1] == '\r' || data[last - 1] == ' ' || data[last - 1] == '\t'))
            --last;
        if (last > start) {
            if (std::optional<HistoryEntry> entry = entryOf(data + start, data + last))
                parsed.entries.append(*std::move(entry));
            else
                ++parsed.damagedLines;
        }
        start = end + 1;
    }
    return parsed;
}

QByteArray HistoryFile::serialize(const HistoryEntries &entries)
{
    QByteArray bytes;
    bytes.reserve(entries.size() * 200);
    for (const HistoryEntry &entry : entries) {
        Json object = Json::object();
        object[KEY_ID] = utf8(entry.id);
        object[KEY_URL] = utf8(entry.url);
        object[KEY_TITLE] = utf8(entry.title);
        object[KEY_PATH] = utf8(entry.path);
        object[KEY_SIZE] = entry.size;
        object[KEY_DATE] = utf8(entry.date.toUTC().toString(Qt::ISODateWithMs));
        // A title is the service's text: anything not UTF-8 in it is replaced, never an exception.
        const std::string line = object.dump(-1, ' ', false, Json::error_handler_t::replace);
        bytes.append(line.data(), qsizetype(line.size()));
        bytes.append('\n');
    }
    return bytes;
}

HistoryFile::Loaded HistoryFile::load(const QString &path)
{
    Loaded loaded;
    const RegularFileRead file = readRegularFile(path, MAX_FILE_BYTES);
    QString why;
    switch (file.status) {
    case RegularFileRead::Status::Missing:
        return loaded;
    case RegularFileRead::Status::Read:
        loaded.parsed = parse(file.contents);
        if (loaded.parsed.damagedLines == 0)
            return loaded;
        {
            // The entries read are kept and the file rewritten with them; the original stays beside it.
            const QString aside = asideName(path);
            const bool copied = QFile::copy(path, aside);
            loaded.problem = QStringLiteral("%1 line(s) of %2 could not be read; %3")
                                 .arg(loaded.parsed.damagedLines)
                                 .arg(path,
                                     copied ? QStringLiteral("the file was copied to %1").arg(aside)
                                            : QStringLiteral("the file could not be copied aside"));
            loaded.writable = copied;
        }
        return loaded;
    case RegularFileRead::Status::NotRegular:
        why = QStringLiteral("is not a regular file");
        break;
    case RegularFileRead::Status::TooLarge:
        why = QStringLiteral("is larger than %1 bytes").arg(MAX_FILE_BYTES);
        break;
    case RegularFileRead::Status::Unreadable:
        why = QStringLiteral("cannot be read (%1)").arg(file.reason);
        break;
    }
    // QDir::rename never falls back to copying, which would block on a FIFO.
    const QString aside = asideName(path);
    loaded.writable = QDir().rename(path, aside);
    loaded.problem = loaded.writable
        ? QStringLiteral("%1 %2; it was moved to %3").arg(path, why, aside)
        : QStringLiteral("%1 %2 and could not be moved aside; it is left as it is").arg(path, why);
    return loaded;
}

std::optional<QString> HistoryFile::write(const QString &path, const HistoryEntries &entries)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // What was downloaded is the user's alone.
    return saveWholeFile(path, serialize(entries), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
