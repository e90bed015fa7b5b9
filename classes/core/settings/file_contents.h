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

    static const QString KEY_SUBTITLES; // text: "", "none", or languages such as "en, de" or "all"
    static const QString KEY_AUTOMATIC_SUBTITLES; // flag
    static const QString KEY_SUBTITLE_PLACEMENT; // text: EMBED_SUBTITLES or SAVE_SUBTITLES_BESIDE
    static const QString KEY_EMBED_THUMBNAIL; // flag
    static const QString KEY_EMBED_METADATA; // flag
    static const QString KEY_EMBED_CHAPTERS; // flag
    static const QString KEY_SPONSOR_SEGMENTS; // text: a SponsorMode label
    static const QString KEY_SPONSOR_CATEGORIES; // text: category names separated by commas
    // Not in the settings window: the segment server's address (tests point it elsewhere).
    static const QString KEY_SPONSOR_SERVER;

    static const QString EMBED_SUBTITLES;
    static const QString SAVE_SUBTITLES_BESIDE;
    static const QString DEFAULT_SPONSOR_SERVER;

    static QString labelOf(SponsorMode mode);
    static QStringList sponsorModeLabels();
    static QStringList defaultSponsorCategories();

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
