// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/download/download_request.h"
#include "core/download/file_contents_rules.h"
#include "core/settings/file_contents.h"
#include "utils.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// What a plan is made from besides the request: the cookie options of the login in use, the proxy
// (none: yt-dlp's own choice; "": a direct connection), the download directory yt-dlp runs in and
// the working folder it finishes the file in, as it is to be given to yt-dlp.
struct DownloadPlanInputs
{
    DownloadRequest request; // its file name already decided
    QStringList cookieOptions;
    std::optional<QString> proxy;
    QString directory;
    QString workingPath;
};

// Everything one yt-dlp run of a download asks for, decided before it runs. A run that has to be
// made again is made from an amended copy (withoutStep, fromAddress).
struct DownloadPlan
{
    // The steps that yt-dlp lets fail the whole run: the job leaves them out and runs once more.
    enum class Step { Thumbnail, Sponsor };
    struct OptionalStep
    {
        QStringList options;
        bool dropped = false; // left out: the row is told
    };

    // How the run learns about the video.
    enum class Source {
        Address, // yt-dlp extracts it from the address
        Probe, // on its standard input, once the format probe has ended (a plan made before the probe)
        StandardInput, // the probe's narrowed metadata on its standard input (metadata)
        InfoFile, // the probe's whole metadata in a file (metadata)
    };

    // The plan for a job's inputs. A video without a chosen format needs the probe's result:
    // without it the plan is that of a yt-dlp started ahead to wait for it (Source::Probe); a
    // probe that found nothing is a VideoFormatDetails without id and metadata.
    static DownloadPlan make(
        const DownloadPlanInputs &inputs, const std::optional<VideoFormatDetails> &probe = std::nullopt);

    DownloadPlan withoutStep(Step step) const;
    DownloadPlan fromAddress() const;

    // The options of the run, in order: the shared ones, the optional steps, the format.
    QStringList arguments() const;
    QStringList stepOptions() const;
    QStringList formatOptions() const;
    // Everything that decides which bytes end up in which file of the working folder: the partial
    // files of the very same download are resumed, anything else starts over.
    QString workingFolderKey() const;
    // The step still in the plan whose failure the run's errors tell of.
    std::optional<Step> failedStep(const QString &errors) const;
    FileContentsRules contentsRules() const;
    bool awaitsProbe() const { return source == Source::Probe; }

    QString url;
    QString fileName;
    QString directory;
    bool audioOnly = false;
    // The --format expression of a run from the address or from the metadata file.
    QString format;
    // Every option of the run but the optional steps and the format.
    QStringList options;
    // The options among them besides the format that decide the output (container, audio conversion).
    QStringList shaping;
    OptionalStep thumbnail;
    OptionalStep sponsor;
    std::optional<QString> conversion; // the audio codec asked for
    std::optional<QString> container; // the chosen container of a video
    FileContents contents;
    Source source = Source::Address;
    QByteArray metadata;
    // The extension of a file that the probe tells cannot hold the cover picture, left out therefore.
    std::optional<QString> pictureLeftOutFor;
};
