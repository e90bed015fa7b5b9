// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/file_contents_rules.h"

#include "core/text/json_fields.h"

namespace {

// Turns the wishes for subtitles, chapters, metadata, cover picture and sponsor segments into
// yt-dlp options, and later into notes on what the saved file had to do without. baseOptions(),
// thumbnailOptions() and sponsorOptions() are separate lists, so a caller can leave out the
// picture or the segments alone; the two failure tests recognise the messages that call for it.
// baseOptions() also has yt-dlp print a VELMORA_PARTS line, whose fields parseParts() reads.
// notes() weighs these parts against the wishes and against what the file's extension can hold.
bool isOneOf(const QString &ext, std::initializer_list<const char *> list)
{
    for (const char *item : list) {
        if (ext.compare(QLatin1String(item), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The languages of yt-dlp's requested_subtitles (a JSON object, or "null"), in alphabetical order.
QStringList subtitleKeys(const QString &subtitles)
{
    QStringList keys;
    // A "null", like anything else that yields no object, leaves the list empty, which
    // subtitleNotes() reads as a video without the subtitles asked for.
    if (const std::optional<JsonFields::Json> requested = JsonFields::parsed(subtitles.toUtf8())) {
        if (requested->is_object()) {
            for (const auto &[key, value] : requested->items())
                keys.append(QString::fromStdString(key));
        }
    }
    keys.sort();
    keys.removeDuplicates();
    return keys;
}

} // namespace

FileContentsRules::FileContentsRules(const FileContents &contents, bool audioOnly, const std::optional<QString> &ext)
    : m_contents(contents)
    , m_audioOnly(audioOnly)
    , m_ext(ext)
{ }

bool FileContentsRules::wantsSubtitles() const
{
    // An audio file never gets subtitles inside it; beside it they are welcome.
    return !m_contents.subtitleLanguages.isEmpty() && !(m_audioOnly && m_contents.embedSubtitles);
}

QStringList FileContentsRules::baseOptions() const
{
    QStringList options;
    if (wantsSubtitles()) {
        options << QStringLiteral("--write-subs");
        if (m_contents.automaticSubtitles)
            options << QStringLiteral("--write-auto-subs");
        // A copy, so that the exclusion added below reaches yt-dlp but not the note that lists the
        // languages asked for.
        QStringList languages = m_contents.subtitleLanguages;
        // The service lists a live stream's chat as a subtitle: no text a player shows.
        if (languages.contains(QLatin1String("all")) && !languages.contains(QLatin1String("-live_chat")))
            languages << QStringLiteral("-live_chat");
        // "all" becomes "all,-live_chat". yt-dlp applies the list from left to right, so the
        // exclusion has to come after "all".
        options << QStringLiteral("--sub-langs") << languages.join(QLatin1Char(','));
        // Embedded ones keep their format (WebVTT is the only one webm takes); beside the file
        // SRT is what players read.
        if (m_contents.embedSubtitles)
            options << QStringLiteral("--embed-subs");
        else
            options << QStringLiteral("--convert-subs") << QStringLiteral("srt");
        // The order of the fields is what parseParts() counts on: subtitles, first chapter, first
        // thumbnail, extractor. The "j" writes the subtitles as JSON, where a tab inside a text is
        // escaped, so the first real tab ends that field.
        options << QStringLiteral("--print")
                << QStringLiteral(
                       "before_dl:VELMORA_PARTS "
                       "%(requested_subtitles)j\t%(chapters.0.start_time)s\t%(thumbnails.0.url)s\t%(extractor_key)s");
    } else {
        // The literal null takes the place of the subtitles, so the other fields keep their
        // positions.
        options
            << QStringLiteral("--print")
            << QStringLiteral(
                   "before_dl:VELMORA_PARTS null\t%(chapters.0.start_time)s\t%(thumbnails.0.url)s\t%(extractor_key)s");
    }
    // Marks are chapters: asking for them asks for chapters.
    const bool chapters = m_contents.embedChapters
        || (m_contents.sponsorMode == FileContents::SponsorMode::Mark && !sponsorOptions().isEmpty());
    // In yt-dlp --embed-metadata brings the chapters along, so they must be refused by name when
    // nobody wants them; without metadata they need an option of their own. Mark with at least one
    // category counts as wanting chapters even when embedChapters is off.
    if (m_contents.embedMetadata) {
        options << QStringLiteral("--embed-metadata");
        if (!chapters)
            options << QStringLiteral("--no-embed-chapters");
    } else if (chapters) {
        options << QStringLiteral("--embed-chapters");
    }
    return options;
}

QStringList FileContentsRules::thumbnailOptions() const
{
    // While the extension is not known, the picture is asked for all the same, and a refusal then
    // shows in yt-dlp's message (isThumbnailFailure).
    if (!m_contents.embedThumbnail || (m_ext && !canHoldThumbnail(*m_ext)))
        return {};
    return {QStringLiteral("--embed-thumbnail")};
}

QStringList FileContentsRules::sponsorOptions() const
{
    // An empty result also tells baseOptions() and sponsorNotes() that no segments are wanted, so
    // a mode without categories counts as Off everywhere.
    if (m_contents.sponsorMode == FileContents::SponsorMode::Off || m_contents.sponsorCategories.isEmpty())
        return {};
    const QString option = m_contents.sponsorMode == FileContents::SponsorMode::Mark
        ? QStringLiteral("--sponsorblock-mark")
        : QStringLiteral("--sponsorblock-remove");
    // Mark with the categories "sponsor" and "intro" gives --sponsorblock-mark, "sponsor,intro",
    // --sponsorblock-api and the server, each an argument of its own.
    return {option, m_contents.sponsorCategories.join(QLatin1Char(',')), QStringLiteral("--sponsorblock-api"),
        m_contents.sponsorServer};
}

bool FileContentsRules::isThumbnailFailure(const QString &message)
{
    // A container without room for a picture, or the module yt-dlp needs for Ogg and FLAC files.
    return message.contains(QLatin1String("thumbnail embedding"), Qt::CaseInsensitive)
        || message.contains(QLatin1String("module mutagen was not found"))
        || message.contains(QLatin1String("Unable to embed using"));
}

// Depends on yt-dlp's exact wording, upper and lower case included; with any other text the
// failure is not recognised.
bool FileContentsRules::isSponsorServerFailure(const QString &message)
{
    return message.contains(QLatin1String("Unable to communicate with SponsorBlock API"));
}

// The extension a conversion leads to: "vorbis" gives "ogg", while "mp3" stays as it is. With
// "best" the source's codec decides, so nothing can be said beforehand.
std::optional<QString> FileContentsRules::audioConversionExt(const std::optional<QString> &conversion)
{
    if (!conversion || *conversion == QLatin1String("best"))
        return std::nullopt;
    if (*conversion == QLatin1String("vorbis"))
        return QStringLiteral("ogg");
    return conversion;
}

// Narrower than canHoldChapters(): webm is missing here, so a webm file can get chapters but no
// cover picture.
bool FileContentsRules::canHoldThumbnail(const QString &ext)
{
    return isOneOf(ext, {"mp3", "mkv", "mka", "m4a", "mp4", "m4v", "mov", "ogg", "opus", "flac"});
}

bool FileContentsRules::canHoldChapters(const QString &ext)
{
    return isOneOf(ext, {"mp4", "m4a", "m4v", "mov", "mkv", "mka", "webm", "mp3", "ogg", "opus", "flac"});
}

bool FileContentsRules::canHoldSubtitles(const QString &ext)
{
    return isOneOf(ext, {"mp4", "webm", "mkv"});
}

FileContentsRules::Parts FileContentsRules::parseParts(const QString &fields)
{
    Parts parts;
    const QString subtitles = fields.section(QLatin1Char('\t'), 0, 0);
    // yt-dlp prints "NA" for a field without a value, and section() gives an empty text past the
    // last field, so a line cut short counts as lacking the part. The text is tested, not its
    // number: a first chapter starting at 0 is still a chapter. "null", "0", "NA" and "Youtube"
    // give no languages, chapters, no thumbnail and that extractor.
    const auto present = [&fields](int field) {
        const QString value = fields.section(QLatin1Char('\t'), field, field);
        return !value.isEmpty() && value != QLatin1String("NA");
    };
    parts.subtitleLanguages = subtitleKeys(subtitles);
    parts.hasChapters = present(1);
    parts.hasThumbnail = present(2);
    parts.extractor = fields.section(QLatin1Char('\t'), 3, 3);
    return parts;
}

QStringList FileContentsRules::notes(
    const QString &ext, const std::optional<Parts> &parts, bool thumbnailDropped, bool sponsorDropped) const
{
    //: Stands for the file name extension in "The %1 file cannot hold …" when it is not known
    const QString kind = ext.isEmpty() ? tr("saved") : ext;
    // The order here is the order of the notes in the result. Each group can be empty, so a file
    // that got everything asked for has no notes.
    return subtitleNotes(kind, parts) + pictureAndChapterNotes(kind, parts, thumbnailDropped)
        + sponsorNotes(kind, parts, sponsorDropped);
}

// At most one note comes back, from the first case that fits. Without parts nothing is known of
// the video, so the case of missing subtitles is passed over and only the container is judged.
QStringList FileContentsRules::subtitleNotes(const QString &ext, const std::optional<Parts> &parts) const
{
    if (m_contents.subtitleLanguages.isEmpty())
        return {};
    if (m_audioOnly && m_contents.embedSubtitles)
        return {tr("Subtitles are never embedded in audio files; none were saved.")};
    if (parts && parts->subtitleLanguages.isEmpty())
        //: %1: the language codes asked for, such as "en, de"
        return {tr("The video has no subtitles in %1; it was saved without them.")
                    .arg(m_contents.subtitleLanguages.join(QStringLiteral(", ")))};
    if (m_contents.embedSubtitles && !canHoldSubtitles(ext))
        //: %1: the file name extension, such as "webm"
        return {tr("The %1 file cannot hold subtitles; they were left out.").arg(ext)};
    return {};
}

QStringList FileContentsRules::pictureAndChapterNotes(
    const QString &ext, const std::optional<Parts> &parts, bool thumbnailDropped) const
{
    // The two picture notes exclude each other. The first is for a picture that was dropped, the
    // second for one never asked for because m_ext cannot hold it, which is why that note names
    // m_ext before ext.
    QStringList notes;
    // Left out before the run also when the video turns out to have no picture at all.
    if (m_contents.embedThumbnail && thumbnailDropped && (!parts || parts->hasThumbnail))
        notes << tr("The cover picture could not be embedded in the %1 file; it was left out.").arg(ext);
    else if (m_contents.embedThumbnail && parts && parts->hasThumbnail && thumbnailOptions().isEmpty())
        notes << tr("A %1 file cannot hold a cover picture; it was left out.").arg(m_ext.value_or(ext));
    // Looks at embedChapters alone; chapters wanted only for the marks are reported by
    // sponsorNotes().
    if (m_contents.embedChapters && parts && parts->hasChapters && !canHoldChapters(ext))
        notes << tr("The %1 file cannot hold chapters; they were left out.").arg(ext);
    return notes;
}

QStringList FileContentsRules::sponsorNotes(const QString &ext, const std::optional<Parts> &parts, bool dropped) const
{
    // Comes first because without the server's answer neither the service nor the container
    // matters any more.
    if (dropped)
        return {m_contents.sponsorMode == FileContents::SponsorMode::Remove
                ? tr("The sponsor segment server could not be reached; no segments were removed.")
                : tr("The sponsor segment server could not be reached; no segments were marked.")};
    if (sponsorOptions().isEmpty())
        return {};
    // yt-dlp asks the segment server about the service's videos alone.
    if (parts && parts->extractor != QLatin1String("Youtube"))
        return {tr("Sponsor segments are known for YouTube videos only; none were looked up.")};
    // Only marks need chapters in the file; removing segments works in any container, so Remove
    // gets no note here.
    if (m_contents.sponsorMode == FileContents::SponsorMode::Mark && !canHoldChapters(ext))
        return {tr("The %1 file cannot hold chapters; sponsor segments were not marked.").arg(ext)};
    return {};
}
