// SPDX-License-Identifier: GPL-3.0-or-later
// The address classifier and the offline part of the validator, against plain string models.
#include "YTChannel.h"
#include "constants.h"
#include "fuzz_support.h"
#include "validators.h"

namespace {

// Each input is judged twice, by the validator or YTChannel and by a model built only from prefix,
// search and character tests, and a disagreement fails FUZZ_REQUIRE. modelForm eats prefixes from
// the front of a view, while the playlist models search the whole text. They all rely on this
// test, which is limited to ASCII, so accented letters and digits of other scripts never count as
// part of an id.
bool isIdCharacter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
}

// The eleven id characters at the start of text, if there are eleven.
std::optional<QString> idAtStart(QStringView text)
{
    if (text.size() < 11)
        return std::nullopt;
    for (qsizetype i = 0; i < 11; ++i) {
        if (!isIdCharacter(text[i]))
            return std::nullopt;
    }
    return text.first(11).toString();
}

// Leaves text untouched when the prefix is absent, so a caller makes a part optional by ignoring
// the result.
bool consume(QStringView &text, QStringView prefix)
{
    if (!text.startsWith(prefix))
        return false;
    text = text.sliced(prefix.size());
    return true;
}

// Optional "http://" or "https://", optional "www.", then one of the hosts.
bool consumeHost(QStringView &text, const QStringList &hosts)
{
    consume(text, u"https://") || consume(text, u"http://");
    consume(text, u"www.");
    for (const QString &host : hosts) {
        if (consume(text, host))
            return true;
    }
    return false;
}

YouTubeURLValidator::Form modelForm(const QString &input, QString &id)
{
    const qsizetype dot = SHORT_LINK_DOMAIN.indexOf(u'.');
    // This turns "youtu.be" into "youtube", which has to follow SERVICE_DOMAIN in the list: the
    // first host that matches wins, and taking "youtube" from "youtube.com/watch?v=" would leave
    // ".com/watch?v=", which fails.
    const QString shortUndotted = QString(SHORT_LINK_DOMAIN).remove(dot, 1);
    QStringView watch = input;
    if (consumeHost(watch, {SERVICE_DOMAIN, SHORT_LINK_DOMAIN, shortUndotted}) && consume(watch, u"/watch?v="))
        if (const auto found = idAtStart(watch)) {
            id = *found;
            return YouTubeURLValidator::Form::Watch;
        }
    // Starts again from the whole input, as the first attempt may have moved its view past the
    // host.
    QStringView shorts = input;
    if (consumeHost(shorts, {SERVICE_DOMAIN}) && consume(shorts, u"/shorts/"))
        if (const auto found = idAtStart(shorts)) {
            id = *found;
            return YouTubeURLValidator::Form::Shorts;
        }
    if (input.size() == 11 && idAtStart(input)) {
        id = input;
        return YouTubeURLValidator::Form::BareId;
    }
    return YouTubeURLValidator::Form::None;
}

bool modelVideoWithPlaylist(const QString &url)
{
    const QString watch = SERVICE_DOMAIN + QStringLiteral("/watch?");
    // For "youtube.com/watch?v=a&list=B" rest is "v=a&list=B": v is 0, list is 3 and rest[9] is
    // 'B', so the result is true. A match must lie within one line, so later occurrences are tried
    // too.
    for (qsizetype at = url.indexOf(watch); at >= 0; at = url.indexOf(watch, at + 1)) {
        QStringView rest = QStringView(url).sliced(at + watch.size());
        rest = rest.first(rest.indexOf(u'\n') < 0 ? rest.size() : rest.indexOf(u'\n'));
        const qsizetype v = rest.indexOf(u"v=");
        if (v < 0)
            continue;
        for (qsizetype list = rest.indexOf(u"&list=", v + 2); list >= 0; list = rest.indexOf(u"&list=", list + 1)) {
            if (list + 6 < rest.size() && isIdCharacter(rest[list + 6]))
                return true;
        }
    }
    return false;
}

bool modelPlaylist(const QString &url)
{
    // In "list=&list=P" the first hit is followed by '&' and fails; the second, at 6, is followed
    // by 'P' and succeeds.
    for (qsizetype at = url.indexOf(u"list="); at >= 0; at = url.indexOf(u"list=", at + 1)) {
        if (at + 5 < url.size() && isIdCharacter(url[at + 5]))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(fuzzBytes(data, size));

    QString id;
    const YouTubeURLValidator::Form form = YouTubeURLValidator::form_of(input, &id);
    QString modelId;
    FUZZ_REQUIRE(form == modelForm(input, modelId));
    if (form != YouTubeURLValidator::Form::None)
        FUZZ_REQUIRE(id == modelId);

    const YTChannel channel;
    // Checked one way only: other forms claim nothing about is_video_url.
    if (form == YouTubeURLValidator::Form::BareId)
        FUZZ_REQUIRE(channel.is_video_url(input));
    FUZZ_REQUIRE(channel.is_playlist_url(input) == modelPlaylist(input));
    FUZZ_REQUIRE(channel.is_video_with_playlist_url(input) == modelVideoWithPlaylist(input));
    FUZZ_REQUIRE(channel.is_short_video_url(input) == input.contains(SERVICE_DOMAIN + QStringLiteral("/shorts/")));
    return 0;
}
