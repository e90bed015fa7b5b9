// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's screenshot: the main window as a user sees it while downloads run. It
// fetches the given playlist address, checks some rows and presses Download like a user, waits
// until the downloads are under way and saves a grab of the window.
//
//   velmora_screenshot <playlist address> <download directory> <output.png> [language]
//
// The language is a shipped catalogue's code ("de", "ar"); English without one.
//
// scripts/screenshot.sh runs it under Xvfb against a local server with the real yt-dlp.
#include "core/process/app_paths.h"
#include "core/text/display_language.h"
#include "download_thread.h"
#include "gui/list_model.h"
#include "mainwindow.h"
#include "settings_manager.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <cstdio>
#include <functional>

namespace {

// Titles whose files are already in the download directory, so that they read "Complete".
const QStringList DOWNLOADED_BEFORE {QStringLiteral("Harbour lights at dusk")};
const int ROWS_TO_DOWNLOAD = 3;
const int WINDOW_WIDTH = 1100;

// Set when the window showed a message box: something went wrong, and the box is closed.
bool g_messageShown = false;

bool waitFor(const std::function<bool()> &condition, int seconds)
{
    QDeadlineTimer deadline(seconds * 1000);
    while (!condition()) {
        if (deadline.hasExpired() || g_messageShown)
            return false;
        QTest::qWait(100);
    }
    return true;
}

// A message box runs its own event loop, in which waitFor would wait for ever: close any at once.
void closeMessageBoxes()
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            std::fprintf(stderr, "velmora_screenshot: the window says: %s\n",
                qPrintable(box->findChild<QLabel *>() ? box->findChild<QLabel *>()->text() : box->windowTitle()));
            g_messageShown = true;
            box->close();
        }
    });
    timer->start(200);
}

int fail(const char *message)
{
    std::fprintf(stderr, "velmora_screenshot: %s\n", message);
    return 1;
}

double percentage(const QAbstractItemModel *model, int row)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([0-9.]+)\\s*%"));
    const QRegularExpressionMatch match = number.match(model->index(row, ListModel::ProgressColumn).data().toString());
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

// Clicks the check box of row as a user does.
void check(QTreeView *view, int row)
{
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

} // namespace

int main(int argc, char *argv[])
{
    exportCertificateBundle(applicationDirectory());
    QApplication app(argc, argv);
    if (argc != 4 && argc != 5)
        return fail("usage: velmora_screenshot <playlist address> <download directory> <output.png> [language]");
    if (argc == 5 && !DisplayLanguage::install(QString::fromLocal8Bit(argv[4])))
        return fail("no catalogue for that language");
    const QString address = QString::fromLocal8Bit(argv[1]);
    const QString downloads = QString::fromLocal8Bit(argv[2]);
    const QString output = QString::fromLocal8Bit(argv[3]);

    SettingsManager::instance().get_settings().setText(QStringLiteral("download_directory"), downloads);
    for (const QString &title : DOWNLOADED_BEFORE) {
        QFile file(QDir(downloads).filePath(DownloadThread::sanitize_filename(title) + QStringLiteral(".mp4")));
        if (!file.open(QIODevice::WriteOnly))
            return fail("cannot write into the download directory");
    }

    closeMessageBoxes();
    MainWindow window;
    window.reinit_model();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return fail("the window was not shown");

    // The form's widgets, by their names.
    auto *addressField = window.findChild<QLineEdit *>(QStringLiteral("chanUrlEdit"));
    auto *fetch = window.findChild<QPushButton *>(QStringLiteral("getVidListButton"));
    auto *download = window.findChild<QPushButton *>(QStringLiteral("downloadSelectedVidsButton"));
    auto *view = window.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!addressField || !fetch || !download || !view)
        return fail("the window lacks a widget of its form");
    addressField->setText(address);
    QTest::mouseClick(fetch, Qt::LeftButton);
    if (!waitFor([&] { return fetch->isEnabled() && view->model()->rowCount() > 0; }, 60))
        return fail("the playlist did not arrive");
    // Rows whose completion is still being worked out are checked only once it is known.
    QTest::qWait(500);

    int checked = 0;
    for (int row = 0; row < view->model()->rowCount() && checked < ROWS_TO_DOWNLOAD; ++row) {
        if (view->model()->index(row, 0).flags().testFlag(Qt::ItemIsEnabled)) {
            check(view, row);
            ++checked;
        }
    }
    QTest::mouseClick(download, Qt::LeftButton);

    // Under way: every started download shows a percentage, at least one past a quarter.
    const auto underWay = [&] {
        int running = 0;
        double furthest = 0;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const double percent = percentage(view->model(), row);
            if (percent >= 0 && percent < 100) {
                ++running;
                furthest = std::max(furthest, percent);
            }
        }
        return running == checked && furthest >= 25;
    };
    if (!waitFor(underWay, 120)) {
        for (int row = 0; row < view->model()->rowCount(); ++row)
            std::fprintf(stderr, "row %d: %s | %s\n", row, qPrintable(view->model()->index(row, 1).data().toString()),
                qPrintable(view->model()->index(row, ListModel::ProgressColumn).data().toString()));
        return fail("the downloads did not get under way");
    }
    view->clearSelection();
    view->setCurrentIndex({});
    addressField->setCursorPosition(0);
    // Widened as a user with long titles would; the list rebuild leaves it at half the screen.
    window.resize(WINDOW_WIDTH, window.height());
    QTest::qWait(200);

    if (!window.grab().save(output))
        return fail("cannot save the screenshot");
    return 0; // the window stops the downloads as it closes
}
