// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the user can do about a yt-dlp failure message, in plain words (in the display language);
// empty when the message is not one of the known ones. updateHelps: a newer yt-dlp is part of
// the remedy, so the window offers its update.
struct EngineFailureAdvice
{
    QString text;
    bool updateHelps = false;
};

// accountSourceInUse: the runs already send an account's cookies.
EngineFailureAdvice engineFailureAdvice(const QString &message, bool accountSourceInUse);
inline QString engineFailureGuidance(const QString &message, bool accountSourceInUse)
{
    return engineFailureAdvice(message, accountSourceInUse).text;
}
