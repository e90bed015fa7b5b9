// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

class QTranslator;

// The language of Velmora's texts: the desktop's by default, or the one chosen in the settings.
// What is stored is a language code (or "System"), never a translated text, so the settings file
// reads the same in every language.
class DisplayLanguage
{
public:
    struct Choice
    {
        QString code; // as in the catalogue's file name: "de", "pt_BR"
        QString name; // the language's own name: "Deutsch", "Português (Brasil)"
    };

    static const QString SETTING_KEY; // "language"
    static const QString SYSTEM;      // the stored value that follows the desktop

    // The shipped languages besides English, in the order the settings list them.
    static const QList<Choice> &shipped();

    // The shipped language that the setting asks for: its code when it names one ("en" included),
    // else the first of the desktop's languages that is shipped; "en" when none is.
    static QString resolve(const QString &setting, const QLocale &desktop = QLocale::system());

    // Installs Velmora's catalogue for code and Qt's own (standard buttons and dialogs) into the
    // application object. English needs no catalogue besides its plural forms, which are always
    // present. Returns whether Velmora's catalogue was found; the layout direction follows the
    // catalogue (Arabic is right to left), and dates and sizes take the language's formats when it
    // is not the desktop's.
    static bool install(const QString &code);

    // Loads Velmora's compiled catalogue for code into translator; false when there is none.
    static bool loadCatalogue(QTranslator &translator, const QString &code);

    // The file of Qt's own catalogue that install() loaded; empty when none was found.
    static QString qtCatalogueFile();

    // Removes what install() added (tests switch languages within one process).
    static void uninstall();
};
