// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_version.h"

#include "core/process/program_runner.h"

#include <QRegularExpression>

std::optional<EngineVersion> EngineVersion::parse(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{4})\\.(\\d{2})\\.(\\d{2})(?:\\.\\d+)?$"));
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch match = form.match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;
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
    return m_date < runtimeOptionsSince() || m_date.daysTo(today) > maximumAgeDays;
}

std::optional<QString> engineVersionOf(const QString &program)
{
    const std::optional<ProgramAnswer> answer = ProgramRun::ask(program, {QStringLiteral("--version")});
    if (!answer || answer->exitCode != 0)
        return std::nullopt;
    const QString first = answer->output.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (first.isEmpty())
        return std::nullopt;
    return first;
}
