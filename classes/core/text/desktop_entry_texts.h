// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The texts of the desktop entry (velmora.desktop) that the desktop shows in the user's language:
// its keys and their English values, which are the catalogues' sources (context "DesktopEntry").
struct DesktopEntryText
{
    const char *key;
    const char *english;
};

const QList<DesktopEntryText> &desktopEntryTexts();

// The desktop entry with a "key[language]=" line after each translatable line, for every language
// whose catalogue (installed in the application) translates its text.
QString translateDesktopEntry(const QString &entry, const QList<QString> &languages);
