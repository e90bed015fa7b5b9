// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/speed_limit.h"

#include "core/settings/settings_record.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// Takes plain decimals such as "5", "5." and ".5"; signs, exponents and a decimal comma are
// refused, and so is zero.
std::optional<double> positiveAmount(const QString &amount)
{
    static const QRegularExpression decimal(QStringLiteral("^[0-9]+(?:\\.[0-9]*)?$|^\\.[0-9]+$"));
    const QString trimmed = amount.trimmed();
    if (!decimal.match(trimmed).hasMatch())
        return std::nullopt;
    const double value = QLocale::c().toDouble(trimmed);
    // Beyond a tebibyte per second a limit limits nothing, and the bytes must fit a qint64.
    if (!std::isfinite(value) || value <= 0 || value > 1024.0 * 1024 * 1024)
        return std::nullopt;
    return value;
}

} // namespace

// The units are matched with exact case. "500 KiB/s" leaves "500 ", which positiveAmount trims,
// and gives 512000.
std::optional<qint64> SpeedLimit::parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    qint64 unit = 0;
    QString amount;
    if (trimmed.endsWith(KIB)) {
        unit = 1024;
        amount = trimmed.chopped(KIB.size());
    } else if (trimmed.endsWith(MIB)) {
        unit = 1024 * 1024;
        amount = trimmed.chopped(MIB.size());
    } else {
        return std::nullopt;
    }
    const std::optional<double> value = positiveAmount(amount);
    if (!value)
        return std::nullopt;
    // A tiny amount must not round to zero: "0.0001 KiB/s" is 0.1024 bytes and becomes 1.
    return std::max<qint64>(1, qint64(std::llround(*value * double(unit))));
}

// Keeps the digits as typed, so " 2 " with MIB becomes "2 MiB/s", which parse reads back.
QString SpeedLimit::text(const QString &amount, const QString &unit)
{
    if (!positiveAmount(amount) || (unit != KIB && unit != MIB))
        return QString();
    return amount.trimmed() + QLatin1Char(' ') + unit;
}

std::optional<qint64> SpeedLimit::fromSettings(const SettingsRecord &settings)
{
    return parse(settings.text(KEY, QString()));
}

// Rounds down, so the shares never exceed a total of at least running bytes: 1000 among 3 gives
// 333 each. A running of 0 counts as 1, which avoids dividing by zero.
qint64 SpeedLimit::share(qint64 total, int running)
{
    return std::max<qint64>(1, total / std::max(1, running));
}
