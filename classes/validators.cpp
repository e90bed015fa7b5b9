// SPDX-License-Identifier: GPL-3.0-or-later
#include "validators.h"

bool YouTubeURLValidator::check_existence(const QString &) { return false; }
bool YouTubeURLValidator::playlist_exists(const QString &) { return false; }
YouTubeURLValidator::ValidationResult YouTubeURLValidator::is_valid(const QString &) { return {}; }
