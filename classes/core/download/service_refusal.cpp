// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/service_refusal.h"

#include <QCoreApplication>
#include <QRegularExpression>

bool ServiceRefusal::asksWhoYouAre(const QString &message)
{
    // YouTube writes "you’re" with a typographic apostrophe, yt-dlp's tests with a plain one.
    // "Sign in to confirm your age" is not one: it is about one video, and the next may not ask.
    static const QRegularExpression refusal(QStringLiteral("Sign in to confirm you.re not a bot|Please sign in"
                                                           "|HTTP Error 429|Too Many Requests"
                                                           "|rate-limited|rate limited"),
        QRegularExpression::CaseInsensitiveOption);
    return refusal.match(message).hasMatch();
}

QString ServiceRefusal::notice(const QString &message)
{
    static const QRegularExpression tooMany(
        QStringLiteral("HTTP Error 429|Too Many Requests|rate-limited|rate limited"),
        QRegularExpression::CaseInsensitiveOption);
    if (tooMany.match(message).hasMatch())
        return QCoreApplication::translate("ServiceRefusal",
            "YouTube answers that this connection made too many requests, so the other downloads wait instead of "
            "failing the same way. Resume later, or with your account's cookies.");
    return QCoreApplication::translate("ServiceRefusal",
        "YouTube asks you to sign in to confirm you're not a bot, so the other downloads wait instead of failing "
        "the same way. Choose your account's cookies, then resume.");
}
