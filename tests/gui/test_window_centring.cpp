// SPDX-License-Identifier: GPL-3.0-or-later
// The main window opens centred, with its final size, on the free area of its screen, offset by
// that area's origin. The offscreen platform is given screens of several sizes and origins (the
// origins stand for panels on the left or top of a desktop).
#include "mainwindow.h"
#include "offscreen_platform.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct ScreenSpec
{
    const char *name;
    QRect geometry;
    QPoint centred; // where a 1032 x 638 window belongs on it
};

const ScreenSpec SCREENS[] = {
    // The issue's case: a new window's size would put it at (320, 160), off the right edge.
    {"laptop", QRect(0, 0, 1280, 800), QPoint(124, 81)},
    {"wide-right", QRect(1280, 0, 1920, 1080), QPoint(1280 + 444, 221)},
    {"below-panel", QRect(0, 800, 1366, 768), QPoint(167, 800 + 65)},
    // Smaller than the window: the top left corner stays on the screen.
    {"small-offset", QRect(3200, 40, 800, 600), QPoint(3200, 40)},
};

const ScreenSpec *specOf(const QString &name)
{
    for (const ScreenSpec &spec : SCREENS) {
        if (name == QLatin1String(spec.name))
            return &spec;
    }
    return nullptr;
}

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

} // namespace

class TestWindowCentring : public QObject
{
    Q_OBJECT

private slots:
    void opensCentredOnItsScreen();
    void centredOnEachScreen_data();
    void centredOnEachScreen();
};

void TestWindowCentring::opensCentredOnItsScreen()
{
    // The window opens on the screen under its default position (the platform's primary screen
    // need not be that one).
    MainWindow window;
    window.reinit_model();
    const ScreenSpec *opened = specOf(window.screen()->name());
    QVERIFY(opened);
    QCOMPARE(window.size(), QSize(1032, 638));
    QCOMPARE(window.pos(), opened->centred);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry(), QRect(opened->centred, QSize(1032, 638)));
}

void TestWindowCentring::centredOnEachScreen_data()
{
    QTest::addColumn<QString>("screen");
    for (const ScreenSpec &spec : SCREENS) {
        QTest::addRow("%s %dx%d at %d,%d", spec.name, spec.geometry.width(), spec.geometry.height(), spec.geometry.x(),
            spec.geometry.y())
            << QString::fromLatin1(spec.name);
    }
}

void TestWindowCentring::centredOnEachScreen()
{
    QFETCH(QString, screen);
    QScreen *target = screenNamed(screen);
    QVERIFY(target);
    const QPoint expected = specOf(screen)->centred;
    QCOMPARE(target->availableGeometry().topLeft(), target->geometry().topLeft());

    MainWindow window;
    window.setScreen(target);
    window.center_on_screen();
    QCOMPARE(window.pos(), expected);
    QCOMPARE(window.size(), QSize(1032, 638));
    const QRect available = target->availableGeometry();
    if (available.width() >= 1032 && available.height() >= 638) {
        QVERIFY(available.contains(window.frameGeometry()));
        // Equal margins left and right, top and bottom (to the pixel lost in halving).
        const QRect frame = window.frameGeometry();
        QVERIFY(qAbs((frame.left() - available.left()) - (available.right() - frame.right())) <= 1);
        QVERIFY(qAbs((frame.top() - available.top()) - (available.bottom() - frame.bottom())) <= 1);
    }
}

int main(int argc, char **argv)
{
    // Without frames: a window system's frame is known only once the window is shown.
    QTemporaryDir config;
    if (!config.isValid())
        return 1;
    QStringList screens;
    for (const ScreenSpec &spec : SCREENS) {
        screens << QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5,
                                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
                       .arg(QLatin1String(spec.name))
                       .arg(spec.geometry.x())
                       .arg(spec.geometry.y())
                       .arg(spec.geometry.width())
                       .arg(spec.geometry.height());
    }
    const QString configFile = config.filePath(QStringLiteral("screens.json"));
    QFile file(configFile);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QStringLiteral(R"({"windowFrameMargins": false, "screens": [%1]})")
                   .arg(screens.join(QLatin1Char(',')))
                   .toUtf8());
    file.close();
    useOffscreenScreens(configFile);

    QApplication app(argc, argv);
    TestWindowCentring test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_centring.moc"
