// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_info_file.h"

#include "core/catalogue/http_status.h"
#include "core/process/app_paths.h"
#include "core/text/json_fields.h"

#include <QCoreApplication>
#include <QDir>

DownloadInfoFile::DownloadInfoFile(const QByteArray &metadata)
    // Beside the job's cookie copy, in the folder only the user can enter: newer yt-dlp writes the
    // cookies of each media address into the metadata. The process id in the name keeps it from
    // the start-up cleanup of another running Velmora (CookieCopy::removeLeftovers).
    : m_file(QDir(cookieCopyDirectory())
                 .filePath(QStringLiteral("info-%1-XXXXXX.json").arg(QCoreApplication::applicationPid())))
{
    // yt-dlp dies with a traceback on "null" (a failed probe) or on text that is not JSON.
    const std::optional<JsonFields::Json> parsed = JsonFields::parsed(metadata);
    if (!parsed || !parsed->is_object() || !m_file.open())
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

bool DownloadInfoFile::is_stale(const YtDlpRun &run)
{
    if (run.ok() || run.failure->kind != YtDlpFailure::Kind::Downloader)
        return false;
    for (const QString &message : run.errors) {
        if (is_stale_address_failure(message))
            return true;
    }
    return is_stale_address_failure(run.failure->message);
}

bool DownloadInfoFile::is_stale_address_failure(const QString &message)
{
    const std::optional<HttpStatus> status = httpStatusOf(message);
    return status && (status->code == 403 || status->code == 410);
}
