// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include "core/download/download_queue.h"
#include "get_list_thread.h"
#include "gui/list_view.h"
#include "gui/notice_bar.h"
#include "settings_manager.h"
#if VELMORA_LOGIN_WINDOW
#include "youtube_login_dialog.h"
#endif

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Opens a main window for a GUI test and gives the test handles on its widgets, models, jobs and
// menus, so that it can work the window as a user would. Parts of a window are looked up by object
// name below the window passed in, while the login and about dialogs are searched among the
// application's top-level widgets. The row menu helpers share openRowMenu(), which sends a context
// menu event to the list, and close the menu once they are done. Waits are bounded at 60 seconds
// and end in a warning, not a failure.
std::unique_ptr<MainWindow> openMainWindow(const QString &downloadDirectory)
{
    SettingsManager::instance().get_settings().setText(QStringLiteral("download_directory"), downloadDirectory);
    auto window = std::make_unique<MainWindow>();
    // The spy must exist before the start begins: the signal may already come while exposure is
    // awaited, and wait() sees only later emissions, hence the isEmpty() test first.
    QSignalSpy started(window.get(), &MainWindow::start_finished_signal);
    window->reinit_model();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the main window was not exposed");
    // Its icons and the clear button come once it is on screen.
    if (started.isEmpty() && !started.wait(60000))
        qWarning("the main window did not finish its start");
    return window;
}

QLineEdit *addressField(const MainWindow &window)
{
    return windowChild<QLineEdit>(window, QStringLiteral("chanUrlEdit"));
}

QPushButton *fetchButton(const MainWindow &window)
{
    return windowChild<QPushButton>(window, QStringLiteral("getVidListButton"));
}

QPushButton *downloadButton(const MainWindow &window)
{
    return windowChild<QPushButton>(window, QStringLiteral("downloadSelectedVidsButton"));
}

ListModel *listModel(const MainWindow &window)
{
    return windowChild<ListModel>(window, QStringLiteral("listModel"));
}

VideoListView *listView(const MainWindow &window)
{
    return windowChild<VideoListView>(window, QStringLiteral("treeView"));
}

QCheckBox *selectAllCheckBox(const MainWindow &window)
{
    return windowChild<QCheckBox>(window, QStringLiteral("selectAllCheckBox"));
}

DownloadQueue *downloadQueue(const MainWindow &window)
{
    return windowChild<DownloadQueue>(window, QStringLiteral("downloadQueue"));
}

NoticeBar *noticeBar(const MainWindow &window)
{
    return windowChild<NoticeBar>(window, QStringLiteral("noticeBar"));
}

QList<GetListThread *> listJobs(const MainWindow &window)
{
    // Jobs nested deeper than the window's own children are left out; with no job the list is
    // empty.
    return window.findChildren<GetListThread *>(QStringLiteral("listJob"), Qt::FindDirectChildrenOnly);
}

namespace {

// The first match wins, and an empty wanted accepts any T. Hidden windows count too, so a dialog
// can be found before it is shown.
template<class T> T *topLevel(const std::function<bool(const T *)> &wanted = {})
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *found = qobject_cast<T *>(widget);
        if (found && (!wanted || wanted(found)))
            return found;
    }
    return nullptr;
}

} // namespace

#if VELMORA_LOGIN_WINDOW
YoutubeLoginDialog *loginWindow()
{
    return topLevel<YoutubeLoginDialog>();
}
#endif

QDialog *aboutDialog()
{
    return topLevel<QDialog>(
        [](const QDialog *dialog) { return dialog->objectName() == QLatin1String("aboutDialog"); });
}

QMenu *openRowMenu(const MainWindow &window, int row)
{
    VideoListView *view = listView(window);
    const QModelIndex index = view->model()->index(row, ListModel::TitleColumn);
    // visualRect() is relative to the viewport, so a row scrolled out of sight would give a
    // position outside it.
    view->scrollTo(index);
    const QPoint position = view->visualRect(index).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, view->viewport()->mapToGlobal(position));
    QApplication::sendEvent(view->viewport(), &event);
    // Earlier menus of the same name may still be children of the window; only the open one is
    // visible.
    for (QMenu *menu : window.findChildren<QMenu *>(QStringLiteral("rowContextMenu"))) {
        if (menu->isVisible())
            return menu;
    }
    return nullptr;
}

QStringList rowMenuTexts(const MainWindow &window, int row)
{
    QMenu *menu = openRowMenu(window, row);
    if (!menu)
        return {QStringLiteral("(no menu)")};
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    menu->close();
    return texts;
}

bool chooseFromRowMenu(const MainWindow &window, int row, const QString &text)
{
    QMenu *menu = openRowMenu(window, row);
    if (!menu)
        return false;
    QAction *chosen = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            chosen = action;
    }
    // Triggering comes before closing, while the menu and its actions are certain to exist.
    // Afterwards the pointer is only tested for null: true means the entry was found.
    if (chosen)
        chosen->trigger();
    menu->close();
    return chosen;
}

VideoList listedRows(const MainWindow &window)
{
    const ListModel *model = listModel(window);
    VideoList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append({model->title(row), model->url(row)});
    return rows;
}

// Returns at once when no scan is running, so call it after the scan has begun.
void waitForListScan(const MainWindow &window)
{
    const ListModel *model = listModel(window);
    if (!QTest::qWaitFor([&] { return !model->isScanning(); }, 60000))
        qWarning("the list's completion search did not finish");
}

QString cellText(const MainWindow &window, int row, int column)
{
    return listModel(window)->index(row, column).data().toString();
}
