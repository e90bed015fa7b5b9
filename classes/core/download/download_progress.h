// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <optional>

// One progress line of yt-dlp, as our progress template prints it:
// "<status> <format id> <downloaded> <total> <estimate> <speed> <eta> <percent text>" ("NA" = unknown).
struct ProgressSample
{
    QString status;
    QString formatId;
    std::optional<double> downloaded;
    std::optional<double> total;
    std::optional<double> estimate;
    std::optional<double> speed; // bytes per second
    std::optional<double> eta; // seconds
    QString percentText; // yt-dlp's own, right-aligned ("  45.3%")

    static std::optional<ProgressSample> parse(const QString &fields);
};

// The progress of one video as one figure that only rises, over all of its streams: a video
// downloaded as separate video and audio streams weighs each by its size (by its bit rate when
// the size is unknown), and names the stage the download is in.
class DownloadProgress
{
    Q_DECLARE_TR_FUNCTIONS(DownloadProgress)

public:
    struct View
    {
        double percent = 0; // 0..100, one decimal
        QString stage; // "video", "audio", "merging", "converting"
        std::optional<double> downloaded; // bytes of the stream under way
        std::optional<double> total;
        std::optional<double> speed;
        std::optional<double> eta;
    };

    // audioOnly: a single stream is called "audio" rather than "video".
    explicit DownloadProgress(bool audioOnly = false);

    // The streams yt-dlp is about to download, as printed before the download:
    // "<ids>\t<sizes>\t<approximate sizes>\t<bit rates>\t<video codecs>", each a JSON list or NA.
    void setStreams(const QString &fields);
    View update(const ProgressSample &sample);
    // All streams are in: ffmpeg merges them ("merging") or converts the audio ("converting").
    View enterStage(const QString &stage);
    bool isSplit() const { return m_streams.size() > 1; }
    // Whether every stream has finished.
    bool allFinished() const;
    const View &view() const { return m_view; }

    // The tool tip of a running row: "video: 1.2 MiB of 5.0 MiB, 300.0 KiB/s, about 10 s left".
    static QString details(const View &view);
    static QString bytesText(double bytes);
    static QString timeLeftText(double seconds);
    static QString stageLabel(const QString &stage);

private:
    struct Stream
    {
        QString id;
        double weight = 1;
        double fraction = 0;
        bool video = true;
        bool finished = false;
    };
    Stream &streamFor(const QString &formatId);

    bool m_audioOnly;
    QList<Stream> m_streams;
    View m_view;
};
