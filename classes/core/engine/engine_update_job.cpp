// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_update_job.h"

#include "core/engine/engine_install.h"
#include "core/engine/engine_js_runtime.h"
#include "core/engine/engine_locator.h"
#include "core/engine/engine_release.h"
#include "core/engine/engine_status.h"
#include "core/engine/engine_version.h"

#include <QDir>
#include <QUrl>

namespace {

const qint64 metadataLimit = 8 * 1024 * 1024;
const qint64 sumsLimit = 1024 * 1024;
const qint64 programLimit = 512 * 1024 * 1024;

QString programName(EngineUpdateRequest::Program program)
{
    return program == EngineUpdateRequest::Program::YtDlp ? QStringLiteral("yt-dlp") : QStringLiteral("deno");
}

} // namespace

EngineUpdateJob::EngineUpdateJob(const EngineUpdateRequest &request, QObject *parent)
    : QThread(parent)
    , m_request(request)
{ }

EngineUpdateJob::~EngineUpdateJob()
{
    requestInterruption();
    wait();
}

void EngineUpdateJob::run()
{
    emit done(perform());
}

EngineUpdateResult EngineUpdateJob::failure(const QString &what) const
{
    return {false, QString(),
        QStringLiteral("%1 was not installed: %2. Nothing was changed.").arg(programName(m_request.program), what)};
}

std::optional<QByteArray> EngineUpdateJob::download(
    const ReleaseAsset &asset, qint64 maxBytes, QString *error, bool report)
{
    ReleaseDownloader::Progress progress;
    if (report) {
        progress = [this, &asset](qint64 received, qint64 total) {
            if (total > 0)
                emit stageChanged(QStringLiteral("Downloading %1…").arg(asset.name), int(received * 100 / total));
        };
    }
    return ReleaseDownloader::get(asset.url, maxBytes, error, progress);
}

EngineUpdateResult EngineUpdateJob::perform()
{
    emit stageChanged(QStringLiteral("Reading the latest release…"), -1);
    const QUrl metadataUrl(m_request.releaseBase + QStringLiteral("/releases/latest"));
    QString error;
    const std::optional<QByteArray> metadata = ReleaseDownloader::get(metadataUrl, metadataLimit, &error);
    if (!metadata)
        return failure(error);
    const std::optional<ReleaseInfo> release = ReleaseInfo::parse(*metadata, metadataUrl, &error);
    if (!release)
        return failure(error);
    const EngineUpdateResult result
        = m_request.program == EngineUpdateRequest::Program::YtDlp ? installYtDlp(*release) : installDeno(*release);
    if (result.ok)
        EngineStatus::forget();
    return result;
}

EngineUpdateResult EngineUpdateJob::installYtDlp(const ReleaseInfo &release)
{
    const std::optional<ReleaseAsset> program = release.firstAsset(m_request.assetNames);
    if (!program)
        return failure(QStringLiteral("the release %1 has no program for this computer (%2)")
                           .arg(release.tag, m_request.assetNames.join(QStringLiteral(", "))));
    const std::optional<ReleaseAsset> sumsAsset = release.asset(QStringLiteral("SHA2-256SUMS"));
    const std::optional<ReleaseAsset> signatureAsset = release.asset(QStringLiteral("SHA2-256SUMS.sig"));
    if (!sumsAsset || !signatureAsset)
        return failure(QStringLiteral("the release %1 has no signed checksum list").arg(release.tag));

    QString error;
    emit stageChanged(QStringLiteral("Downloading the checksum list…"), -1);
    const std::optional<QByteArray> sums = download(*sumsAsset, sumsLimit, &error, false);
    if (!sums)
        return failure(error);
    const std::optional<QByteArray> signature = download(*signatureAsset, sumsLimit, &error, false);
    if (!signature)
        return failure(error);
    if (const std::optional<QString> problem = signatureProblem(m_request.keyringPath, *sums, *signature))
        return failure(*problem);
    const std::optional<QString> expected = checksumFromList(*sums, program->name);
    if (!expected)
        return failure(QStringLiteral("the checksum list has no line for %1").arg(program->name));

    const std::optional<QByteArray> bytes = download(*program, programLimit, &error, true);
    if (!bytes)
        return failure(error);
    emit stageChanged(QStringLiteral("Checking %1…").arg(program->name), -1);
    const QString actual = sha256Hex(*bytes);
    if (actual != *expected)
        return failure(QStringLiteral("the checksum of %1 does not match the signed checksum list").arg(program->name));
    if (!program->sha256.isEmpty() && actual != program->sha256)
        return failure(QStringLiteral("the checksum of %1 does not match the release information").arg(program->name));

    const QString wanted = release.tag;
    const auto answersWithRelease = [&wanted](const QString &path) -> std::optional<QString> {
        const std::optional<QString> version = engineVersionOf(path);
        if (!version)
            return QStringLiteral("the new program does not start");
        if (*version != wanted)
            return QStringLiteral("the new program reports version %1 instead of %2").arg(*version, wanted);
        return std::nullopt;
    };
    emit stageChanged(QStringLiteral("Installing yt-dlp %1…").arg(release.tag), -1);
    const QString target = QDir(m_request.targetDirectory).filePath(EngineLocator::programFileName());
    if (const std::optional<QString> problem = ProgramInstaller::install(*bytes, target, answersWithRelease))
        return failure(*problem);
    return {true, release.tag, QStringLiteral("yt-dlp %1 is installed in %2.").arg(release.tag, target)};
}

EngineUpdateResult EngineUpdateJob::installDeno(const ReleaseInfo &release)
{
    const std::optional<ReleaseAsset> archive = release.firstAsset(m_request.assetNames);
    if (!archive)
        return failure(QStringLiteral("the release %1 has no program for this computer").arg(release.tag));
    if (archive->sha256.isEmpty())
        return failure(QStringLiteral("the release information gives no checksum for %1").arg(archive->name));
    QString error;
    const std::optional<QByteArray> zip = download(*archive, programLimit, &error, true);
    if (!zip)
        return failure(error);
    emit stageChanged(QStringLiteral("Checking %1…").arg(archive->name), -1);
    if (sha256Hex(*zip) != archive->sha256)
        return failure(QStringLiteral("the checksum of %1 does not match the release information").arg(archive->name));
    const QString programFile = JsRuntimeFinder::programName(QStringLiteral("deno"));
    const std::optional<QByteArray> bytes = zipEntry(*zip, programFile, &error);
    if (!bytes)
        return failure(error);

    QString wanted = release.tag;
    if (wanted.startsWith(QLatin1Char('v')))
        wanted.remove(0, 1);
    const auto answersWithRelease = [&wanted](const QString &path) -> std::optional<QString> {
        const std::optional<JsRuntime> runtime = JsRuntimeFinder::probe(QStringLiteral("deno"), path);
        if (!runtime)
            return QStringLiteral("the new program does not start or is too old");
        if (runtime->version != wanted)
            return QStringLiteral("the new program reports version %1 instead of %2").arg(runtime->version, wanted);
        return std::nullopt;
    };
    emit stageChanged(QStringLiteral("Installing deno %1…").arg(wanted), -1);
    const QString target = QDir(m_request.targetDirectory).filePath(programFile);
    if (const std::optional<QString> problem = ProgramInstaller::install(*bytes, target, answersWithRelease))
        return failure(*problem);
    return {true, wanted, QStringLiteral("deno %1 is installed in %2.").arg(wanted, target)};
}
