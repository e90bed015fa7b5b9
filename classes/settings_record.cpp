// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_record.h"

namespace {

// Keeps the settings as an ordered JSON object and converts between Qt strings and the UTF-8
// strings of the JSON library. Getters check the stored type and treat a value of the wrong type
// like a missing key, so a hand-edited file cannot make them throw. Writing uses its own
// serializer, which puts everything on one line and escapes non-ASCII text; reading takes over the
// whole parsed object, so keys this program does not know survive a load and a save.
std::string utf8(const QString &text)
{
    return text.toStdString();
}

void appendEscapedString(QByteArray &out, const std::string &value)
{
    out.append('"');
    const QString text = QString::fromStdString(value);
    for (QChar ch : text) { // UTF-16 units: astral characters come out as surrogate pairs, as JSON wants
        const char16_t unit = ch.unicode();
        switch (unit) {
        case u'"':
            out.append("\\\"");
            break;
        case u'\\':
            out.append("\\\\");
            break;
        case u'\n':
            out.append("\\n");
            break;
        case u'\r':
            out.append("\\r");
            break;
        case u'\t':
            out.append("\\t");
            break;
        case u'\b':
            out.append("\\b");
            break;
        case u'\f':
            out.append("\\f");
            break;
        default:
            if (unit < 0x20 || unit > 0x7f)
                out.append(QStringLiteral("\\u%1").arg(unit, 4, 16, QLatin1Char('0')).toLatin1());
            else
                out.append(char(unit));
        }
    }
    out.append('"');
}

// Recurses through objects and arrays, so nested values that came from a file are written back
// too. Separators are a comma or colon followed by one space.
void appendValue(QByteArray &out, const nlohmann::ordered_json &value)
{
    if (value.is_string()) {
        appendEscapedString(out, value.get<std::string>());
    } else if (value.is_object()) {
        out.append('{');
        bool first = true;
        for (const auto &[key, member] : value.items()) {
            if (!first)
                out.append(", ");
            first = false;
            appendEscapedString(out, key);
            out.append(": ");
            appendValue(out, member);
        }
        out.append('}');
    } else if (value.is_array()) {
        out.append('[');
        bool first = true;
        for (const auto &element : value) {
            if (!first)
                out.append(", ");
            first = false;
            appendValue(out, element);
        }
        out.append(']');
    } else {
        // What remains is numbers, booleans and null, whose dump() contains no text to escape.
        out.append(QByteArray::fromStdString(value.dump()));
    }
}

} // namespace

SettingsRecord::SettingsRecord()
    : m_json(nlohmann::ordered_json::object())
{ }

bool SettingsRecord::contains(const QString &key) const
{
    return m_json.contains(utf8(key));
}

QStringList SettingsRecord::keys() const
{
    QStringList result;
    for (const auto &[key, value] : m_json.items())
        result.append(QString::fromStdString(key));
    return result;
}

std::optional<QString> SettingsRecord::text(const QString &key) const
{
    // find() is used rather than operator[], which would insert missing keys and is not meant for
    // them on a const object.
    const auto it = m_json.find(utf8(key));
    if (it == m_json.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

QString SettingsRecord::text(const QString &key, const QString &fallback) const
{
    // The fallback covers a missing or non-string value only; a stored empty string is returned as
    // empty.
    return text(key).value_or(fallback);
}

bool SettingsRecord::flag(const QString &key, bool fallback) const
{
    const auto it = m_json.find(utf8(key));
    if (it == m_json.end() || !it->is_boolean())
        return fallback;
    return it->get<bool>();
}

void SettingsRecord::setText(const QString &key, const QString &value)
{
    // An existing key keeps its place in the order and changes its value, whatever type it had; a
    // new key goes to the end.
    m_json[utf8(key)] = utf8(value);
}

void SettingsRecord::setFlag(const QString &key, bool value)
{
    m_json[utf8(key)] = value;
}

QByteArray SettingsRecord::toFileBytes() const
{
    QByteArray out;
    appendValue(out, m_json);
    return out;
}

std::optional<SettingsRecord> SettingsRecord::fromFileBytes(const QByteArray &bytes)
{
    // The last argument turns exceptions off, so malformed input yields a discarded value, which
    // the next check catches. Valid JSON that is not an object, such as [1], is refused as well.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return std::nullopt;
    SettingsRecord record;
    record.m_json = std::move(parsed);
    return record;
}
