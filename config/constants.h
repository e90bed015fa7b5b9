// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// Host names of the video service and of its account provider. The login window's browser goes
// only to the service's domain and to the provider's sign-in and consent hosts, and keeps only the
// cookies of the two domains (LoginHosts).
inline const QString SERVICE_DOMAIN = QStringLiteral("youtube.com");
inline const QString SHORT_LINK_DOMAIN = QStringLiteral("youtu.be");
inline const QString SIGN_IN_DOMAIN = QStringLiteral("google.com");
inline const QString SIGN_IN_HOST = QStringLiteral("accounts.") + SIGN_IN_DOMAIN;
inline const QString SIGN_IN_CONSENT_HOST = QStringLiteral("consent.") + SIGN_IN_DOMAIN;
inline const QString SERVICE_WEB_HOST = QStringLiteral("www.") + SERVICE_DOMAIN;
inline const QString WATCH_URL_PREFIX = QStringLiteral("https://") + SERVICE_WEB_HOST + QStringLiteral("/watch?v=");

// The cookie with which the service's consent page counts as answered: without it, a visitor from
// some countries is shown that page ("Before you continue") instead of the one asked for.
inline const QByteArray SERVICE_CONSENT_COOKIE_NAME = QByteArrayLiteral("SOCS");
inline const QByteArray SERVICE_CONSENT_COOKIE_VALUE = QByteArrayLiteral("CAI");

// The channel page names its channel id under this key: ..."externalId":"UC..."...
inline const QByteArray KEYWORD = QByteArrayLiteral("externalId");
inline const int KEYWORD_LEN = KEYWORD.size();
inline const int OFFSET_TO_CHANNEL_ID = 3;

// Addresses shown in the About dialog and opened by Help > Donate.
inline const QString SOURCE_PAGE_URL = QStringLiteral("https://velmora.example.org/source");
inline const QString AUTHOR_NAME = QStringLiteral("The Velmora developers");
inline const QString AUTHOR_MAIL = QStringLiteral("mailto:developers@velmora.example.org");
inline const QString DONATE_URL = QStringLiteral("https://velmora.example.org/donate");

// Default preferences.
inline const QString DEFAULT_VIDEO_FORMAT = QStringLiteral("Any");
inline const QString DEFAULT_AUDIO_FORMAT = QStringLiteral("mp3");
inline const QString DEFAULT_VIDEO_QUALITY = QStringLiteral("1080p (Full HD)");
inline const QString DEFAULT_AUDIO_QUALITY = QStringLiteral("Best available");

// One preference label table: label shown by the settings window -> downloader token (none for "Any").
struct LabelTable
{
    QString key;
    QList<QPair<QString, std::optional<QString>>> rows;

    struct Lookup
    {
        bool found = false; // a row holds exactly this label (case included)
        std::optional<QString> token; // that row's token; none for "Any"
    };
    Lookup lookup(const QString &label) const;
};

// The four tables, in the order video quality, audio quality, video format, audio format.
const QList<LabelTable> &settings_map();
const LabelTable &labelTable(const QString &key);
