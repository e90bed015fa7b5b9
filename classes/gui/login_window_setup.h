// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>

class QMainWindow;
class QWidget;

// The login window's own looks: a size and title, a place over the main window, and a hint when
// the account provider refuses embedded browsers. What the browser shows the sign-in host is in
// gui/web_engine/login_page.h, part of the browser library.

inline constexpr QSize LOGIN_WINDOW_SIZE {1000, 720};
// The English texts; the window shows them in the display language.
extern const QString LOGIN_WINDOW_TITLE; // "Sign in to YouTube"
// The one-line hint shown when the sign-in is refused.
extern const QString SIGN_IN_REFUSED_HINT;

// Title and size.
void applyLoginWindowLook(QWidget *window);
// Centres window over anchor, kept inside the screen anchor is on.
void placeLoginWindowOver(QWidget *window, const QWidget *anchor);

// Shows SIGN_IN_REFUSED_HINT (translated) in the window's status bar.
void showSignInRefusedHint(QMainWindow *window);
