// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/account/login_cookie_source.h"
#include "core/process/ytdlp.h"
#include "core/text/json_fields.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// One video's information without downloading, with the account cookies it is handed. Failures
// yt-dlp reports come back as values; the others are thrown as CatalogueError.
class VideoProbe
{
public:
    // Full extraction of one address; the failure yt-dlp reported, or nullopt when it succeeded.
    static std::optional<YtDlpFailure> extract(const QString &url, const AccountCookies &cookies = {});

    // Full information of one address (its formats included), for a choice among them; none,
    // with the failure yt-dlp reported, when it cannot be had. Other failures (a stop request
    // among them) are thrown.
    static std::optional<JsonFields::Json> information(
        const QString &url, std::optional<YtDlpFailure> &failure, const AccountCookies &cookies = {});

    // Flat information of each address, all in one run. `onResult` is called once per address,
    // in order, as the results arrive: with the information, or without it and the error text.
    using ResultHandler
        = std::function<void(int index, const std::optional<JsonFields::Json> &info, const QString &error)>;
    static void metadata(const QStringList &urls, const ResultHandler &onResult, const AccountCookies &cookies = {});
    // The options of a metadata run (console quiet, flat, no playlist, 10 s network time-out).
    static QStringList metadataOptions();
};
