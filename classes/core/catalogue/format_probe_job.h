// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/account/login_cookie_source.h"
#include "core/text/json_fields.h"

#include <QMetaType>
#include <QString>
#include <QThread>

// How a format probe ended: the video's information, yt-dlp's reason it could not be had, or
// stopped on request.
struct FormatProbeResult
{
    enum class Outcome { Listed, Failed, Stopped };
    Outcome outcome = Outcome::Stopped;
    JsonFields::Json information = JsonFields::Json::object();
    QString message;
};
Q_DECLARE_METATYPE(FormatProbeResult)

// Reads one video's formats (VideoProbe::information) on a thread of its own, so that no window
// waits for yt-dlp. stop() ends its yt-dlp at once; either way it ends with exactly one
// probeFinished(result). Deleting a running probe kills its yt-dlp at once and waits for its
// thread.
class FormatProbeJob : public QThread
{
    Q_OBJECT

public:
    FormatProbeJob(const QString &url, const AccountCookies &cookies, QObject *parent = nullptr);
    ~FormatProbeJob() override;

    void stop() { requestInterruption(); }

signals:
    // The probe's one result, the last thing run() does.
    void probeFinished(const FormatProbeResult &result);

protected:
    void run() override;

private:
    FormatProbeResult probe() const;

    const QString m_url;
    const AccountCookies m_cookies;
};
