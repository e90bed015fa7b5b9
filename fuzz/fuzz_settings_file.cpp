// SPDX-License-Identifier: GPL-3.0-or-later
// The settings reader and writer: a file that is read is written as one ASCII line that reads back
// as an equal record and is written the same again; nothing deeper than the limit is kept.
#include "core/settings/settings_record.h"
#include "fuzz_support.h"

namespace {

// The deepest nesting of arrays and objects in JSON text (strings skipped).
int nestingDepth(const QByteArray &json)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzBytes(data, size);
    const std::optional<SettingsRecord> record = SettingsRecord::fromFileBytes(input);
    if (!record)
        return 0;

    const SettingsRecord copy = *record;
    FUZZ_REQUIRE(copy == *record);
    const QByteArray written = record->toFileBytes();
    FUZZ_REQUIRE(!written.contains('\n'));
    for (const char c : written)
        FUZZ_REQUIRE(c >= 0x20 && c <= 0x7f); // ASCII; control characters escaped
    FUZZ_REQUIRE(nestingDepth(written) <= SettingsRecord::MAX_DEPTH);

    const std::optional<SettingsRecord> reread = SettingsRecord::fromFileBytes(written);
    FUZZ_REQUIRE(reread.has_value());
    FUZZ_REQUIRE(*reread == *record);
    FUZZ_REQUIRE(reread->toFileBytes() == written);

    // Every key is found again by the text it is listed under, and its text reads the same.
    const QStringList keys = record->keys();
    FUZZ_REQUIRE(reread->keys() == keys);
    for (const QString &key : keys) {
        FUZZ_REQUIRE(record->contains(key));
        FUZZ_REQUIRE(reread->text(key) == record->text(key));
    }

    // A key written through the record's own setters survives a write.
    SettingsRecord changed = *record;
    const QString key = keys.isEmpty() ? QStringLiteral("download_directory") : keys.first();
    changed.setText(key, key + QChar(0xFEFF));
    const std::optional<SettingsRecord> changedBack = SettingsRecord::fromFileBytes(changed.toFileBytes());
    FUZZ_REQUIRE(changedBack && changedBack->text(key) == key + QChar(0xFEFF));
    return 0;
}
