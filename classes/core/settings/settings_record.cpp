// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/settings_record.h"

#include "core/text/json_fields.h"

#include <QStringDecoder>
#include <cmath>

namespace {

using JsonFields::Json;

// m_json holds keys and texts as UTF-8, so each QString passes through here on its way in and
// through fromUtf8 on its way out.
std::string utf8(const QString &text)
{
    return text.toStdString();
}

// Every character comes back, a byte-order mark at the start of a string included (the plain
// conversion drops it, which would merge keys that differ only by it).
QString fromUtf8(const std::string &text)
{
    // Stateless makes a sequence cut off at the end decode at once as a replacement character, not
    // wait for a next call.
    QStringDecoder decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
}

// The settings file has always been one line with ", " and ": " between members and DEL (0x7f)
// written as it is: no dump setting of nlohmann-json gives that. Its compact ASCII form has the
// file's escapes and numbers, so only the separators are spaced out and its "\u007f" undone.
QByteArray spacedOut(const QByteArray &compact)
{
    QByteArray out;
    out.reserve(compact.size() + compact.size() / 4);
    bool inString = false;
    for (qsizetype i = 0; i < compact.size(); ++i) {
        const char c = compact.at(i);
        if (inString && c == '\\') {
            const bool del = QByteArrayView(compact).sliced(i).startsWith("\\u007f");
            out.append(del ? QByteArrayView("\x7f") : QByteArrayView(compact).sliced(i, 2));
            i += del ? 5 : 1;
            continue;
        }
        out.append(c);
        if (c == '"')
            inString = !inString;
        else if (!inString && (c == ',' || c == ':'))
            out.append(' ');
    }
    return out;
}

} // namespace

// A default-constructed JSON value is null, which toFileBytes would write as null and
// fromFileBytes would then refuse; an empty record must be {}.
SettingsRecord::SettingsRecord()
    : m_json(nlohmann::ordered_json::object())
{ }

bool SettingsRecord::contains(const QString &key) const
{
    // True for a value of any type, so text() can still give nullopt for a key that is present.
    return m_json.contains(utf8(key));
}

QStringList SettingsRecord::keys() const
{
    QStringList result;
    for (const auto &[key, value] : m_json.items())
        result.append(fromUtf8(key));
    return result;
}

std::optional<QString> SettingsRecord::text(const QString &key) const
{
    const auto it = m_json.find(utf8(key));
    if (it == m_json.end() || !it->is_string())
        return std::nullopt;
    return fromUtf8(it->get_ref<const std::string &>());
}

// An empty text that is present is returned as it is; only an absent key or a value of another
// type gives the fallback.
QString SettingsRecord::text(const QString &key, const QString &fallback) const
{
    return text(key).value_or(fallback);
}

bool SettingsRecord::flag(const QString &key, bool fallback) const
{
    return JsonFields::flag(m_json, utf8(key), fallback);
}

void SettingsRecord::setText(const QString &key, const QString &value)
{
    m_json[utf8(key)] = utf8(value);
}

void SettingsRecord::setFlag(const QString &key, bool value)
{
    m_json[utf8(key)] = value;
}

QByteArray SettingsRecord::toFileBytes() const
{
    return spacedOut(JsonFields::compactAscii(m_json));
}

std::optional<SettingsRecord> SettingsRecord::fromFileBytes(const QByteArray &bytes, QString *why)
{
    // The parser itself does not recurse, but copying, comparing and writing a value do: a value
    // nested deeper than the limit is not even built, and makes the whole file unusable. A number
    // too large for a double could not be written back as it was read.
    bool tooDeep = false;
    bool unwritableNumber = false;
    const Json::parser_callback_t check = [&](int depth, Json::parse_event_t event, Json &parsed) {
        // The depth counts the containers already open: the record's own object starts at 0, the
        // 64th level at 63, and the 65th, at 64, is refused.
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start)
            && depth >= MAX_DEPTH) {
            // Returning false only drops this value and parsing goes on, so without the flag the
            // file would load with a part silently missing.
            tooDeep = true;
            return false;
        }
        if (event == Json::parse_event_t::value && parsed.is_number_float() && !std::isfinite(parsed.get<double>()))
            unwritableNumber = true;
        return true;
    };
    // With exceptions off, malformed or empty input gives a discarded value instead of throwing.
    Json parsed = Json::parse(bytes.constBegin(), bytes.constEnd(), check, false);
    QString reason;
    // The kind of the outermost value is judged first, so an array nested too deep is reported as
    // no JSON object.
    if (parsed.is_discarded() || !parsed.is_object())
        reason = QStringLiteral("does not hold a JSON object");
    else if (tooDeep)
        reason = QStringLiteral("is nested deeper than %1 levels").arg(MAX_DEPTH);
    else if (unwritableNumber)
        reason = QStringLiteral("holds a number too large to keep");
    if (!reason.isEmpty()) {
        if (why)
            *why = reason;
        return std::nullopt;
    }
    SettingsRecord record;
    record.m_json = std::move(parsed);
    return record;
}
