// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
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
