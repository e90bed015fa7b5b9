// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Writes one diagnostic line on standard output at once (the program keeps no log file). Titles,
// addresses and yt-dlp's messages come from outside: their control characters are written as
// visible escapes, so that no text forges a line of its own or sends commands to the terminal.
void printDiagnostic(const QString &line);

// The line as printDiagnostic writes it: every control character (C0, DEL, C1) as \x and two hex
// digits ("\x1b", "\x0a", "\x9b"); everything else as it is.
QString visibleDiagnostic(const QString &line);
