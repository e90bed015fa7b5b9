// SPDX-License-Identifier: GPL-3.0-or-later
#include "constants.h"

// Turns the labels of the settings window into downloader tokens through four fixed tables, built
// once and handed out by reference. A caller picks a table by its preference key with labelTable,
// then asks it for a label. Two results without a token must be told apart: an unknown label gives
// found false, while "Any" gives found true, so found has to be tested before the token is read.
LabelTable::Lookup LabelTable::lookup(const QString &label) const
{
    for (const auto &row : rows) {
        // The whole label is compared, case included: "320 kbps" gives "320k", but "320 KBPS"
        // matches no row.
        if (row.first == label)
            return {true, row.second};
    }
    return {};
}

const QList<LabelTable> &settings_map()
{
    using Token = std::optional<QString>;
    static const QList<LabelTable> tables = {
        {QStringLiteral("preferred_video_quality"),
            {{QStringLiteral("Best available"), Token(QStringLiteral("bestvideo"))},
                {QStringLiteral("2160p (4K)"), Token(QStringLiteral("2160p"))},
                {QStringLiteral("1440p (2K)"), Token(QStringLiteral("1440p"))},
                {QStringLiteral("1080p (Full HD)"), Token(QStringLiteral("1080p"))},
                {QStringLiteral("720p (HD)"), Token(QStringLiteral("720p"))},
                {QStringLiteral("480p"), Token(QStringLiteral("480p"))},
                {QStringLiteral("360p"), Token(QStringLiteral("360p"))},
                {QStringLiteral("240p"), Token(QStringLiteral("240p"))},
                {QStringLiteral("144p"), Token(QStringLiteral("144p"))}}},
        {QStringLiteral("preferred_audio_quality"),
            {{QStringLiteral("Best available"), Token(QStringLiteral("bestaudio"))},
                {QStringLiteral("320 kbps"), Token(QStringLiteral("320k"))},
                {QStringLiteral("256 kbps"), Token(QStringLiteral("256k"))},
                {QStringLiteral("192 kbps"), Token(QStringLiteral("192k"))},
                {QStringLiteral("160 kbps"), Token(QStringLiteral("160k"))},
                {QStringLiteral("128 kbps"), Token(QStringLiteral("128k"))},
                {QStringLiteral("64 kbps"), Token(QStringLiteral("64k"))},
                {QStringLiteral("32 kbps"), Token(QStringLiteral("32k"))}}},
        {QStringLiteral("preferred_video_format"),
            {{QStringLiteral("Any"), Token()}, {QStringLiteral("mp4"), Token(QStringLiteral("mp4"))},
                {QStringLiteral("webm"), Token(QStringLiteral("webm"))},
                {QStringLiteral("avi"), Token(QStringLiteral("avi"))},
                {QStringLiteral("mov"), Token(QStringLiteral("mov"))},
                {QStringLiteral("mkv"), Token(QStringLiteral("mkv"))},
                {QStringLiteral("flv"), Token(QStringLiteral("flv"))},
                {QStringLiteral("3gp"), Token(QStringLiteral("3gp"))}}},
        {QStringLiteral("preferred_audio_format"),
            {{QStringLiteral("Any"), Token()}, {QStringLiteral("mp3"), Token(QStringLiteral("mp3"))},
                {QStringLiteral("ogg / oga [Vorbis]"), Token(QStringLiteral("vorbis"))},
                {QStringLiteral("m4a"), Token(QStringLiteral("m4a"))},
                {QStringLiteral("aac"), Token(QStringLiteral("aac"))},
                {QStringLiteral("opus"), Token(QStringLiteral("opus"))},
                {QStringLiteral("flac"), Token(QStringLiteral("flac"))},
                {QStringLiteral("wav"), Token(QStringLiteral("wav"))},
                {QStringLiteral("original (no conversion)"), Token(QStringLiteral("original"))}}},
    };
    return tables;
}

const LabelTable &labelTable(const QString &key)
{
    // An unknown key gets this table without rows, whose lookups all report found false. It is
    // static because a reference to it is returned.
    static const LabelTable empty;
    for (const LabelTable &table : settings_map()) {
        if (table.key == key)
            return table;
    }
    return empty;
}
