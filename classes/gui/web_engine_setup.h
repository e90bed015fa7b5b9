// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Prepares the process for the login window's embedded browser; call before the QApplication
// exists. Turns Chromium's sandbox off when (and only when) the program runs as root, where
// Chromium refuses to start with it. (OpenGL contexts are shared only once the browser is loaded:
// gui/login_browser.h.)
void prepareWebEngine();

// Keeps the toolkit's debugging output (the web engine's context dump, page script messages) off
// the terminal, unless the user set QT_LOGGING_RULES; the program's own diagnostic lines stay.
// Call before the QApplication exists, so that the web engine's helper processes inherit it.
void quietToolkitLogging();
