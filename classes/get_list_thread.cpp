// SPDX-License-Identifier: GPL-3.0-or-later
#include "get_list_thread.h"

#include "YTChannel.h"

GetListThread::GetListThread(std::optional<QString> channel_id, YTChannel *yt_channel,
                             std::optional<QString> channel_url, QObject *parent)
    : QThread(parent)
    , channel_id(std::move(channel_id))
    , yt_channel(yt_channel)
    , channel_url(std::move(channel_url))
{
}

GetListThread::~GetListThread() = default;

void GetListThread::run()
{
    emit finished(VideoList());
}
