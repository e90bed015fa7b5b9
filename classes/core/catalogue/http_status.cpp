// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/http_status.h"

#include <QRegularExpression>

// Finds the first HTTP status in a message; the lazy group ends the reason before "(caused by" or
// the end, without trailing blanks.
std::optional<HttpStatus> httpStatusOf(const QString &message)
{
    static const QRegularExpression pattern(QStringLiteral("HTTP Error (\\d{3}): (.*?)\\s*(?:\\(caused by|$)"));
    const QRegularExpressionMatch match = pattern.match(message);
    if (!match.hasMatch())
        return std::nullopt;
    return HttpStatus {match.captured(1).toInt(), match.captured(2)};
}
