// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_version.h"

#include "core/process/program_runner.h"

#include <QRegularExpression>
#include <QVersionNumber>

// Turns yt-dlp's dated version text into a comparable value and asks a program for its version by
// running it. parse keeps both the date, which decides age, and the trimmed text, which decides
// release order. engineVersionOf returns the raw first line, so a caller passes it to parse when
// it needs a date.
std::optional<EngineVersion> EngineVersion::parse(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{4})\\.(\\d{2})\\.(\\d{2})(?:\\.\\d+)?$"));
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch match = form.match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern lets 2025.02.30 through; QDate rejects it.
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    EngineVersion version;
    version.m_date = date;
    version.m_text = trimmed;
    return version;
}

bool EngineVersion::isOutdated(const QDate &today) const
{
    // Exactly 90 days is still accepted, 91 is outdated.
    return m_date < runtimeOptionsSince() || m_date.daysTo(today) > maximumAgeDays;
}

bool EngineVersion::isOlderThan(const EngineVersion &other) const
{
    // Compares number by number: as plain text, 2024.12.13.10 would sort before 2024.12.13.2.
    return QVersionNumber::fromString(m_text) < QVersionNumber::fromString(other.m_text);
}

std::optional<QString> engineVersionOf(const QString &program, bool *timedOut, int timeoutMs)
{
    ProgramCommand command;
    command.program = program;
    command.arguments = {QStringLiteral("--version")};
    command.timeoutMs = timeoutMs;
    command.stopOnInterruption = true;
    const ProgramOutcome outcome = ProgramRun::run(command);
    if (timedOut)
        *timedOut = outcome.end == ProgramOutcome::End::TimedOut;
    if (outcome.end != ProgramOutcome::End::Exited || outcome.exitCode != 0)
        return std::nullopt;
    // Standard error comes second, so it supplies the first line only when standard output is
    // empty.
    const QString output = QString::fromUtf8(outcome.standardOutput + outcome.standardError);
    const QString first = output.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (first.isEmpty())
        return std::nullopt;
    return first;
}
