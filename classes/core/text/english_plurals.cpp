// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled into every program that links velmora_core (an interface source), so that English
// texts with a count ("%n videos") read right in tests and tools as in Velmora itself.
#include <QCoreApplication>
#include <QTranslator>

namespace {

void installEnglishPlurals()
{
    static QTranslator translator;
    if (translator.isEmpty() && translator.load(QStringLiteral("velmora_en"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&translator);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)
