// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The directory that holds the running executable and the files shipped beside it (icon.png,
// cacert.pem, optionally a yt-dlp program). Works before the application object exists.
QString applicationDirectory();
