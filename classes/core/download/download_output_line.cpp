// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_output_line.h"

#include "core/text/json_fields.h"

namespace {

// Asks yt-dlp for lines that begin with fixed marks and sorts its output by them: printOptions()
// spells the marks out again inside its templates, so a mark changed here must be changed there
// too, or parse() takes its lines for Other.
const QByteArray PROGRESS_MARK = QByteArrayLiteral("VELMORA_PROG ");
const QByteArray FILE_MARK = QByteArrayLiteral("VELMORA_FILE ");
const QByteArray POSTPROC_MARK = QByteArrayLiteral("VELMORA_POSTPROC ");
const QByteArray STREAMS_MARK = QByteArrayLiteral("VELMORA_STREAMS ");
const QByteArray PARTS_MARK = QByteArrayLiteral("VELMORA_PARTS ");

// A path that yt-dlp printed JSON-quoted.
QString jsonText(const QByteArray &quoted)
{
    // The brackets turn the quoted path into a one-item list: "a.mp4" is parsed as ["a.mp4"].
    // Nothing after the mark gives [], whose front() must not be read; that and text that is not
    // JSON yield an empty path.
    const std::optional<JsonFields::Json> list = JsonFields::parsed("[" + quoted + "]");
    return list && !list->empty() ? JsonFields::text(list->front()) : QString();
}

} // namespace

QStringList DownloadOutputLine::printOptions()
{
    // ProgressSample::parse splits these fields at spaces and reads them by position, so their
    // order is fixed; the percent text comes last because its padding holds spaces itself.
    return {QStringLiteral("--progress-template"),
        QStringLiteral("download:VELMORA_PROG %(progress.status)s %(info.format_id)s %(progress.downloaded_bytes)s "
                       "%(progress.total_bytes)s %(progress.total_bytes_estimate)s %(progress.speed)s "
                       "%(progress.eta)s %(progress._percent_str)s"),
        // The streams of a split download with their sizes, so that one figure covers them all.
        QStringLiteral("--print"),
        QStringLiteral("before_dl:VELMORA_STREAMS %(requested_formats.:.format_id)j\t%(requested_formats.:.filesize)j\t"
                       "%(requested_formats.:.filesize_approx)j\t%(requested_formats.:.tbr)j\t"
                       "%(requested_formats.:.vcodec)j"),
        QStringLiteral("--print"), QStringLiteral("post_process:VELMORA_POSTPROC %(filepath)j"),
        QStringLiteral("--print"), QStringLiteral("after_move:VELMORA_FILE %(filepath)j")};
}

DownloadOutputLine DownloadOutputLine::parse(const QByteArray &line)
{
    if (line.startsWith(PROGRESS_MARK))
        return {Kind::Progress, QString::fromUtf8(line.mid(PROGRESS_MARK.size()))};
    if (line.startsWith(STREAMS_MARK))
        return {Kind::Streams, QString::fromUtf8(line.mid(STREAMS_MARK.size()))};
    if (line.startsWith(PARTS_MARK))
        return {Kind::Parts, QString::fromUtf8(line.mid(PARTS_MARK.size()))};
    if (line.startsWith(FILE_MARK))
        return {Kind::File, jsonText(line.mid(FILE_MARK.size()))};
    if (line.startsWith(POSTPROC_MARK))
        return {Kind::PostProcess, jsonText(line.mid(POSTPROC_MARK.size()))};
    // An unmarked line becomes Kind::Other with empty text; its content is not kept.
    return {};
}
