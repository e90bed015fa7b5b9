// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The directory that holds the running executable and the files shipped beside it (icon.png,
// cacert.pem, optionally a yt-dlp program). Works before the application object exists.
QString applicationDirectory();

// Points SSL_CERT_FILE (inherited by yt-dlp) at the certificate bundle "cacert.pem" in directory.
// A missing bundle leaves the variable as it was: pointing it at nothing would break every TLS
// connection. Returns whether the variable was set.
bool exportCertificateBundle(const QString &directory);

// The configuration directory ("velmora" in the platform's per-user configuration location). It
// holds the cookie file, so it is created readable by the user alone (0700) when missing.
QString configurationDirectory();

// The folder for the private cookie copies that yt-dlp runs get: inside the configuration
// directory, readable by the user alone, so a copy never lies in a shared temporary folder.
QString cookieCopyDirectory();

// The application's data folder ("velmora" in the platform's per-user data location), created
// readable by the user alone when missing: what Velmora keeps between runs besides its settings.
QString dataDirectory();
