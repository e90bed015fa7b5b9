// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/login_window_setup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>

namespace {

// The English texts, translated where they are shown.
const char TITLE_SOURCE[] = QT_TRANSLATE_NOOP("LoginWindow", "Sign in to YouTube");
const char HINT_SOURCE[] = QT_TRANSLATE_NOOP("LoginWindow",
    "Google refuses sign-in in this window: use your own browser's cookies instead "
    "(File > Settings > Account cookies > From browser).");

} // namespace

const QString LOGIN_WINDOW_TITLE = QString::fromUtf8(TITLE_SOURCE);
const QString SIGN_IN_REFUSED_HINT = QString::fromUtf8(HINT_SOURCE);

void applyLoginWindowLook(QWidget *window)
{
    window->setWindowTitle(QCoreApplication::translate("LoginWindow", TITLE_SOURCE));
    window->resize(LOGIN_WINDOW_SIZE);
}

void placeLoginWindowOver(QWidget *window, const QWidget *anchor)
{
    QRect frame(QPoint(), window->size());
    const QScreen *screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QRect over = anchor && anchor->isVisible() ? anchor->frameGeometry() : available;
    frame.moveCenter(over.center());
    if (available.isValid()) {
        frame.setSize(frame.size().boundedTo(available.size()));
        frame.moveLeft(qBound(available.left(), frame.left(), available.right() - frame.width() + 1));
        frame.moveTop(qBound(available.top(), frame.top(), available.bottom() - frame.height() + 1));
    }
    window->resize(frame.size());
    window->move(frame.topLeft());
}

void showSignInRefusedHint(QMainWindow *window)
{
    auto *hint = window->findChild<QLabel *>(QStringLiteral("signInRefusedHint"));
    if (!hint) {
        hint = new QLabel(QCoreApplication::translate("LoginWindow", HINT_SOURCE), window);
        hint->setObjectName(QStringLiteral("signInRefusedHint"));
        window->statusBar()->addWidget(hint, 1);
    }
    window->statusBar()->show();
    hint->show();
}
