// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_paths.h"
#include "mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>

int main(int argc, char *argv[])
{
    // The downloader's TLS connections trust the bundle shipped beside the executable. A missing
    // bundle leaves the variable alone: pointing it at nothing would break every connection.
    const QString bundle = QDir(applicationDirectory()).filePath(QStringLiteral("cacert.pem"));
    if (QFile::exists(bundle))
        qputenv("SSL_CERT_FILE", QFile::encodeName(bundle));

    QApplication app(argc, argv);
    MainWindow window;
    window.reinit_model();
    window.show();
    return app.exec();
}
