// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/format_probe_job.h"

#include "core/catalogue/catalogue_error.h"
#include "core/catalogue/video_probe.h"
#include "core/process/program_runner.h"

namespace {

// Registers the result type at static initialisation, so that probeFinished can carry it through a
// queued connection to another thread.
const bool metatypeRegistered = [] {
    qRegisterMetaType<FormatProbeResult>();
    return true;
}();

} // namespace

FormatProbeJob::FormatProbeJob(const QString &url, const AccountCookies &cookies, QObject *parent)
    : QThread(parent)
    , m_url(url)
    , m_cookies(cookies)
{
    Q_UNUSED(metatypeRegistered);
}

FormatProbeJob::~FormatProbeJob()
{
    // Nobody waits for its answer any more: its yt-dlp has nothing to end cleanly.
    const ProgramRun::ImmediateStops immediateStops;
    // A QThread must not be destroyed while it runs, and probe() reads the members, so wait()
    // holds destruction back until run() has returned. immediateStops stays in scope until after
    // that.
    stop();
    wait();
}

void FormatProbeJob::run()
{
    emit probeFinished(probe());
}

FormatProbeResult FormatProbeJob::probe() const
{
    if (isInterruptionRequested())
        return {};
    try {
        std::optional<YtDlpFailure> failure;
        const std::optional<JsonFields::Json> information = VideoProbe::information(m_url, failure, m_cookies);
        // A stop may arrive while yt-dlp is running; its answer is then dropped for a default
        // result.
        if (isInterruptionRequested())
            return {};
        if (information)
            return {FormatProbeResult::Outcome::Listed, *information, QString()};
        return {FormatProbeResult::Outcome::Failed, {}, failure ? failure->message : QString()};
    } catch (const CatalogueError &error) {
        if (error.interrupted())
            return {};
        // Thrown failures become a Failed result here, since an exception leaving run() would
        // terminate the program.
        return {FormatProbeResult::Outcome::Failed, {}, error.message()};
    }
}
