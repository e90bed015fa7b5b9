// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// A video download starts its yt-dlp before the format probe has ended, with a format expression
// fixed in advance (DownloadRules::handedOverFormatExpression: the best format with video,
// paired with the best audio, else the best format), and then reads the probe's metadata from its
// standard input. The metadata it is given makes the fixed expression pick exactly what the full
// expression (DownloadRules::videoFormatExpression) picks from the whole metadata:
// - with audio-only formats, only the video formats the full expression chooses from are kept
//   (the probe's choice; with none, the streams of video alone), and the formats without video,
//   so the fixed expression chooses among the same video and the same audio;
// - without any, every pairing with audio fails and both expressions end in "best" of the whole
//   list, which is left as it is.
// Where neither holds (the probe chose nothing and a format bears the quality token as its id,
// or there is no video to keep), it is not handed over: the waiting run is stopped and the
// download runs with the full expression. The address of the video page is taken out: yt-dlp
// would extract it again with the fixed expression after a failure; the job's own fallback uses
// the full one instead. It stays as the link that embedded tags carry (meta_comment, meta_purl).
class DownloadMetadata
{
public:
    // The metadata for the waiting run, in ASCII (yt-dlp reads its standard input in the
    // locale's encoding); none when it cannot be handed over, or when it is not one JSON object
    // with a "formats" list.
    static std::optional<QByteArray> handedOver(
        const QByteArray &metadata, const std::optional<QString> &formatId, const QString &qualityToken);

    // The extension of the file that the handed-over run makes when no container is chosen, as far
    // as the probe tells it: the stream of video alone that the probe chose, merged with the audio
    // that the probe's own selection took (the same "bestaudio" among the same audio streams), in
    // yt-dlp's container for the pair; or webm when every format is one. None when it cannot be
    // told. A cover picture that the file cannot hold would fail the whole run.
    static std::optional<QString> resultExt(const QByteArray &metadata, const std::optional<QString> &formatId);
};
