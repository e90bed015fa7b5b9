// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/diagnostics.h"

#include <cstdio>

namespace {

// Turns control characters into visible escapes before a line is printed: isControl picks the
// UTF-16 units, visibleDiagnostic replaces them, and printDiagnostic adds the one raw newline, so
// a call yields a single output line.
bool isControl(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

} // namespace

QString visibleDiagnostic(const QString &line)
{
    QString visible;
    visible.reserve(line.size());
    for (const QChar c : line) {
        if (isControl(c.unicode()))
            visible += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            visible += c;
    }
    return visible;
}

void printDiagnostic(const QString &line)
{
    std::fprintf(stdout, "%s\n", visibleDiagnostic(line).toLocal8Bit().constData());
    std::fflush(stdout);
}
