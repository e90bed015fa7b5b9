// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Makes the offscreen platform use the screens of configFile; call before the application object
// exists. The platform's arguments are separated by colons, which a Windows path holds after its
// drive letter, so the file is named relative to the working folder.
inline void useOffscreenScreens(const QString &configFile)
{
    const QFileInfo file(configFile);
    QDir::setCurrent(file.absolutePath());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.fileName().toUtf8());
}

// Makes the offscreen platform show one screen of width x height pixels at 96 dpi, named name,
// through a configuration file written into folder; false when the file cannot be written.
inline bool useOneOffscreenScreen(const QString &folder, const QString &name, int width, int height)
{
    QFile file(QDir(folder).filePath(QStringLiteral("screens.json")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral(R"({"screens": [{"name": "%1", "x": 0, "y": 0, "width": %2, "height": %3,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(name)
                   .arg(width)
                   .arg(height)
                   .toUtf8());
    file.close();
    useOffscreenScreens(file.fileName());
    return true;
}
