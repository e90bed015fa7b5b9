// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

// Reading the JSON that yt-dlp, the release server and our own files write: a field that is
// missing, or holds a value of another type, reads as nothing, never as an exception.
namespace JsonFields {

// The program's one JSON type: members stay in the order they were written.
using Json = nlohmann::ordered_json;

// Deeper nesting than this is no document of ours (nor of yt-dlp's): copying, comparing and
// writing a value recurse once per level.
constexpr int MAX_DEPTH = 1024;

// The member under key; nullptr when object is no object or lacks the member.
const Json *member(const Json &object, std::string_view key);

// The text of a string value; empty for any other value.
QString text(const Json &value);
// The text of a string member; empty when it is absent or holds another type.
QString text(const Json &object, std::string_view key);
// The same, telling an absent or other value (none) from an empty text.
std::optional<QString> optionalText(const Json &object, std::string_view key);

// A number, whole or not, as a double (yt-dlp writes both); none for any other value.
std::optional<double> number(const Json &value);
std::optional<double> number(const Json &object, std::string_view key);

// The boolean member; fallback when it is absent or holds another type.
bool flag(const Json &object, std::string_view key, bool fallback);

// The array member; an empty array when it is absent or holds another type.
const Json &arrayOrEmpty(const Json &object, std::string_view key);

// The JSON value the bytes hold; none when they are no JSON or nest deeper than maxDepth.
std::optional<Json> parsed(const QByteArray &bytes, int maxDepth = MAX_DEPTH);

// One line without spaces, every character outside ASCII as a \u escape. Text that is not UTF-8
// (a title the service sent) is replaced, never an exception.
QByteArray compactAscii(const Json &value);
// One line without spaces, UTF-8 as it is.
QByteArray compactUtf8(const Json &value);

} // namespace JsonFields
