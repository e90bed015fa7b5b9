// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/display_language.h"

#include "core/process/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <functional>
#include <memory>
#include <vector>

// Qt's own widgets turn right to left when the application's catalogue answers "RTL" here; the
// text and the comment are Qt's, so that Velmora's catalogue does it without Qt's catalogues too.
[[maybe_unused]] static const struct
{
    const char *source, *comment;
} LAYOUT_DIRECTION = QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left "
    "languages (such as Hebrew and Arabic) to get proper widget layout.");

const QString DisplayLanguage::SETTING_KEY = QStringLiteral("language");
const QString DisplayLanguage::SYSTEM = QStringLiteral("System");

namespace {

std::vector<std::unique_ptr<QTranslator>> &installedTranslators()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

QString &qtCatalogue()
{
    static QString file;
    return file;
}

// Qt's catalogues: beside the program on Windows (where the package puts them), else Qt's own folder.
QStringList qtCatalogueFolders()
{
    return {QDir(applicationDirectory()).filePath(QStringLiteral("translations")),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

// Installs the catalogue that load puts into a new translator; false when load finds none.
bool installCatalogue(const std::function<bool(QTranslator &)> &load)
{
    auto translator = std::make_unique<QTranslator>();
    if (!load(*translator) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    installedTranslators().push_back(std::move(translator));
    return true;
}

bool loadQtCatalogue(QTranslator &translator, const QString &code)
{
    for (const QString &folder : qtCatalogueFolders()) {
        if (translator.load(QStringLiteral("qtbase_") + code, folder))
            return true;
    }
    return false;
}

// Dates and sizes read as the texts around them do: a language chosen over the desktop's brings
// its own formats; the desktop's own language keeps the desktop's (its country's) formats.
void followLanguageInFormats(const QString &code)
{
    const QLocale chosen(code);
    if (chosen.language() != QLocale::system().language())
        QLocale::setDefault(chosen);
}

} // namespace

const QList<DisplayLanguage::Choice> &DisplayLanguage::shipped()
{
    static const QList<Choice> languages = {
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
    };
    return languages;
}

QString DisplayLanguage::resolve(const QString &setting, const QLocale &desktop)
{
    // English chosen outright, whatever the desktop's language.
    if (setting == QLatin1String("en"))
        return setting;
    for (const Choice &language : shipped()) {
        if (language.code == setting)
            return language.code;
    }
    // "pt-BR" and "pt_BR" alike; a plain "pt" desktop gets the Brazilian catalogue, the only one.
    for (QString wanted : desktop.uiLanguages()) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (wanted.startsWith(QLatin1String("en")))
            return QStringLiteral("en");
        for (const Choice &language : shipped()) {
            if (wanted == language.code || wanted.section(QLatin1Char('_'), 0, 0) == language.code.section(QLatin1Char('_'), 0, 0))
                return language.code;
        }
    }
    return QStringLiteral("en");
}

bool DisplayLanguage::loadCatalogue(QTranslator &translator, const QString &code)
{
    return translator.load(QStringLiteral("velmora_") + code, QStringLiteral(":/i18n"));
}

bool DisplayLanguage::install(const QString &code)
{
    uninstall();
    if (code == QLatin1String("en")) {
        followLanguageInFormats(code);
        return true;
    }
    const bool found = installCatalogue([&code](QTranslator &translator) { return loadCatalogue(translator, code); });
    if (installCatalogue([&code](QTranslator &translator) { return loadQtCatalogue(translator, code); }))
        qtCatalogue() = installedTranslators().back()->filePath();
    followLanguageInFormats(code);
    return found;
}

void DisplayLanguage::uninstall()
{
    for (const std::unique_ptr<QTranslator> &translator : installedTranslators())
        QCoreApplication::removeTranslator(translator.get());
    installedTranslators().clear();
    qtCatalogue().clear();
    QLocale::setDefault(QLocale::system());
}

QString DisplayLanguage::qtCatalogueFile()
{
    return qtCatalogue();
}
