// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the user can do about a yt-dlp failure message, in plain words; empty when the message is
// not one of the known ones. accountSourceInUse: the runs already send an account's cookies.
QString engineFailureGuidance(const QString &message, bool accountSourceInUse);
