// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/history_file.h"

#include "core/process/regular_file.h"
#include "core/process/whole_file_save.h"
#include "core/text/json_fields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using JsonFields::Json;

// entryOf and serialize share these keys. Renaming one would make lines already saved lose that
// field, or, for "id", count as damaged.
const char *const KEY_ID = "id";
const char *const KEY_URL = "url";
const char *const KEY_TITLE = "title";
const char *const KEY_PATH = "path";
const char *const KEY_SIZE = "size";
const char *const KEY_DATE = "date";

// Only a JSON object with a non-empty id makes an entry; the other fields are taken as they come,
// so an odd value in one of them does not cost the line.
std::optional<HistoryEntry> entryOf(const char *begin, const char *end)
{
    // fromRawData borrows the bytes instead of copying them, so the buffer given to parse must
    // stay alive and unchanged during this call.
    const std::optional<Json> object = JsonFields::parsed(QByteArray::fromRawData(begin, end - begin));
    if (!object || !object->is_object())
        return std::nullopt;
    HistoryEntry entry;
    entry.id = JsonFields::text(*object, KEY_ID);
    if (entry.id.isEmpty())
        return std::nullopt;
    entry.url = JsonFields::text(*object, KEY_URL);
    entry.title = JsonFields::text(*object, KEY_TITLE);
    entry.path = JsonFields::text(*object, KEY_PATH);
    // A size that is missing or not a whole number leaves the entry's -1, which means unknown.
    const Json *size = JsonFields::member(*object, KEY_SIZE);
    if (size && size->is_number_integer())
        entry.size = size->get<qint64>();
    // A date that cannot be parsed gives an invalid QDateTime, and the entry is still kept.
    entry.date = QDateTime::fromString(JsonFields::text(*object, KEY_DATE), Qt::ISODate);
    return entry;
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// Finds a free name by counting up from 2: when the plain stem and "-2" are taken, the result ends
// in "-3". It has to be free because QFile::copy refuses to overwrite.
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

// Entries with the same id are all kept here, in file order; merging them is not this function's
// work.
HistoryFile::Parsed HistoryFile::parse(const QByteArray &bytes)
{
    Parsed parsed;
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    for (qsizetype start = 0; start < size;) {
        // The last line may lack its newline; it then runs to the end of the bytes.
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = size;
        qsizetype last = end;
        // Trimming the end lets files with CRLF line ends parse, and makes a line of blanks count
        // as empty rather than damaged.
        while (last > start && (data[last - 1] == '\r' || data[last - 1] == ' ' || data[last - 1] == '\t'))
            --last;
        if (last > start) {
            if (std::optional<HistoryEntry> entry = entryOf(data + start, data + last))
                parsed.entries.append(*std::move(entry));
            else
                ++parsed.damagedLines;
        }
        // For "a\n\nb" start goes 0, 2, 3 and then 5, one past the size of 4, which is why the
        // loop tests with < and not !=.
        start = end + 1;
    }
    return parsed;
}

QByteArray HistoryFile::serialize(const HistoryEntries &entries)
{
    QByteArray bytes;
    // 200 bytes an entry is only an estimate to save reallocations (20 MB for 100,000 entries);
    // longer entries still fit, as append grows the array.
    bytes.reserve(entries.size() * 200);
    for (const HistoryEntry &entry : entries) {
        // The members in alphabetical order, as the file has always had them.
        Json object = Json::object();
        // An invalid date is written as an empty string and is read back as invalid.
        object[KEY_DATE] = utf8(entry.date.toUTC().toString(Qt::ISODateWithMs));
        object[KEY_ID] = utf8(entry.id);
        object[KEY_PATH] = utf8(entry.path);
        object[KEY_SIZE] = entry.size;
        object[KEY_TITLE] = utf8(entry.title);
        object[KEY_URL] = utf8(entry.url);
        bytes.append(JsonFields::compactUtf8(object));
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
        // Blank lines do not count, so a wholly readable or empty file returns here with no
        // problem and stays writable.
        if (loaded.parsed.damagedLines == 0)
            return loaded;
        {
            // The entries read are kept and the file rewritten with them; the original stays beside it.
            const QString aside = asideName(path);
            // Copied, not moved: the file stays at path until a later write replaces it, so ending
            // before that write loses nothing.
            const bool copied = QFile::copy(path, aside);
            loaded.problem = QStringLiteral("%1 line(s) of %2 could not be read; %3")
                                 .arg(loaded.parsed.damagedLines)
                                 .arg(path,
                                     copied ? QStringLiteral("the file was copied to %1").arg(aside)
                                            : QStringLiteral("the file could not be copied aside"));
            // Without a copy, the damaged lines exist only in the file itself, so it must not be
            // replaced, though the entries read are still returned.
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
    // Only the three unusable cases get here, with no entries parsed. A successful rename leaves
    // path free for a new file.
    loaded.writable = QDir().rename(path, aside);
    loaded.problem = loaded.writable
        ? QStringLiteral("%1 %2; it was moved to %3").arg(path, why, aside)
        : QStringLiteral("%1 %2 and could not be moved aside; it is left as it is").arg(path, why);
    return loaded;
}

// Replaces whatever is at path without knowing what load found, so the caller must hold back when
// Loaded::writable was false.
std::optional<QString> HistoryFile::write(const QString &path, const HistoryEntries &entries)
{
    // mkpath also succeeds when the folder exists, so it can run before each write.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // What was downloaded is the user's alone.
    return saveWholeFile(path, serialize(entries), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
