// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_failure_guidance.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Turns a yt-dlp failure message into advice by searching it for known phrases, ignoring case. The
// groups are tried from top to bottom and the first match decides, so a message that holds both
// the sign-in request and "HTTP Error 403" gets the account advice. Whether an account's cookies
// are already sent changes only the sign-in answer. Nothing is kept between calls.
bool mentions(const QString &message, const char *pattern)
{
    return QRegularExpression(QLatin1String(pattern), QRegularExpression::CaseInsensitiveOption)
        .match(message)
        .hasMatch();
}

} // namespace

EngineFailureAdvice engineFailureAdvice(const QString &message, bool accountSourceInUse)
{
    // The dot in "you.re" stands for any one character, so the straight and the curly apostrophe
    // both match.
    if (mentions(message, "Sign in to confirm you.re not a bot")) {
        if (accountSourceInUse)
            return {QCoreApplication::translate("EngineFailureGuidance",
                "YouTube asks for an account, and the account's cookies in use were refused: "
                "they may have expired. Sign in to YouTube again in the browser or file the "
                "cookies come from, then try again.")};
        return {QCoreApplication::translate("EngineFailureGuidance",
            "YouTube asks for an account before it serves this. Choose where your account's "
            "cookies come from in File › Settings › \"Account cookies\", then try again.")};
    }
    // The second value sets updateHelps; the answers that leave it out keep its default, false.
    if (mentions(message, "no such option"))
        return {QCoreApplication::translate("EngineFailureGuidance",
                    "The yt-dlp in use is too old for the options Velmora gives it. Update yt-dlp "
                    "(Help › Update yt-dlp…)."),
            true};
    if (mentions(message, "rate-limited|rate limited"))
        return {QCoreApplication::translate("EngineFailureGuidance",
            "YouTube limits this connection for now (for up to an hour). Wait, then try again "
            "later.")};
    if (mentions(message,
            "HTTP Error 403|Requested format is not available|Only images are available"
            "|n challenge solving failed|Signature solving failed|No supported JavaScript runtime"))
        return {QCoreApplication::translate("EngineFailureGuidance",
                    "YouTube has changed in a way that this yt-dlp cannot follow. Update yt-dlp "
                    "(Help › Update yt-dlp…) and make sure a JavaScript runtime is installed "
                    "(Help › Install JavaScript runtime), then try again."),
            true};
    // An unknown message gives an empty text, which callers can test for.
    return {};
}
