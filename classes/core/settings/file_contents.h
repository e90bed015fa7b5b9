// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/settings_record.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a download puts into (or beside) the file besides its streams: subtitles, the cover
// picture, tags, chapters and the sponsor segments of the video: the keys of the settings record,
// and how their values are read.
struct FileContents
{
    enum class SponsorMode { Off, Mark, Remove };

    // One sponsor segment category: its name at the segment server and the label shown for it.
    struct Category
    {
        QString name;
        QString label;
    };
    static const QList<Category> &categories();

    // Keys of the settings record, with what their values hold.
    // Text: "", "none", or languages such as "en, de" or "all".
    static inline const QString KEY_SUBTITLES = QStringLiteral("subtitles");
    // Flags.
    static inline const QString KEY_AUTOMATIC_SUBTITLES = QStringLiteral("subtitles_automatic");
    static inline const QString KEY_EMBED_THUMBNAIL = QStringLiteral("embed_thumbnail");
    static inline const QString KEY_EMBED_METADATA = QStringLiteral("embed_metadata");
    static inline const QString KEY_EMBED_CHAPTERS = QStringLiteral("embed_chapters");
    // Text: EMBED_SUBTITLES or SAVE_SUBTITLES_BESIDE.
    static inline const QString KEY_SUBTITLE_PLACEMENT = QStringLiteral("subtitles_placement");
    // Text: a SponsorMode label.
    static inline const QString KEY_SPONSOR_SEGMENTS = QStringLiteral("sponsor_segments");
    // Text: category names separated by commas.
    static inline const QString KEY_SPONSOR_CATEGORIES = QStringLiteral("sponsor_categories");
    // Not in the settings window: the segment server's address (tests point it elsewhere).
    static inline const QString KEY_SPONSOR_SERVER = QStringLiteral("sponsor_segment_server");

    static QString labelOf(SponsorMode mode);
    static QStringList sponsorModeLabels();
    static QStringList defaultSponsorCategories();

    // Where subtitles go (the values of KEY_SUBTITLE_PLACEMENT), and the segment server by default.
    static inline const QString EMBED_SUBTITLES = QStringLiteral("Embed in the file");
    static inline const QString SAVE_SUBTITLES_BESIDE = QStringLiteral("Save beside the file");
    static inline const QString DEFAULT_SPONSOR_SERVER = QStringLiteral("https://sponsor.ajay.app");

    // The contents a record asks for; a key that is absent (a settings file written before these
    // existed, the hidden server address) or holds no such value reads as its default.
    static FileContents fromSettings(const SettingsRecord &record);

    // The languages asked for, as written, without blanks and duplicates; empty: no subtitles.
    QStringList subtitleLanguages;
    bool automaticSubtitles = false;
    bool embedSubtitles = true;
    bool embedThumbnail = true;
    bool embedMetadata = true;
    bool embedChapters = true;
    SponsorMode sponsorMode = SponsorMode::Off;
    // Names of categories(), in their order; unknown names are dropped.
    QStringList sponsorCategories;
    QString sponsorServer;
};
