// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/catalogue_run.h"

#include "core/catalogue/catalogue_error.h"

#include <QCoreApplication>

namespace {

// The line yt-dlp prints for each entry of a listing as it finds it. It holds no field of the
// entry, so no title can forge or break one; the record (-J) follows on one line of its own.
const QByteArray LISTED_MARK = QByteArrayLiteral("VELMORA_LISTED");

// The options that make a -J listing tell of each entry as it is found: entries are taken as
// the service's pages arrive (not after the last one), and each prints a marker line.
QStringList countingOptions()
{
    return {QStringLiteral("--lazy-playlist"), QStringLiteral("--print"),
        QStringLiteral("video:") + QString::fromLatin1(LISTED_MARK) + QStringLiteral(" %(playlist_autonumber)s")};
}

// The record of a -J run: its last stdout line (marker lines come before it).
QByteArray recordLine(const QByteArray &output)
{
    const QByteArray trimmed = output.trimmed();
    return trimmed.mid(trimmed.lastIndexOf('\n') + 1);
}

} // namespace

namespace CatalogueRun {

std::optional<JsonFields::Json> parseObject(const QByteArray &json)
{
    std::optional<JsonFields::Json> parsed = JsonFields::parsed(json);
    if (!parsed || !parsed->is_object())
        return std::nullopt;
    return parsed;
}

YtDlpFailure unreadable()
{
    return YtDlpFailure {YtDlpFailure::Kind::Downloader,
        QCoreApplication::translate("CatalogueRun", "yt-dlp gave an answer that cannot be read")};
}

YtDlpFailure normalised(YtDlpFailure failure)
{
    if (failure.kind == YtDlpFailure::Kind::Downloader && YtDlp::isTimeoutMessage(failure.message))
        failure.kind = YtDlpFailure::Kind::Timeout;
    return failure;
}

YtDlpRun runWithCookies(
    const AccountCookies &cookies, const QStringList &options, const QStringList &urls, const YtDlp::Options &how)
{
    const CookieRunArguments arguments(cookies);
    if (arguments.problem())
        throw CatalogueError({YtDlpFailure::Kind::Downloader, *arguments.problem()});
    const YtDlpRun run = YtDlp::run(options + arguments.options(), urls, how);
    if (const std::optional<QString> message = arguments.cookieReadingFailure(run))
        throw CatalogueError({YtDlpFailure::Kind::Downloader, *message});
    return run;
}

std::optional<JsonFields::Json> runForRecord(QStringList options, const QString &url, const AccountCookies &cookies,
    std::optional<YtDlpFailure> &failure, const ListingCountHandler &onFound)
{
    YtDlp::Options how;
    int found = 0;
    if (onFound) {
        options += countingOptions();
        how.onStdoutLine = [&](const QByteArray &line) {
            if (line.startsWith(LISTED_MARK))
                onFound(++found);
        };
    }
    const YtDlpRun run = runWithCookies(cookies, options, {url}, how);
    if (run.failure) {
        throwUnlessReported(*run.failure);
        failure = normalised(*run.failure);
        return std::nullopt;
    }
    std::optional<JsonFields::Json> record = parseObject(recordLine(run.standardOutput));
    if (!record)
        failure = unreadable();
    return record;
}

} // namespace CatalogueRun
