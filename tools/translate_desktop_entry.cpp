// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the installed desktop entry: the English one with its menu texts in every shipped language
// ("Comment[de]=…"), taken from the catalogues compiled into the program.
//
//   translate_desktop_entry <velmora.desktop> <output> <language>...
#include "core/text/desktop_entry_texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: translate_desktop_entry <velmora.desktop> <output> <language>...\n");
        return 2;
    }
    QFile input(arguments.at(1));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(input.fileName()), qPrintable(input.errorString()));
        return 1;
    }
    const QString entry = translateDesktopEntry(QString::fromUtf8(input.readAll()), arguments.mid(3));
    QSaveFile output(arguments.at(2));
    if (!output.open(QIODevice::WriteOnly) || output.write(entry.toUtf8()) < 0 || !output.flush() || !output.commit()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(output.fileName()), qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}
