// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of bench_startup: the least a Qt Widgets program can show, a main window with a
// label, linked against Qt Widgets alone.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("A bare Qt window")));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
