// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_rules.h"

#include "constants.h"
#include "core/download/download_output_line.h"
#include "core/process/network_proxy.h"
#include "utils.h"

#include <QRegularExpression>

namespace {

// How yt-dlp is told to end in a container: merge and remux options, limited to the sources whose
// streams the container takes without re-encoding (a remux that ffmpeg refuses would fail the
// whole download). Matroska takes everything; MPEG-4 takes what YouTube serves in webm (VP9,
// Opus) as well. For the other containers only the choice of streams helps (yt-dlp merges into
// the container that both streams share).
QStringList remuxOptions(const QString &container)
{
    if (container == QLatin1String("mkv"))
        return {QStringLiteral("--merge-output-format"), container, QStringLiteral("--remux-video"), container};
    if (container == QLatin1String("mp4"))
        return {QStringLiteral("--remux-video"), QStringLiteral("mkv>mp4/webm>mp4/mov>mp4")};
    if (container == QLatin1String("mov"))
        return {QStringLiteral("--remux-video"), QStringLiteral("mp4>mov")};
    return {};
}

// The audio streams a container takes as they are: AAC (m4a) for the MPEG-4 family and flv,
// Opus/Vorbis (webm) for webm. Matroska and avi take anything.
std::optional<QString> compatibleAudio(const std::optional<QString> &container)
{
    if (!container)
        return std::nullopt;
    if (*container == QLatin1String("webm"))
        return QStringLiteral("webm");
    for (const char *family : {"mp4", "mov", "3gp", "flv"}) {
        if (*container == QLatin1String(family))
            return QStringLiteral("m4a");
    }
    return std::nullopt;
}

// A video expression paired with the best audio; with a container chosen, audio that the
// container takes as it is comes first.
QString videoWithAudio(const QString &video, const std::optional<QString> &container)
{
    const std::optional<QString> audio = compatibleAudio(DownloadRules::chosenContainer(container));
    const QString any = video + QStringLiteral("+bestaudio");
    return audio ? video + QStringLiteral("+bestaudio[ext=%1]/").arg(*audio) + any : any;
}

} // namespace

QString DownloadRules::withBestAudio(const QString &video, const std::optional<QString> &container)
{
    return videoWithAudio(video, container);
}

const QString DownloadRules::OUTPUT_NAME_VARIABLE = QStringLiteral("VELMORA_FILE_NAME");
const QString DownloadRules::KEEP_ORIGINAL_AUDIO = QStringLiteral("best");

std::optional<QString> DownloadRules::chosenContainer(const std::optional<QString> &token)
{
    if (!token || token->isEmpty() || *token == QLatin1String("Any"))
        return std::nullopt;
    return token;
}

QString DownloadRules::audioFormatExpression(const SettingsRecord &settings)
{
    const std::optional<QString> format = audioConversion(settings);
    // The original is the best stream whatever its bit rate: a lower one is no original.
    if (format == KEEP_ORIGINAL_AUDIO)
        return QStringLiteral("bestaudio/best");
    const LabelTable::Lookup quality
        = labelTable(QStringLiteral("preferred_audio_quality"))
              .lookup(settings.text(QStringLiteral("preferred_audio_quality"), QStringLiteral("Best available")));
    const QString qualityToken
        = quality.found ? quality.token.value_or(QStringLiteral("bestaudio")) : QStringLiteral("bestaudio");
    const QString filter = format ? QStringLiteral("[ext=%1]").arg(*format) : QString();
    return qualityToken + filter + QStringLiteral("/bestaudio/best");
}

std::optional<QString> DownloadRules::audioConversion(const SettingsRecord &settings)
{
    const LabelTable::Lookup format
        = labelTable(QStringLiteral("preferred_audio_format"))
              .lookup(settings.text(QStringLiteral("preferred_audio_format"), QStringLiteral("Any")));
    if (!format.found || !format.token || *format.token == QLatin1String("Any"))
        return std::nullopt;
    if (*format.token == QLatin1String("original"))
        return KEEP_ORIGINAL_AUDIO;
    return format.token;
}

QString DownloadRules::videoQualityToken(const SettingsRecord &settings)
{
    const LabelTable::Lookup quality
        = labelTable(QStringLiteral("preferred_video_quality"))
              .lookup(settings.text(QStringLiteral("preferred_video_quality"), QStringLiteral("Best available")));
    return quality.found ? quality.token.value_or(QStringLiteral("bestvideo")) : QStringLiteral("bestvideo");
}

std::optional<QString> DownloadRules::videoContainerToken(const SettingsRecord &settings)
{
    const LabelTable::Lookup container
        = labelTable(QStringLiteral("preferred_video_format"))
              .lookup(settings.text(QStringLiteral("preferred_video_format"), QStringLiteral("Any")));
    return container.found ? container.token : std::optional<QString>(QStringLiteral("Any"));
}

// The chosen expression first; when it names nothing yt-dlp has (or would give a picture without
// sound), the best video with the best audio, then the best single file. With a container chosen,
// each video stream is first paired with audio that the container takes as it is (AAC for mp4:
// Opus would make yt-dlp fall back to mkv), then with any audio (remuxed afterwards).
QString DownloadRules::videoFormatExpression(
    const std::optional<QString> &formatId, const QString &qualityToken, const std::optional<QString> &container)
{
    const auto withAudio = [&container](const QString &video) { return videoWithAudio(video, container); };
    const QString fallback = withAudio(QStringLiteral("bestvideo")) + QStringLiteral("/best");
    if (formatId)
        return withAudio(*formatId) + QLatin1Char('/') + fallback;
    if (qualityToken == QLatin1String("bestvideo"))
        return fallback;
    return qualityToken + QLatin1Char('/') + fallback;
}

QString DownloadRules::handedOverFormatExpression(const std::optional<QString> &container)
{
    // In the narrowed metadata the chosen format is the only one with video.
    return videoWithAudio(QStringLiteral("bestvideo*"), container) + QStringLiteral("/best");
}

QStringList DownloadRules::containerOptions(const std::optional<QString> &container)
{
    const std::optional<QString> chosen = chosenContainer(container);
    return chosen ? remuxOptions(*chosen) : QStringList();
}

QStringList DownloadRules::audioQualityOptions(const SettingsRecord &settings)
{
    const std::optional<QString> conversion = audioConversion(settings);
    if (!conversion || *conversion == KEEP_ORIGINAL_AUDIO)
        return {};
    static const QRegularExpression bitRate(QStringLiteral("\\A([0-9]+)k\\z"));
    const LabelTable::Lookup quality
        = labelTable(QStringLiteral("preferred_audio_quality"))
              .lookup(settings.text(QStringLiteral("preferred_audio_quality"), QStringLiteral("Best available")));
    const QRegularExpressionMatch match = bitRate.match(quality.token.value_or(QString()));
    if (!quality.found || !match.hasMatch())
        return {};
    return {QStringLiteral("--audio-quality"), match.captured(1) + QLatin1Char('K')};
}

std::optional<QString> DownloadRules::proxyAddress(const SettingsRecord &settings)
{
    return NetworkProxy::ytDlpAddress(settings);
}

QString DownloadRules::outputPattern()
{
    return QStringLiteral("${%1}.%(ext)s").arg(OUTPUT_NAME_VARIABLE);
}

QString DownloadRules::outputNameValue(const QString &fileName)
{
    // Environment values end at the first NUL; names hold none, but make sure of it.
    QString value = fileName;
    value.remove(QChar(u'\0'));
    return value.replace(QLatin1Char('%'), QStringLiteral("%%"));
}

QStringList DownloadRules::downloadOptions(const QStringList &cookieOptions, const std::optional<QString> &proxy)
{
    QStringList options {QStringLiteral("--no-warnings"), QStringLiteral("--no-playlist"),
        QStringLiteral("--socket-timeout"), QString::number(YTDLP_SOCKET_TIMEOUT_SECONDS), QStringLiteral("--newline"),
        QStringLiteral("--progress"), QStringLiteral("--no-colors")};
    options << DownloadOutputLine::printOptions();
    options << cookieOptions;
    if (proxy)
        options << QStringLiteral("--proxy") << *proxy;
    return options;
}
