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
// finished(result). Whoever starts it may let it go: it holds nothing but its own values.
class FormatProbeJob : public QThread
{
    Q_OBJECT

public:
    FormatProbeJob(const QString &url, const AccountCookies &cookies, QObject *parent = nullptr);

    void stop() { requestInterruption(); }

signals:
    // Hides QThread::finished(); reach that one through static_cast<QThread *>.
    void finished(const FormatProbeResult &result);

protected:
    void run() override;

private:
    FormatProbeResult probe() const;

    QString m_url;
    AccountCookies m_cookies;
};
