// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue/video_entry.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

// How one list job ended: the one value it hands over at its end, whatever happened.
struct ListResult
{
    Q_GADGET

public:
    // What the job lists: one video, a playlist's videos, or a channel's uploads.
    enum class Source { SingleVideo, Playlist, Channel };
    Q_ENUM(Source)

    enum class Outcome {
        Listed, // videos is the list, possibly empty
        Failed, // the listing failed: no videos, and the last of errors says why
        ChannelUnresolved, // the channel address led to no channel id, so nothing was listed
        Stopped, // stopped on request: no videos, nothing to report
    };
    Q_ENUM(Outcome)

    Outcome outcome = Outcome::Listed;
    Source source = Source::SingleVideo;
    VideoList videos;
    // The failures to tell the user of, in order: videos a listing had to leave out, then why it
    // failed. An unresolved channel has here why its id was not found.
    QStringList errors;
    // What the user is to do about an unresolved channel: check the address, or, when a proxy
    // failed, see the failure that names it.
    QString advice;

    static ListResult listed(Source source, VideoList videos, QStringList errors = {})
    {
        return make(Outcome::Listed, source, std::move(videos), std::move(errors));
    }
    static ListResult failed(Source source, QStringList errors)
    {
        return make(Outcome::Failed, source, {}, std::move(errors));
    }
    static ListResult channelUnresolved(const QString &reason, QString advice)
    {
        ListResult result = make(Outcome::ChannelUnresolved, Source::Channel, {}, {reason});
        result.advice = std::move(advice);
        return result;
    }
    static ListResult stopped(Source source) { return make(Outcome::Stopped, source, {}, {}); }

private:
    static ListResult make(Outcome outcome, Source source, VideoList videos, QStringList errors)
    {
        ListResult result;
        result.outcome = outcome;
        result.source = source;
        result.videos = std::move(videos);
        result.errors = std::move(errors);
        return result;
    }
};

Q_DECLARE_METATYPE(ListResult)
