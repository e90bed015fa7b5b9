// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/file_contents.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Reads a comma-separated list: blanks around the items and empty items go, and so do repeats.
QStringList listOf(const QString &text)
{
    QStringList items;
    for (const QString &piece : text.split(QLatin1Char(','))) {
        // Trimmed before the comparison, so "en, de,en" gives en and de. Case counts: "EN" and
        // "en" both stay.
        const QString item = piece.trimmed();
        if (!item.isEmpty() && !items.contains(item))
            items.append(item);
    }
    return items;
}

// Language tags as yt-dlp takes them: letters, digits, '-' and '_' (no regular expression
// characters, so that what is typed stays a list of languages).
bool isLanguage(const QString &tag)
{
    // The pattern must cover the whole tag, so "en.*" fails at the dot. Built once, on the first
    // call.
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Za-z0-9_-]{1,35}\\z"));
    return pattern.match(tag).hasMatch();
}

} // namespace

const QList<FileContents::Category> &FileContents::categories()
{
    // QT_TRANSLATE_NOOP only marks a label for the catalogues: the table holds the English text,
    // and whoever shows it has to translate it.
    static const QList<Category> table = {
        {QStringLiteral("sponsor"), QStringLiteral(QT_TRANSLATE_NOOP("FileContents", "Sponsor"))},
        {QStringLiteral("selfpromo"), QStringLiteral(QT_TRANSLATE_NOOP("FileContents", "Self-promotion"))},
        {QStringLiteral("interaction"), QStringLiteral(QT_TRANSLATE_NOOP("FileContents", "Interaction reminder"))},
        {QStringLiteral("intro"), QStringLiteral(QT_TRANSLATE_NOOP("FileContents", "Intro"))},
        {QStringLiteral("outro"), QStringLiteral(QT_TRANSLATE_NOOP("FileContents", "Outro"))},
        {QStringLiteral("preview"), QStringLiteral(QT_TRANSLATE_NOOP("FileContents", "Preview"))},
        {QStringLiteral("filler"), QStringLiteral(QT_TRANSLATE_NOOP("FileContents", "Filler"))},
        {QStringLiteral("music_offtopic"), QStringLiteral(QT_TRANSLATE_NOOP("FileContents", "Music off-topic"))},
    };
    return table;
}

// The label is also the stored value: fromSettings() compares the record's text with it. Rewording
// a label therefore makes settings files that hold the old one read as Off.
QString FileContents::labelOf(SponsorMode mode)
{
    switch (mode) {
    case SponsorMode::Mark:
        return QStringLiteral(QT_TRANSLATE_NOOP("FileContents", "Mark as chapters"));
    case SponsorMode::Remove:
        return QStringLiteral(QT_TRANSLATE_NOOP("FileContents", "Remove"));
    // Off leaves the switch for the final return, which also serves a value outside the
    // enumeration.
    case SponsorMode::Off:
        break;
    }
    return QStringLiteral(QT_TRANSLATE_NOOP("FileContents", "Off"));
}

QStringList FileContents::sponsorModeLabels()
{
    return {labelOf(SponsorMode::Off), labelOf(SponsorMode::Mark), labelOf(SponsorMode::Remove)};
}

QStringList FileContents::defaultSponsorCategories()
{
    // What the segment server's own clients skip by default: all but the filler.
    QStringList names;
    // Taken from the table, so a category added there becomes a default too; today seven of the
    // eight names remain.
    for (const Category &category : categories()) {
        if (category.name != QLatin1String("filler"))
            names.append(category.name);
    }
    return names;
}

FileContents FileContents::fromSettings(const SettingsRecord &record)
{
    FileContents contents;
    const QString subtitles = record.text(KEY_SUBTITLES, QString());
    // Only the whole text counts as "none", in any case and with blanks around it; the list then
    // stays empty.
    if (subtitles.trimmed().compare(QLatin1String("none"), Qt::CaseInsensitive) != 0) {
        for (const QString &language : listOf(subtitles)) {
            // An item that is no language tag is dropped alone; the others still count.
            if (isLanguage(language))
                contents.subtitleLanguages.append(language);
        }
    }
    contents.automaticSubtitles = record.flag(KEY_AUTOMATIC_SUBTITLES, false);
    // Compared with the other placement, so that an unknown text embeds, just as an absent key
    // does.
    contents.embedSubtitles = record.text(KEY_SUBTITLE_PLACEMENT, EMBED_SUBTITLES) != SAVE_SUBTITLES_BESIDE;
    contents.embedThumbnail = record.flag(KEY_EMBED_THUMBNAIL, true);
    contents.embedMetadata = record.flag(KEY_EMBED_METADATA, true);
    contents.embedChapters = record.flag(KEY_EMBED_CHAPTERS, true);

    const QString mode = record.text(KEY_SPONSOR_SEGMENTS, labelOf(SponsorMode::Off));
    // Off needs no turn here: it is the member's initial value, and stays when the text matches
    // neither label.
    for (const SponsorMode candidate : {SponsorMode::Mark, SponsorMode::Remove}) {
        if (mode == labelOf(candidate))
            contents.sponsorMode = candidate;
    }
    // The form without a fallback tells an absent key from an empty text: absent gives the
    // defaults, while "" is a choice of no categories.
    const std::optional<QString> chosen = record.text(KEY_SPONSOR_CATEGORIES);
    const QStringList names = chosen ? listOf(*chosen) : defaultSponsorCategories();
    // Walking the table rather than the names gives its order and drops unknown names: "outro,
    // bogus, sponsor" becomes sponsor, outro.
    for (const Category &category : categories()) {
        if (names.contains(category.name))
            contents.sponsorCategories.append(category.name);
    }
    // Only a web address: anything else would be read by yt-dlp as a host name.
    const QString server = record.text(KEY_SPONSOR_SERVER, QString()).trimmed();
    // The prefix is compared with case, and an empty text has neither, so it takes the default
    // server.
    const bool web = server.startsWith(QLatin1String("https://")) || server.startsWith(QLatin1String("http://"));
    contents.sponsorServer = web ? server : DEFAULT_SPONSOR_SERVER;
    return contents;
}
