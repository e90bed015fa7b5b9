// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

// The user's preferences: a flat record from key to text or boolean that keeps the order of its
// keys, and any key it does not know, exactly as the settings file held them.
class SettingsRecord
{
public:
    SettingsRecord();

    bool contains(const QString &key) const;
    QStringList keys() const;
    // The text under key; nullopt when the key is absent or holds no text.
    std::optional<QString> text(const QString &key) const;
    QString text(const QString &key, const QString &fallback) const;
    // The boolean under key; fallback when the key is absent or holds no boolean.
    bool flag(const QString &key, bool fallback) const;

    // Replace the value in place, or append the key at the end.
    void setText(const QString &key, const QString &value);
    void setFlag(const QString &key, bool value);

    // The settings file's form: one line, ", " and ": " separators, every character outside ASCII
    // written as a \u escape, no line break at the end.
    QByteArray toFileBytes() const;
    // A record from a settings file's contents; nullopt, with the reason in *why when given, when
    // it is not JSON, not a JSON object, nested deeper than MAX_DEPTH arrays and objects (the
    // record's own object counts), or holds a number that no double can hold.
    static std::optional<SettingsRecord> fromFileBytes(const QByteArray &bytes, QString *why = nullptr);
    static constexpr int MAX_DEPTH = 64;

    bool operator==(const SettingsRecord &other) const { return m_json == other.m_json; }

private:
    nlohmann::ordered_json m_json;
};
