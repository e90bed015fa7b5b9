// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// The HTTP status a yt-dlp failure message tells of:
// "… HTTP Error 404: Not Found (caused by …)" -> {404, "Not Found"}.
struct HttpStatus
{
    int code = 0;
    QString reason;
};
std::optional<HttpStatus> httpStatusOf(const QString &message);
