// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/progress_reporter.h"

namespace {

// Reports of one job at most this often.
constexpr qint64 REPORT_INTERVAL_MS = 250;

QString percentText(double percent)
{
    return QString::number(percent, 'f', 1) + QLatin1Char('%');
}

} // namespace

// m_last_report_ms starts at -1, which makes the first usable sample due at once, whatever the
// clock says.
ProgressReporter::ProgressReporter(bool audioOnly, Report report)
    : m_progress(audioOnly)
    , m_report(std::move(report))
{
    m_clock.start();
}

void ProgressReporter::onLine(const DownloadOutputLine &line, bool converting)
{
    switch (line.kind) {
    case DownloadOutputLine::Kind::Progress:
        progress(line.text);
        break;
    case DownloadOutputLine::Kind::Streams:
        m_progress.setStreams(line.text);
        break;
    case DownloadOutputLine::Kind::PostProcess:
        // Other post-processing steps leave the shown stage as it is.
        if (converting)
            stage(QStringLiteral("converting"));
        break;
    case DownloadOutputLine::Kind::File:
    case DownloadOutputLine::Kind::Parts:
    case DownloadOutputLine::Kind::Other:
        break;
    }
}

void ProgressReporter::progress(const QString &fields)
{
    const std::optional<ProgressSample> sample = ProgressSample::parse(fields);
    if (!sample)
        return;
    // Samples with any other status change neither the progress nor the report times.
    if (sample->status != QLatin1String("downloading") && sample->status != QLatin1String("finished"))
        return;
    // Taken before update() changes the view, so that reaching 100 is noticed as a crossing and
    // bypasses the interval only then.
    const double before = m_progress.view().percent;
    const DownloadProgress::View view = m_progress.update(*sample);
    const bool stageChanged = view.stage != m_last_stage;
    // After a report at 1000 ms, a sample at 1100 ms updates m_progress but is not reported; one
    // at 1250 ms is.
    const bool due = m_last_report_ms < 0 || m_clock.elapsed() - m_last_report_ms >= REPORT_INTERVAL_MS;
    if (stageChanged || due || (view.percent >= 100 && before < 100)) {
        m_last_stage = view.stage;
        m_last_report_ms = m_clock.elapsed();
        m_report(percentText(view.percent), DownloadProgress::details(view), view.speed, view.eta);
    }
    // Split streams are merged by ffmpeg once the last one is in.
    if (sample->status == QLatin1String("finished") && m_progress.isSplit() && m_progress.allFinished())
        stage(QStringLiteral("merging"));
}

// Reports at once, without speed or time left. Noting the stage and time here makes the next
// sample of the same stage wait out the interval.
void ProgressReporter::stage(const QString &stage)
{
    const DownloadProgress::View view = m_progress.enterStage(stage);
    m_last_stage = stage;
    m_last_report_ms = m_clock.elapsed();
    m_report(percentText(view.percent), DownloadProgress::details(view), std::nullopt, std::nullopt);
}
