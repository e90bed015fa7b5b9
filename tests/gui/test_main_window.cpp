// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as start-up leaves it: widgets, fonts, focus, actions, About, Exit.
#include "gui/list_view.h"
#include "mainwindow.h"
#include "settings_manager.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

// Builds a real MainWindow for each test and works it as a user would, through simulated keys,
// clicks and triggered actions, with the helpers of window_fixture.h finding the widgets. The
// window is made and shown before a test and destroyed after it, so what one test types or clicks
// does not reach the next. Where an action starts an event loop of its own, the test queues its
// next step beforehand. The last test also starts the built program as a separate process, to see
// what it writes into an empty home.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startStateOfTheWindow();
    void buttonsEndAsArialBold();
    void addressFieldTakesFocusByClickOnly();
    void clearButtonEmptiesTheAddress();
    void actions_data();
    void actions();
    void aboutDialogIsBuiltOnceAndShownTwice();
    void exitEndsTheEventLoopWithZero();
    void applicationWritesDefaultsAndShowsWithoutIcon();

private:
    std::unique_ptr<MainWindow> window;
};

void MainWindowTest::init()
{
    window = std::make_unique<MainWindow>();
    QSignalSpy started(window.get(), &MainWindow::start_finished_signal);
    window->reinit_model();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // What waits until the window is on screen (the clear button, the icons) is there too.
    QVERIFY(!started.isEmpty() || started.wait(60000));
}

void MainWindowTest::cleanup()
{
    // Destroys the window here. If init() merely assigned the next one, that would be built while
    // the old one still existed.
    window.reset();
}

void MainWindowTest::startStateOfTheWindow()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Velmora"));
    QCOMPARE(listView(*window)->model(), listModel(*window));
    QCOMPARE(listModel(*window)->columnCount(), 4);
    QCOMPARE(listModel(*window)->rowCount(), 0);
    QStringList headers;
    for (int column = 0; column < 4; ++column)
        headers << listModel(*window)->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, QStringList({"Download?", "Title", "Link", "Progress"}));
    // There is nothing to download yet, while fetching must be possible from the start.
    QVERIFY(!downloadButton(*window)->isEnabled());
    QVERIFY(fetchButton(*window)->isEnabled());
    QVERIFY(selectAllCheckBox(*window));
    QCOMPARE(selectAllCheckBox(*window)->text(), QStringLiteral("Select All"));
    // The check box exists from the start but stays hidden while the list is empty.
    QVERIFY(!selectAllCheckBox(*window)->isVisible());
    // "Select All" sits under the list, last in the window's vertical layout.
    const QVBoxLayout *layout = windowChild<QVBoxLayout>(*window, QStringLiteral("verticalLayout"));
    QCOMPARE(layout->itemAt(layout->count() - 1)->widget(), selectAllCheckBox(*window));
    QCOMPARE(addressField(*window)->placeholderText(), QStringLiteral("Youtube video, playlist or channel URL"));
    // Built with the window, hidden and a window of its own.
    QVERIFY(aboutDialog() && !aboutDialog()->isVisible());
    // The settings are read (and, the first time, written) as the window starts.
    QVERIFY(QFile::exists(SettingsManager::instance().config_file_path));
}

void MainWindowTest::buttonsEndAsArialBold()
{
    for (QPushButton *button : {fetchButton(*window), downloadButton(*window)}) {
        // family() returns the name that was asked for, not the font that was found, so this also
        // holds on a machine without Arial.
        QCOMPARE(button->font().family(), QStringLiteral("Arial"));
        QCOMPARE(button->font().pointSize(), 12);
        QVERIFY(button->font().bold());
    }
}

void MainWindowTest::addressFieldTakesFocusByClickOnly()
{
    QLineEdit *edit = addressField(*window);
    QCOMPARE(edit->focusPolicy(), Qt::ClickFocus);
    // A widget has the keyboard focus only in an active window, so hasFocus() would be false
    // throughout without this and the loop below would prove nothing.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Gives the first Tab a known widget to start from.
    listView(*window)->setFocus();
    for (int press = 0; press < 8; ++press) {
        // The key goes to whichever widget has the focus at that moment, so the focus moves on
        // with each press.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!edit->hasFocus());
    }
    // The counterpart to the loop: a field that refused the focus altogether would have passed it.
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(edit->hasFocus());
}

void MainWindowTest::clearButtonEmptiesTheAddress()
{
    QLineEdit *edit = addressField(*window);
    QVERIFY(edit->isClearButtonEnabled());
    edit->setText(QStringLiteral("https://example.org"));
    // The clear button is the line edit's own tool button; it shows once there is text.
    QToolButton *clear = nullptr;
    for (QToolButton *button : edit->findChildren<QToolButton *>()) {
        // Asks whether the button would show if the field does, so hidden tool buttons of the
        // field are passed over.
        if (button->isVisibleTo(edit))
            clear = button;
    }
    QVERIFY(clear);
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(edit->text().isEmpty());
}

void MainWindowTest::actions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("themeIcon"); // the icon theme's name; empty: a built-in picture
    QTest::newRow("settings") << "actionSettings"
                              << "menuFile" << 0 << "Ctrl+S" << int(QAction::ApplicationSpecificRole) << "Settings"
                              << "preferences-desktop-personal";
    QTest::newRow("login") << "actionYoutube_login"
                           << "menuFile" << 1 << "Ctrl+Shift+L" << int(QAction::TextHeuristicRole) << "" << "";
    // "Pause all downloads", "Resume all downloads" and "Cancel all downloads" stand between the login and Exit.
    QTest::newRow("exit") << "actionExit"
                          << "menuFile" << 5 << "Ctrl+Q" << int(QAction::QuitRole) << "" << "system-log-out";
    QTest::newRow("about") << "actionAbout"
                           << "menuHelp" << 0 << "" << int(QAction::ApplicationSpecificRole) << "" << "user-available";
    QTest::newRow("donate") << "actionDonate"
                            << "menuHelp" << 1 << "" << int(QAction::TextHeuristicRole) << "Donate to the author"
                            << "face-smile";
}

void MainWindowTest::actions()
{
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(QString, shortcut);
    QFETCH(int, role);
    QFETCH(QString, toolTip);
    QFETCH(QString, themeIcon);
    auto *action = window->findChild<QAction *>(name);
    QVERIFY(action);
    // Given once the window is on screen; the theme's icons only where the desktop has a theme.
    if (themeIcon.isEmpty())
        QVERIFY(!action->icon().isNull());
    else if (QIcon::hasThemeIcon(themeIcon))
        QCOMPARE(action->icon().name(), themeIcon);
    auto *owner = window->findChild<QMenu *>(menu);
    QVERIFY(owner);
    QCOMPARE(owner->actions().value(position), action);
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    QCOMPARE(int(action->menuRole()), role);
    QCOMPARE(action->font().family(), QStringLiteral("Arial"));
    if (!toolTip.isEmpty())
        QCOMPARE(action->toolTip(), toolTip);
    QStringList menus;
    for (QAction *top : window->menuBar()->actions())
        menus << top->text();
    QCOMPARE(menus, QStringList({"File", "Help"}));
}

void MainWindowTest::aboutDialogIsBuiltOnceAndShownTwice()
{
    QDialog *dialog = aboutDialog();
    QVERIFY(dialog);
    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("aboutOkButton"));
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("aboutLabel"));
    QVERIFY(ok && label);
    // The second round shows that closing the dialog neither destroys it nor leaves it unusable.
    for (int opening = 0; opening < 2; ++opening) {
        bool seen = false;
        // The action's trigger() returns only when the dialog has been closed, so the click is
        // queued first and runs inside the dialog's own event loop. If no modal dialog opened,
        // seen would still be false afterwards.
        QTimer::singleShot(0, this, [&] {
            seen = QApplication::activeModalWidget() == dialog;
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        windowChild<QAction>(*window, QStringLiteral("actionAbout"))->trigger();
        QVERIFY(seen);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(aboutDialog(), dialog);
    }
    const QString text = label->text();
    QVERIFY(text.contains(QStringLiteral("Velmora")));
    QVERIFY(text.contains(QStringLiteral("0.4.2")));
    QVERIFY(label->openExternalLinks());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("About"));
    // Without a parent the dialog is not deleted along with a main window.
    QVERIFY(!dialog->parent());
}

void MainWindowTest::exitEndsTheEventLoopWithZero()
{
    // Queued so that it runs inside exec(). Quitting before the event loop has started would have
    // no effect on it.
    QTimer::singleShot(0, windowChild<QAction>(*window, QStringLiteral("actionExit")), &QAction::trigger);
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(99); }); // guard against a hang
    QCOMPARE(QApplication::exec(), 0);
}

void MainWindowTest::applicationWritesDefaultsAndShowsWithoutIcon()
{
    // This test program's directory has no icon.png: the window simply has no icon.
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/icon.png")));
    QVERIFY(window->windowIcon().isNull());

    // The real program with a home of its own writes exactly the default record.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../velmora");
    QVERIFY(QFile::exists(program));
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both variables point into the temporary directory, so the program finds no earlier settings
    // and leaves those of the user running the tests alone.
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(program, {});
    QVERIFY(app.waitForStarted());
    const QString settingsFile = home.filePath(QStringLiteral("config/velmora/user_settings.json"));
    // The program does not end by itself, so the test waits for the file to appear and then stops
    // the process before reading it.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(settingsFile), 60000);
    app.kill();
    app.waitForFinished();
    QFile file(settingsFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The defaults are computed in this process, which has another home. The download directory is
    // therefore replaced: with the home at /tmp/x it becomes /tmp/x/Downloads.
    SettingsRecord expected = SettingsManager::load_default_settings();
    expected.setText(QStringLiteral("download_directory"), home.path() + QStringLiteral("/Downloads"));
    // Compared byte for byte, so the layout of the file counts as well as its values.
    QCOMPARE(file.readAll(), expected.toFileBytes());
}

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
