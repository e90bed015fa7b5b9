// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/account/login_cookie_source.h"
#include "core/process/ytdlp.h"
#include "core/text/json_fields.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Told the number of entries a listing has found so far, once per entry as yt-dlp finds it
// (on the listing's thread).
using ListingCountHandler = std::function<void(int found)>;

// What the playlist reader, the channel video lister and the metadata probe share: one yt-dlp
// run with the account cookies, and the reading of its answer.
namespace CatalogueRun {

// One catalogue run with the account cookies. Cookies that cannot be used answer no address, so
// that failure is the whole run's: it is thrown as CatalogueError, naming their source.
YtDlpRun runWithCookies(
    const AccountCookies &cookies, const QStringList &options, const QStringList &urls, const YtDlp::Options &how = {});

// One run that answers with a single JSON record (-J). Failures yt-dlp reports (and answers that
// cannot be read) land in failure; any other failure is thrown. onFound, when given, is told of
// each entry as yt-dlp finds it.
std::optional<JsonFields::Json> runForRecord(QStringList options, const QString &url, const AccountCookies &cookies,
    std::optional<YtDlpFailure> &failure, const ListingCountHandler &onFound = {});

// The JSON object in json; none for anything else.
std::optional<JsonFields::Json> parseObject(const QByteArray &json);
// The failure of an answer that is not the JSON asked for.
YtDlpFailure unreadable();
// A failure whose message tells of a time-out counts as one, whatever yt-dlp's exit.
YtDlpFailure normalised(YtDlpFailure failure);

} // namespace CatalogueRun
