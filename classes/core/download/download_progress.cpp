// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_progress.h"

#include "core/text/json_fields.h"

#include <QLocale>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using JsonFields::Json;

// Turns the progress fields printed by yt-dlp into one percentage that never falls, with a stage
// name and tool tip texts. parse() splits a line into a sample; update() finds the sample's
// stream, raises its fraction and sums all fractions by weight into m_view. setStreams() belongs
// before the first update(), since it replaces m_streams along with the fractions and finished
// marks. Without it, update() creates a lone stream from the first sample. enterStage() changes
// the stage but keeps the percentage.
std::optional<double> number(const QString &field)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(field, &ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// A JSON list printed by yt-dlp ("NA" or anything else: empty).
Json list(const QString &field)
{
    std::optional<Json> document = JsonFields::parsed(field.toUtf8());
    return document && document->is_array() ? *std::move(document) : Json::array();
}

// The numbers of a list, when it has one positive number for each of count streams.
std::optional<QList<double>> weights(const Json &values, qsizetype count)
{
    if (qsizetype(values.size()) != count)
        return std::nullopt;
    QList<double> result;
    for (const Json &value : values) {
        const std::optional<double> weight = JsonFields::number(value);
        if (!weight || *weight <= 0)
            return std::nullopt;
        result.append(*weight);
    }
    return result;
}

// A stream's format id as printed: yt-dlp writes text, but a number reads as it always has (a
// whole number that fits 64 bits exactly, any other in Qt's shortest form).
QString idText(const Json &value)
{
    const bool fits64
        = !value.is_number_unsigned() || value.get<quint64>() <= quint64(std::numeric_limits<qint64>::max());
    if (value.is_number_integer() && fits64)
        return QString::number(value.get<qint64>());
    if (value.is_number())
        return QVariant(value.get<double>()).toString();
    if (value.is_boolean())
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    return JsonFields::text(value);
}

} // namespace

std::optional<ProgressSample> ProgressSample::parse(const QString &fields)
{
    const QStringList parts = fields.split(QLatin1Char(' '));
    if (parts.size() < 7)
        return std::nullopt;
    ProgressSample sample;
    sample.status = parts.at(0);
    sample.formatId = parts.at(1);
    sample.downloaded = number(parts.at(2));
    sample.total = number(parts.at(3));
    sample.estimate = number(parts.at(4));
    sample.speed = number(parts.at(5));
    sample.eta = number(parts.at(6));
    // The text is padded with spaces, which the split turned into empty parts; joining restores
    // them. With exactly seven fields it is empty.
    sample.percentText = parts.mid(7).join(QLatin1Char(' '));
    return sample;
}

DownloadProgress::DownloadProgress(bool audioOnly)
    : m_audioOnly(audioOnly)
{ }

void DownloadProgress::setStreams(const QString &fields)
{
    const QStringList parts = fields.split(QLatin1Char('\t'));
    const Json ids = list(parts.value(0));
    if (ids.size() < 2)
        return; // one stream: it weighs all
    std::optional<QList<double>> sizes;
    for (int field = 1; field <= 3 && !sizes; ++field)
        sizes = weights(list(parts.value(field)), qsizetype(ids.size()));
    const Json codecs = list(parts.value(4));
    double sum = 0;
    for (qsizetype i = 0; i < qsizetype(ids.size()); ++i)
        sum += sizes ? sizes->at(i) : 1.0;
    m_streams.clear();
    for (qsizetype i = 0; i < qsizetype(ids.size()); ++i) {
        Stream stream;
        stream.id = idText(ids.at(i));
        stream.weight = (sizes ? sizes->at(i) : 1.0) / sum;
        stream.video = codecs.size() == ids.size() ? JsonFields::text(codecs.at(i)) != QLatin1String("none") : i == 0;
        m_streams.append(stream);
    }
}

// The reference points into m_streams, so it holds only until that list is next changed.
DownloadProgress::Stream &DownloadProgress::streamFor(const QString &formatId)
{
    for (Stream &stream : m_streams) {
        if (stream.id == formatId)
            return stream;
    }
    // Not announced (a single format): it weighs all.
    if (m_streams.isEmpty() || m_streams.size() == 1) {
        if (m_streams.isEmpty())
            m_streams.append({formatId, 1.0, 0.0, !m_audioOnly, false});
        return m_streams.first();
    }
    // Announced streams under other names: the first unfinished one.
    for (Stream &stream : m_streams) {
        if (!stream.finished)
            return stream;
    }
    // All have finished: a late sample lands here and cannot lower the fraction.
    return m_streams.last();
}

DownloadProgress::View DownloadProgress::update(const ProgressSample &sample)
{
    Stream &stream = streamFor(sample.formatId);
    const std::optional<double> size = sample.total ? sample.total : sample.estimate;
    // Stays as it was when the sample has neither usable sizes nor a readable percent text.
    double fraction = stream.fraction;
    if (sample.status == QLatin1String("finished")) {
        fraction = 1;
        stream.finished = true;
    } else if (sample.downloaded && size && *size > 0) {
        fraction = *sample.downloaded / *size;
    } else if (const std::optional<double> percent
        = number(QString(sample.percentText).remove(QLatin1Char('%')).trimmed())) {
        fraction = *percent / 100;
    }
    // Fragmented downloads re-estimate their size and may report less than before.
    stream.fraction = std::max(stream.fraction, std::clamp(fraction, 0.0, 1.0));

    double combined = 0;
    for (const Stream &each : std::as_const(m_streams))
        combined += each.weight * each.fraction;
    if (allFinished())
        combined = 1; // the weights' sum may fall a rounding error short of it
    // Rounds down to one decimal, so 0.9997 shows 99.9 rather than 100. The small addend keeps a
    // product just short of a whole number from losing a tenth.
    const double percent = std::floor(combined * 1000 + 1e-9) / 10;
    // Holds the shown figure even when setStreams() has reset the fractions.
    m_view.percent = std::max(m_view.percent, std::min(percent, 100.0));
    m_view.stage = stream.video ? QStringLiteral("video") : QStringLiteral("audio");
    m_view.downloaded = sample.downloaded;
    m_view.total = size;
    m_view.speed = sample.speed;
    m_view.eta = sample.eta;
    return m_view;
}

DownloadProgress::View DownloadProgress::enterStage(const QString &stage)
{
    m_view.stage = stage;
    // The last sample's speed and time left do not apply to the new stage; its byte counts stay.
    m_view.speed.reset();
    m_view.eta.reset();
    return m_view;
}

bool DownloadProgress::allFinished() const
{
    // all_of is true for an empty list, hence the first test.
    return !m_streams.isEmpty()
        && std::all_of(m_streams.cbegin(), m_streams.cend(), [](const Stream &stream) { return stream.finished; });
}

QString DownloadProgress::bytesText(double bytes)
{
    static const char *const units[] = {"B", "KiB", "MiB", "GiB", "TiB"};
    int unit = 0;
    // Stops at TiB, the last unit, however large the value; 1536 gives "1.5 KiB".
    while (bytes >= 1024 && unit < 4) {
        bytes /= 1024;
        ++unit;
    }
    return unit == 0 ? QStringLiteral("%1 B").arg(qRound64(bytes))
                     : QStringLiteral("%1 %2").arg(bytes, 0, 'f', 1).arg(QLatin1String(units[unit]));
}

QString DownloadProgress::timeLeftText(double seconds)
{
    if (seconds < 60)
        //: Time left of a download; %1: whole seconds
        return tr("about %1 s left").arg(std::max<qint64>(1, qRound64(seconds)));
    if (seconds < 3600)
        //: Time left of a download; %1: whole minutes
        return tr("about %1 min left").arg(qRound64(seconds / 60));
    //: Time left of a download; %1: hours with one decimal, such as "1.5"
    return tr("about %1 h left").arg(QString::number(seconds / 3600, 'f', 1));
}

QString DownloadProgress::details(const View &view)
{
    QStringList parts;
    if (view.downloaded && view.total)
        //: Bytes of a download so far, such as "1.2 MiB of 5.0 MiB"
        parts << tr("%1 of %2").arg(bytesText(*view.downloaded), bytesText(*view.total));
    else if (view.downloaded)
        parts << bytesText(*view.downloaded);
    if (view.speed)
        parts << bytesText(*view.speed) + QStringLiteral("/s");
    if (view.eta)
        parts << timeLeftText(*view.eta);
    const QString stage = stageLabel(view.stage);
    if (parts.isEmpty())
        return stage;
    //: The tool tip of a running download; %1: its stage ("video", "merging"…), %2: size, speed and time left
    return tr("%1: %2").arg(stage, parts.join(QStringLiteral(", ")));
}

// The stage as the user reads it; the stage itself stays the key the job compares.
QString DownloadProgress::stageLabel(const QString &stage)
{
    if (stage == QLatin1String("video"))
        //: Stage of a download: the video stream is being downloaded
        return tr("video");
    if (stage == QLatin1String("audio"))
        //: Stage of a download: the audio stream is being downloaded
        return tr("audio");
    if (stage == QLatin1String("merging"))
        //: Stage of a download: ffmpeg puts the video and audio streams into one file
        return tr("merging");
    if (stage == QLatin1String("converting"))
        //: Stage of a download: ffmpeg converts the audio
        return tr("converting");
    return stage;
}
