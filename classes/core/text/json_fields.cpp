// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/json_fields.h"

namespace JsonFields {

// find() gives end() for a value that is no object, so no type check is needed. The pointer leads
// into object and holds only while that is alive and unchanged.
const Json *member(const Json &object, std::string_view key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

QString text(const Json &value)
{
    // get_ref throws on another type, hence the check first.
    return value.is_string() ? QString::fromStdString(value.get_ref<const std::string &>()) : QString();
}

QString text(const Json &object, std::string_view key)
{
    return optionalText(object, key).value_or(QString());
}

std::optional<QString> optionalText(const Json &object, std::string_view key)
{
    const Json *value = member(object, key);
    if (!value || !value->is_string())
        return std::nullopt;
    return text(*value);
}

std::optional<double> number(const Json &value)
{
    // Whole numbers are converted; beyond 2^53 they may be rounded.
    return value.is_number() ? std::optional<double>(value.get<double>()) : std::nullopt;
}

std::optional<double> number(const Json &object, std::string_view key)
{
    const Json *value = member(object, key);
    return value ? number(*value) : std::nullopt;
}

bool flag(const Json &object, std::string_view key, bool fallback)
{
    const Json *value = member(object, key);
    // No conversion: 1 or "true" gives the fallback.
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

const Json &arrayOrEmpty(const Json &object, std::string_view key)
{
    // Static, because the function returns a reference that must outlive the call.
    static const Json empty = Json::array();
    const Json *value = member(object, key);
    return value && value->is_array() ? *value : empty;
}

std::optional<Json> parsed(const QByteArray &bytes, int maxDepth)
{
    bool tooDeep = false;
    const Json::parser_callback_t depthCheck = [&tooDeep, maxDepth](int depth, Json::parse_event_t event, Json &) {
        // The outermost array or object starts at depth 0: with maxDepth 2, [[1]] passes and the
        // third bracket of [[[1]]] is refused.
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start)
            && depth >= maxDepth) {
            // Returning false discards only this value and the parser goes on, so the flag is what
            // makes the whole result none.
            tooDeep = true;
            return false;
        }
        return true;
    };
    // With exceptions off, malformed input comes back as a discarded value.
    Json value = Json::parse(bytes.cbegin(), bytes.cend(), depthCheck, false);
    if (tooDeep || value.is_discarded())
        return std::nullopt;
    return value;
}

QByteArray compactAscii(const Json &value)
{
    return QByteArray::fromStdString(value.dump(-1, ' ', true, Json::error_handler_t::replace));
}

QByteArray compactUtf8(const Json &value)
{
    return QByteArray::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace JsonFields
