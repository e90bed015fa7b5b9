// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The desktop entry (velmora.desktop) with a "key[language]=" line after each line whose text the
// desktop shows in the user's language (GenericName, Comment, Keywords), for every language whose
// compiled catalogue translates it (context "DesktopEntry").
QString translateDesktopEntry(const QString &entry, const QList<QString> &languages);
