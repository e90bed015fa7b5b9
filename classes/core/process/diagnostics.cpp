// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/diagnostics.h"

#include <cstdio>

void printDiagnostic(const QString &line)
{
    std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}
