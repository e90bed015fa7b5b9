// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/desktop_entry_texts.h"

#include "core/text/display_language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A key of the entry and its English value, which is the catalogues' source.
struct DesktopEntryText
{
    const char *key;
    const char *english;
};

const DesktopEntryText TEXTS[] = {
    //: The kind of program, shown under its name in application menus.
    {"GenericName", QT_TRANSLATE_NOOP("DesktopEntry", "Video Downloader")},
    {"Comment",
        QT_TRANSLATE_NOOP("DesktopEntry", "Download videos from YouTube channels, playlists and single videos")},
    //: Search words of the application menu, each followed by a semicolon (keep the semicolons).
    {"Keywords", QT_TRANSLATE_NOOP("DesktopEntry", "YouTube;video;download;downloader;playlist;channel;yt-dlp;")},
};

// The translated line for key=english in one language's catalogue; empty when it has none.
QString translatedLine(const QTranslator &catalogue, const QString &language, const DesktopEntryText &text)
{
    const QString translated = catalogue.translate("DesktopEntry", text.english);
    if (translated.isEmpty() || translated == QLatin1String(text.english))
        return {};
    // A line break would end the entry's value: the desktop entry format has none.
    return QStringLiteral("%1[%2]=%3").arg(QLatin1String(text.key), language, QString(translated).simplified());
}

} // namespace

QString translateDesktopEntry(const QString &entry, const QList<QString> &languages)
{
    std::vector<std::pair<QString, std::unique_ptr<QTranslator>>> catalogues;
    for (const QString &language : languages) {
        auto catalogue = std::make_unique<QTranslator>();
        if (DisplayLanguage::loadCatalogue(*catalogue, language))
            catalogues.emplace_back(language, std::move(catalogue));
    }
    QStringList lines;
    for (const QString &line : entry.split(u'\n')) {
        lines.append(line);
        for (const DesktopEntryText &text : TEXTS) {
            if (line != QStringLiteral("%1=%2").arg(QLatin1String(text.key), QLatin1String(text.english)))
                continue;
            for (const auto &[language, catalogue] : catalogues) {
                const QString translated = translatedLine(*catalogue, language, text);
                if (!translated.isEmpty())
                    lines.append(translated);
            }
        }
    }
    return lines.join(u'\n');
}
