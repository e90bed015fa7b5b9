// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_update_job.h"

#include "core/engine/engine_install.h"
#include "core/engine/engine_js_runtime.h"
#include "core/engine/engine_locator.h"
#include "core/engine/engine_release.h"
#include "core/engine/engine_status.h"
#include "core/engine/engine_version.h"

#include "core/engine/zip_entry_reader.h"
#include "core/process/program_runner.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QVersionNumber>

namespace {

// Byte limits handed to the downloader as the most it may accept. The products are computed as int
// before they widen to qint64: 512 * 1024 * 1024 is 536870912 and fits, but a limit of 2048 MiB
// would overflow unless a factor is made qint64.
const qint64 metadataLimit = 8 * 1024 * 1024;
const qint64 sumsLimit = 1024 * 1024;
const qint64 programLimit = 512 * 1024 * 1024;
// deno's archive and the program in it: about 45 and 130 MiB in 2026.
const qint64 denoArchiveLimit = 300 * 1024 * 1024;
// Bounds the unpacked program separately, because the size of a compressed archive does not tell
// how large its content becomes.
const qint64 denoProgramLimit = 300 * 1024 * 1024;

QString programName(EngineUpdateRequest::Program program)
{
    return program == EngineUpdateRequest::Program::YtDlp ? QStringLiteral("yt-dlp") : QStringLiteral("deno");
}

// Whether a Python of at least 3.10 runs here (yt-dlp's zipimport build needs one). Stops when
// the job is asked to stop.
bool hasPython310()
{
    // This blocks the job's thread for up to 20 seconds. A missing python3, a time-out, an
    // interruption and a non-zero exit code all count as having no suitable Python.
    ProgramCommand command;
    command.program = QStringLiteral("python3");
    command.arguments = {QStringLiteral("--version")};
    command.timeoutMs = 20000;
    command.stopOnInterruption = true;
    const ProgramOutcome outcome = ProgramRun::run(command);
    if (outcome.end != ProgramOutcome::End::Exited || outcome.exitCode != 0)
        return false;
    // Both output streams are searched because old Pythons print their version to standard error.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Python (\\d+\\.\\d+)"))
                                              .match(QString::fromUtf8(outcome.standardOutput + outcome.standardError));
    // "Python 3.9.18" gives 3.9 and "Python 3.12.1" gives 3.12. QVersionNumber compares the parts
    // as numbers, so 3.9 is below 3.10; compared as text or as a decimal it would be above.
    return match.hasMatch() && QVersionNumber::fromString(match.captured(1)) >= QVersionNumber(3, 10);
}

// The version of the yt-dlp at path, when there is one that answers with a version.
std::optional<EngineVersion> installedYtDlpVersion(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const std::optional<QString> text = engineVersionOf(path);
    // A copy that does not answer, or answers with something unparsable, counts as not installed,
    // so a broken copy does not block its own replacement.
    return text ? EngineVersion::parse(*text) : std::nullopt;
}

} // namespace

EngineUpdateJob::EngineUpdateJob(const EngineUpdateRequest &request, QObject *parent)
    : QThread(parent)
    , m_request(request)
{ }

// The wait has to happen here and not in a base class: run() uses m_request, which is destroyed as
// soon as this body ends. For a thread that never started or has already ended, wait() returns at
// once.
EngineUpdateJob::~EngineUpdateJob()
{
    requestInterruption();
    wait();
}

void EngineUpdateJob::run()
{
    // Emitted once per run, for success, failure and cancellation alike, and before
    // QThread::finished. EngineUpdateController relies on this order: it drops its pointer on this
    // signal and lets the job be deleted on the later one.
    emit updateFinished(perform());
}

EngineUpdateResult EngineUpdateJob::failure(const QString &what) const
{
    // The text promises that nothing was changed, so return this only while the old program is
    // still in place. The reason is a clause without a full stop. Both values go into one arg()
    // call, so a "%1" inside the reason is not replaced in turn.
    return {false, QString(),
        //: %1 is the program (yt-dlp or deno), %2 why, e.g. "the release v2.1 has no program for this computer"
        tr("%1 was not installed: %2. Nothing was changed.").arg(programName(m_request.program), what)};
}

ReleaseDownloader::Progress EngineUpdateJob::progressOf(const ReleaseAsset &asset)
{
    // The name is copied into the callback, so it does not depend on how long asset lives.
    return [this, name = asset.name](qint64 received, qint64 total) {
        // Without a known total no percentage is reported, which also avoids dividing by zero.
        // With 3 MiB of 12 MiB received, the result is 25; the multiplication is done in 64 bits,
        // since received * 100 would soon exceed an int.
        if (total > 0)
            //: %1 is the name of the file downloaded
            emit stageChanged(tr("Downloading %1…").arg(name), int(received * 100 / total));
    };
}

std::optional<QString> EngineUpdateJob::downloadTo(
    const ReleaseAsset &asset, qint64 maxBytes, StagedFile &staged, QString *error)
{
    if (const std::optional<QString> problem = staged.create()) {
        *error = *problem;
        return std::nullopt;
    }
    // The digest returned is computed but not judged here: the caller must compare it before using
    // the file.
    return ReleaseDownloader::getToFile(asset.url, maxBytes, staged.file(), error, progressOf(asset));
}

EngineUpdateResult EngineUpdateJob::perform()
{
    // A percentage of -1 marks a stage that has no measurable progress.
    emit stageChanged(tr("Reading the latest release…"), -1);
    QStringList assetNames = m_request.assetNames;
    // Python is not started at all when the request names no assets that need it.
    if (!m_request.pythonAssetNames.isEmpty() && hasPython310())
        assetNames += m_request.pythonAssetNames;
    // hasPython310() also returns false when it was interrupted, so the request is looked at here
    // before that answer decides which asset is chosen.
    if (isInterruptionRequested())
        return failure(tr("the update was cancelled"));
    const QUrl metadataUrl(m_request.releaseBase + QStringLiteral("/releases/latest"));
    // deno's archive is trusted for the digest in its release information alone, so that
    // information comes from deno's own release host (or a test's server on this computer).
    if (m_request.program == EngineUpdateRequest::Program::Deno
        && metadataUrl.host() != EngineUpdateRequest::denoReleaseHost() && !isLoopbackHost(metadataUrl.host()))
        return failure(tr("deno's release information is read from %1 only, not from %2")
                           .arg(EngineUpdateRequest::denoReleaseHost(), metadataUrl.toString()));
    // Held until perform() returns, across the version comparison, the download and the
    // replacement, so another update using this lock cannot swap the installed program between
    // those steps.
    InstallLock lock(m_request.targetDirectory);
    if (!lock.tryLock())
        return failure(tr("another update is working in %1").arg(m_request.targetDirectory));
    QString error;
    const std::optional<QByteArray> metadata = ReleaseDownloader::get(metadataUrl, metadataLimit, &error);
    if (!metadata)
        return failure(error);
    const std::optional<ReleaseInfo> release = ReleaseInfo::parse(*metadata, metadataUrl, &error);
    if (!release)
        return failure(error);
    const EngineUpdateResult result = m_request.program == EngineUpdateRequest::Program::YtDlp
        ? installYtDlp(*release, assetNames)
        : installDeno(*release, assetNames);
    // The remembered version and runtime describe the replaced program, so they are dropped. After
    // a failure they are kept, since the old program is still there.
    if (result.ok)
        EngineStatus::forget();
    return result;
}

EngineUpdateResult EngineUpdateJob::installYtDlp(const ReleaseInfo &release, const QStringList &assetNames)
{
    const std::optional<ReleaseAsset> program = release.firstAsset(assetNames);
    if (!program)
        //: %1 is the release's version, %2 the file names looked for
        return failure(tr("the release %1 has no program for this computer (%2)")
                           .arg(release.tag, assetNames.join(QStringLiteral(", "))));
    // Both files are required before anything is downloaded, so a release lacking either one fails
    // early.
    const std::optional<ReleaseAsset> sumsAsset = release.asset(QStringLiteral("SHA2-256SUMS"));
    const std::optional<ReleaseAsset> signatureAsset = release.asset(QStringLiteral("SHA2-256SUMS.sig"));
    if (!sumsAsset || !signatureAsset)
        return failure(tr("the release %1 has no signed checksum list").arg(release.tag));
    // The signed list names no version: an older release signed by the same key would pass it.
    // The tag must not go back, and the new program must answer with the tag (below).
    const std::optional<EngineVersion> offered = EngineVersion::parse(release.tag);
    if (!offered)
        return failure(tr("the release's version %1 is not a yt-dlp version").arg(release.tag));
    const QString target = QDir(m_request.targetDirectory).filePath(EngineLocator::programFileName());
    // Only a strictly older release is refused. With 2024.12.14 installed, 2024.12.13.10 is
    // rejected, while 2024.12.14 itself is installed again, which can repair a damaged copy.
    if (const std::optional<EngineVersion> installed = installedYtDlpVersion(target);
        installed && offered->isOlderThan(*installed))
        return failure(tr("the release %1 is older than the installed yt-dlp %2").arg(release.tag, installed->text()));

    QString error;
    emit stageChanged(tr("Downloading the checksum list…"), -1);
    const std::optional<QByteArray> sums = ReleaseDownloader::get(sumsAsset->url, sumsLimit, &error);
    if (!sums)
        return failure(error);
    const std::optional<QByteArray> signature = ReleaseDownloader::get(signatureAsset->url, sumsLimit, &error);
    if (!signature)
        return failure(error);
    // The signature covers the exact bytes received, so the list is checked before any line of it
    // is read; the expected checksum below is worth no more than this check.
    if (const std::optional<QString> problem = signatureProblem(m_request.keyringPath, *sums, *signature))
        return failure(*problem);
    const std::optional<QString> expected = checksumFromList(*sums, program->name);
    if (!expected)
        return failure(tr("the checksum list has no line for %1").arg(program->name));

    StagedFile staged(target);
    const std::optional<QString> actual = downloadTo(*program, programLimit, staged, &error);
    if (!actual)
        return failure(error);
    emit stageChanged(tr("Checking %1…").arg(program->name), -1);
    // The digests are compared as text, so both sides must use the same hexadecimal letter case.
    if (*actual != *expected)
        return failure(tr("the checksum of %1 does not match the signed checksum list").arg(program->name));
    // An empty digest means the release information gave none; that is acceptable here because the
    // signed list has already vouched for the file.
    if (!program->sha256.isEmpty() && *actual != program->sha256)
        return failure(tr("the checksum of %1 does not match the release information").arg(program->name));

    const QString wanted = release.tag;
    // Passed to the installer as its check: a returned text is the reason for refusal, nullopt
    // accepts the program. It holds wanted by reference, so it must not outlive this function.
    const auto answersWithRelease = [&wanted](const QString &path) -> std::optional<QString> {
        const std::optional<QString> version = engineVersionOf(path);
        if (!version)
            return tr("the new program does not start");
        // The texts must be identical, not merely equal as versions, so the release tag has to be
        // written exactly as the program prints it.
        if (*version != wanted)
            return tr("the new program reports version %1 instead of %2").arg(*version, wanted);
        return std::nullopt;
    };
    emit stageChanged(tr("Installing yt-dlp %1…").arg(release.tag), -1);
    if (const std::optional<QString> problem = ProgramInstaller::install(staged, target, answersWithRelease))
        return failure(*problem);
    //: %1 is the version, %2 the program's path
    return {true, release.tag, tr("yt-dlp %1 is installed in %2.").arg(release.tag, target)};
}

EngineUpdateResult EngineUpdateJob::installDeno(const ReleaseInfo &release, const QStringList &assetNames)
{
    const std::optional<ReleaseAsset> archive = release.firstAsset(assetNames);
    if (!archive)
        return failure(tr("the release %1 has no program for this computer").arg(release.tag));
    // No signed list backs this archive, so a missing digest ends the installation here, whereas
    // installYtDlp() can do without one.
    if (archive->sha256.isEmpty())
        return failure(tr("the release information gives no checksum for %1").arg(archive->name));
    // The tag "v2.9.0" becomes "2.9.0", the form the probe reports. With the "v" left on,
    // QVersionNumber would read no number at all and the release would seem older than any
    // installed copy.
    QString wanted = release.tag;
    if (wanted.startsWith(QLatin1Char('v')))
        wanted.remove(0, 1);
    const QString programFile = JsRuntimeFinder::programName(QStringLiteral("deno"));
    const QString target = QDir(m_request.targetDirectory).filePath(programFile);
    if (const std::optional<JsRuntime> installed = JsRuntimeFinder::probe(QStringLiteral("deno"), target);
        installed && QVersionNumber::fromString(wanted) < QVersionNumber::fromString(installed->version))
        return failure(tr("the release %1 is older than the installed deno %2").arg(wanted, installed->version));

    QString error;
    StagedFile zip(QDir(m_request.targetDirectory).filePath(archive->name));
    const std::optional<QString> digest = downloadTo(*archive, denoArchiveLimit, zip, &error);
    if (!digest)
        return failure(error);
    emit stageChanged(tr("Checking %1…").arg(archive->name), -1);
    if (*digest != archive->sha256)
        return failure(tr("the checksum of %1 does not match the release information").arg(archive->name));
    // Created after the digest has matched, so nothing is unpacked from an archive that failed the
    // check.
    StagedFile program(target);
    if (const std::optional<QString> problem = program.create())
        return failure(*problem);
    // The download left the position at the end of the file and may have left data in its buffer.
    // Flushing and rewinding the same open file lets the extraction read the archive from its
    // start.
    if (!zip.file().flush() || !zip.file().seek(0))
        return failure(tr("could not read back %1: %2").arg(zip.path(), zip.file().errorString()));
    if (const std::optional<QString> problem
        = ZipEntryReader::extract(zip.file(), programFile, program.file(), denoProgramLimit))
        return failure(*problem);

    const auto answersWithRelease = [&wanted](const QString &path) -> std::optional<QString> {
        const std::optional<JsRuntime> runtime = JsRuntimeFinder::probe(QStringLiteral("deno"), path);
        if (!runtime)
            return tr("the new program does not start or is too old");
        if (runtime->version != wanted)
            return tr("the new program reports version %1 instead of %2").arg(runtime->version, wanted);
        return std::nullopt;
    };
    emit stageChanged(tr("Installing deno %1…").arg(wanted), -1);
    // The unpacked program is what gets installed; the archive served only as its source.
    if (const std::optional<QString> problem = ProgramInstaller::install(program, target, answersWithRelease))
        return failure(*problem);
    //: %1 is the version, %2 the program's path
    return {true, wanted, tr("deno %1 is installed in %2.").arg(wanted, target)};
}
