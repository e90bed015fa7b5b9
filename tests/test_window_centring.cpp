// SPDX-License-Identifier: GPL-3.0-or-later
// The main window opens centred, with its final size, on the free area of its screen, offset by
// that area's origin. The offscreen platform is given screens of several sizes and origins (the
// origins stand for panels on the left or top of a desktop).
#include "mainwindow.h"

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
};

// The first is the primary screen.
const ScreenSpec SCREENS[] = {
    {"laptop", QRect(0, 0, 1280, 800)},
    {"wide-right", QRect(1280, 0, 1920, 1080)},
    {"below-panel", QRect(0, 800, 1366, 768)},
    {"small-offset", QRect(3200, 40, 800, 600)},
};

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
    void opensCentredOnThePrimaryScreen();
    void centredOnEachScreen_data();
    void centredOnEachScreen();
};

void TestWindowCentring::opensCentredOnThePrimaryScreen()
{
    QCOMPARE(QGuiApplication::primaryScreen()->name(), QStringLiteral("laptop"));
    MainWindow window;
    window.reinit_model();
    // The 1280 x 800 case: centred with the final 1032 x 638, not with a new window's size.
    QCOMPARE(window.size(), QSize(1032, 638));
    QCOMPARE(window.pos(), QPoint(124, 81));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry(), QRect(124, 81, 1032, 638));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(window.frameGeometry()));
}

void TestWindowCentring::centredOnEachScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("1280 x 800") << "laptop" << QPoint(124, 81);
    QTest::newRow("1920 x 1080, right of another screen") << "wide-right" << QPoint(1280 + 444, 221);
    QTest::newRow("1366 x 768, below another screen") << "below-panel" << QPoint(167, 800 + 65);
    // Larger than the area: the top left corner stays on it.
    QTest::newRow("800 x 600, smaller than the window") << "small-offset" << QPoint(3200, 40);
}

void TestWindowCentring::centredOnEachScreen()
{
    QFETCH(QString, screen);
    QFETCH(QPoint, expected);
    QScreen *target = screenNamed(screen);
    QVERIFY(target);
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
    file.write(QStringLiteral(R"({"screens": [%1]})").arg(screens.join(QLatin1Char(','))).toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configFile.toUtf8());

    QApplication app(argc, argv);
    TestWindowCentring test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_centring.moc"
