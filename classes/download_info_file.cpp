// SPDX-License-Identifier: GPL-3.0-or-later
#include "download_info_file.h"

#include "app_paths.h"
#include "catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>

DownloadInfoFile::DownloadInfoFile(const QByteArray &metadata)
    // Beside the job's cookie copy, in the folder only the user can enter: newer yt-dlp writes the
    // cookies of each media address into the metadata. The process id in the name keeps it from
    // the start-up cleanup of another running Velmora (CookieCopy::removeLeftovers).
    : m_file(QDir(cookieCopyDirectory())
                 .filePath(QStringLiteral("info-%1-XXXXXX.json").arg(QCoreApplication::applicationPid())))
{
    // yt-dlp dies with a traceback on "null" (a failed probe) or on text that is not JSON.
    if (!QJsonDocument::fromJson(metadata).isObject() || !m_file.open())
        return;
    m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_in_use = m_file.write(metadata) == metadata.size() && m_file.flush();
    m_file.close();
}

QStringList DownloadInfoFile::options() const
{
    if (!m_in_use)
        return {};
    return {QStringLiteral("--load-info-json"), m_file.fileName()};
}

QStringList DownloadInfoFile::addresses(const QString &url) const
{
    if (m_in_use)
        return {};
    return {url};
}

bool DownloadInfoFile::fall_back_after(const YtDlpRun &run)
{
    if (!m_in_use || run.ok() || run.failure->kind != YtDlpFailure::Kind::Downloader)
        return false;
    bool stale = false;
    for (const QString &message : run.errors)
        stale = stale || is_stale_address_failure(message);
    if (!stale && !is_stale_address_failure(run.failure->message))
        return false;
    m_in_use = false;
    m_file.remove();
    return true;
}

bool DownloadInfoFile::is_stale_address_failure(const QString &message)
{
    const std::optional<HttpStatus> status = httpStatusOf(message);
    return status && (status->code == 403 || status->code == 410);
}
