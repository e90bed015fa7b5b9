// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class SettingsRecord;

// The user's limit on the download speed of all running downloads together, kept in the settings
// as one text ("500 KiB/s", "2 MiB/s"; empty: none). yt-dlp's --limit-rate holds for one process,
// so the queue gives each running download its share of the total.
namespace SpeedLimit {

inline const QString KEY = QStringLiteral("download_speed_limit");
inline const QString KIB = QStringLiteral("KiB/s");
inline const QString MIB = QStringLiteral("MiB/s");

// Bytes per second of a setting's text; nullopt for none, and for a text that is no positive
// amount of one of the two units.
std::optional<qint64> parse(const QString &text);
// The settings' form of an amount (a decimal number, as typed) and a unit; empty when the amount
// is empty or not a positive number.
QString text(const QString &amount, const QString &unit);
std::optional<qint64> fromSettings(const SettingsRecord &settings);

// One download's share of total when running downloads run together (at least 1 byte/s).
qint64 share(qint64 total, int running);

} // namespace SpeedLimit
