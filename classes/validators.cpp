// SPDX-License-Identifier: GPL-3.0-or-later
#include "validators.h"

#include "constants.h"
#include "core/catalogue/catalogue_error.h"
#include "core/catalogue/http_status.h"
#include "core/catalogue/playlist_reader.h"
#include "core/catalogue/video_probe.h"
#include "core/download/service_refusal.h"
#include "core/process/diagnostics.h"
#include "core/process/network_proxy.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

namespace {

// Judges whether a text is a video id or an address of the service, and whether the video or
// playlist behind it can be read. form_of and is_service_address look at the text alone, while
// check_existence and playlist_exists go through VideoProbe and PlaylistReader. is_valid joins the
// two steps, matching first so that text without a video id costs no probe. A proxy failure or a
// refusal by the service leaves check_existence, and so is_valid, as a CatalogueError instead of a
// false result.
const QString ID_CHARS = QStringLiteral("[A-Za-z0-9_-]");

// Makes the dots of a domain match only dots once it is put into a pattern.
QString escaped(const QString &text)
{
    return QRegularExpression::escape(text);
}

// The short-link domain with or without the dot between its two labels.
QString shortLinkDomainPattern()
{
    // Splits at the first dot, so a domain "ab.cd" would match both "ab.cd" and "abcd".
    const qsizetype dot = SHORT_LINK_DOMAIN.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return escaped(SHORT_LINK_DOMAIN);
    return escaped(SHORT_LINK_DOMAIN.left(dot)) + QStringLiteral("\\.?") + escaped(SHORT_LINK_DOMAIN.mid(dot + 1));
}

const QRegularExpression &watchForm()
{
    // Anchored at the start only: further parameters may follow the id, but v has to be the first
    // one. The pattern is static, so it is built once.
    static const QRegularExpression pattern(QStringLiteral("\\A(?:https?://)?(?:www\\.)?(?:%1|%2)/watch\\?v=(%3{11})")
                                                .arg(escaped(SERVICE_DOMAIN), shortLinkDomainPattern(), ID_CHARS));
    return pattern;
}

const QRegularExpression &shortsForm()
{
    // Only the service domain is accepted here, not the short-link one. Text after the eleven
    // characters is ignored, as in the watch form.
    static const QRegularExpression pattern(
        QStringLiteral("\\A(?:https?://)?(?:www\\.)?%1/shorts/(%2{11})").arg(escaped(SERVICE_DOMAIN), ID_CHARS));
    return pattern;
}

const QRegularExpression &bareIdForm()
{
    // Anchored at both ends, so a word of twelve characters is refused, not cut to eleven. Unlike
    // "$", \z also refuses a trailing line break.
    static const QRegularExpression pattern(QStringLiteral("\\A(%1{11})\\z").arg(ID_CHARS));
    return pattern;
}

} // namespace

YouTubeURLValidator::Form YouTubeURLValidator::form_of(const QString &input, QString *videoId)
{
    const std::pair<const QRegularExpression *, Form> forms[]
        = {{&watchForm(), Form::Watch}, {&shortsForm(), Form::Shorts}, {&bareIdForm(), Form::BareId}};
    for (const auto &[pattern, form] : forms) {
        const QRegularExpressionMatch match = pattern->match(input);
        if (match.hasMatch()) {
            // Group 1 is the id in all three patterns. When nothing matches, videoId is left as it
            // was.
            if (videoId)
                *videoId = match.captured(1);
            return form;
        }
    }
    return Form::None;
}

bool YouTubeURLValidator::is_service_address(const QString &text)
{
    // Longer than any address the service gives out; text with white space inside is no address.
    constexpr qsizetype LONGEST = 2048;
    // White space around the address is forgiven, and the length is measured without it.
    const QString address = text.trimmed();
    if (address.isEmpty() || address.size() > LONGEST
        || std::any_of(address.cbegin(), address.cend(), [](QChar c) { return c.isSpace(); }))
        return false;
    // A bare id does not count here, since any word of eleven such characters looks like one; it
    // goes on and fails below for want of a scheme.
    const Form form = form_of(address);
    if (form == Form::Watch || form == Form::Shorts)
        return true;
    // Watch and shorts addresses may omit the scheme, but the other kinds have to start with http
    // or https.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return false;
    // Anchored at both ends, so a longer host that merely contains the domain does not match.
    // Unlike the watch and shorts patterns, this one also takes the "m." host.
    static const QRegularExpression host(QStringLiteral("\\A(?:(?:www|m)\\.)?%1\\z").arg(escaped(SERVICE_DOMAIN)),
        QRegularExpression::CaseInsensitiveOption);
    if (!host.match(url.host()).hasMatch())
        return false;
    // Only "/playlist" has to end there; the other kinds may go on, so "/@name/videos" matches.
    static const QRegularExpression path(
        QStringLiteral("\\A/(?:playlist\\z|channel/[A-Za-z0-9_-]+|@[^/]+|c/[^/]+|user/[^/]+)"));
    if (!path.match(url.path()).hasMatch())
        return false;
    // A playlist address needs its "list" parameter to name a playlist; channel and user paths
    // pass without one.
    return !url.path().startsWith(QLatin1String("/playlist")) || QUrlQuery(url).hasQueryItem(QStringLiteral("list"));
}

bool YouTubeURLValidator::check_existence(const QString &videoId, const AccountCookies &cookies)
{
    const std::optional<YtDlpFailure> failure = VideoProbe::extract(WATCH_URL_PREFIX + videoId, cookies);
    // A proxy that failed says nothing about the video: the user is told which proxy failed. Nor
    // does the service refusing this client (its bot check, HTTP 429): that is told too, and
    // stops the downloads, which would meet the same refusal.
    if (failure && (NetworkProxy::namesProxy(failure->message) || ServiceRefusal::asksWhoYouAre(failure->message)))
        throw CatalogueError(*failure);
    // Any other failure, whatever its kind, counts as the video not existing.
    return !failure.has_value();
}

// Prints one line for each listing it turns down. The checks build on each other: a failure is
// looked at first, and the test for an empty list has to come before first(), which needs an
// entry.
bool judge_playlist_listing(const PlaylistListing &listing)
{
    if (listing.failure) {
        // A message that carries an HTTP status is reported by code and reason, and any other
        // message as it stands.
        if (const std::optional<HttpStatus> http = httpStatusOf(listing.failure->message)) {
            printDiagnostic(QStringLiteral("Failed to retrieve a possible playlist due to HTTP Error %1: %2")
                                .arg(http->code)
                                .arg(http->reason));
        } else {
            printDiagnostic(
                QStringLiteral("Failed to fetch playlist or playlist is empty: %1").arg(listing.failure->message));
        }
        return false;
    }
    if (listing.entries.isEmpty()) {
        printDiagnostic(QStringLiteral("Failed to fetch playlist or playlist is empty: %1")
                            .arg(QStringLiteral("the playlist has no videos")));
        return false;
    }
    // Only the first entry is looked at; one without a value means the playlist has nothing to
    // offer.
    if (!listing.entries.first().has_value()) {
        printDiagnostic(QStringLiteral("Playlist seems to exist but has no videos."));
        return false;
    }
    return true;
}

bool YouTubeURLValidator::playlist_exists(const QString &url, const AccountCookies &cookies)
{
    return judge_playlist_listing(PlaylistReader(url, cookies).read(true));
}

YouTubeURLValidator::ValidationResult YouTubeURLValidator::is_valid(const QString &input, const AccountCookies &cookies)
{
    QString videoId;
    const Form form = form_of(input, &videoId);
    // form_of has filled videoId by the time check_existence reads it, and || skips the probe when
    // no form matched.
    if (form == Form::None || !check_existence(videoId, cookies))
        return {};
    // A watch address is returned as typed, with its further parameters; a shorts address or bare
    // id is rewritten as a watch address.
    return {true, form == Form::Watch ? input : WATCH_URL_PREFIX + videoId};
}
