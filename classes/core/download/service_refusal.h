// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether a failure message is the service refusing this client rather than this video: its bot
// check, a demand to sign in, or "too many requests" (HTTP 429, a rate limit). Going on with the
// rest of a batch would only fail every row the same way and make the account look worse, so the
// queue stops and waits. A 403 is not one of them: on YouTube it is mostly about one video's
// media address.
namespace ServiceRefusal {

bool asksWhoYouAre(const QString &message);
// What the notice bar says when the queue stops for the refusal in message.
QString notice(const QString &message);

} // namespace ServiceRefusal
