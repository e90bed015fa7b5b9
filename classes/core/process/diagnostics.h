// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Writes one diagnostic line on standard output at once (the program keeps no log file).
void printDiagnostic(const QString &line);
