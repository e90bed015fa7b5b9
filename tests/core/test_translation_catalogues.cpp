// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues of i18n/: complete (every text of the code and forms translated, none left over),
// with the placeholders of their English sources and the plural forms of their language, and
// compiled into the program so that the display language finds them.
#include "core/text/display_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Checks the translation files in three ways: by reading their XML straight from the source tree,
// by running lupdate over a copy, and by asking Qt's translators for the same texts at run time.
// readCatalogue turns one .ts file into a Catalogue of Message values, which the tests then
// compare with the plural rules, with lupdate's result or with what the program would show. The
// per-language tests take their rows from addLanguages. The last tests turn to DisplayLanguage
// itself: how a setting resolves to a language code, and what installing and uninstalling a
// language changes.
const QString SOURCE_DIR = QStringLiteral(VELMORA_SOURCE_DIR);

// Context, source and comment together identify a message: the same source may occur twice in one
// context when the comments differ.
struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translationType; // "unfinished", "obsolete", "vanished" or empty
    bool numerus = false;
    QStringList translations; // the one text, or each plural form
};

struct Catalogue
{
    QString language;
    QList<Message> messages;
    // Empty when the file opened and parsed. After a parse error the messages read up to that
    // point stay in the list, so check this before trusting them.
    QString error;
};

// Expects the reader on the start of a message element and leaves it on the matching end, so the
// caller's loop goes on with the next sibling. Every child has to be consumed in full, by
// readElementText, the inner loop or skipCurrentElement, or the nesting would get out of step.
void readMessage(QXmlStreamReader &xml, Message &message)
{
    message.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            message.comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.translationType = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.numerus) {
                message.translations = {xml.readElementText()};
                continue;
            }
            // A plural translation holds one child element per form, in the order of the
            // language's plural rules. The loop stops at the end of the translation element.
            while (xml.readNextStartElement())
                message.translations.append(xml.readElementText());
        } else {
            xml.skipCurrentElement();
        }
    }
}

Catalogue readCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    // With another root element the language stays empty, which the comparison with the expected
    // code then catches.
    if (xml.readNextStartElement() && xml.name() == u"TS")
        catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != u"context") {
            xml.skipCurrentElement();
            continue;
        }
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                Message message;
                // The context's name is copied as read so far, so it has to come before the
                // messages in the file.
                message.context = context;
                readMessage(xml, message);
                catalogue.messages.append(message);
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    // The loops above end in the same way at the end of the document and at a parse error; only
    // this tells the two apart.
    if (xml.hasError())
        catalogue.error = xml.errorString();
    return catalogue;
}

QString cataloguePath(const QString &code)
{
    return QDir(SOURCE_DIR).filePath(QStringLiteral("i18n/velmora_%1.ts").arg(code));
}

// The placeholders of a text, "%1" and "%n" alike.
QSet<QString> placeholders(const QString &text)
{
    // Digits are taken greedily, so "%10" is one placeholder and not "%1" followed by a zero. As
    // the result is a set, order and repeats do not count: "%1 of %2" matches "%2: %1".
    static const QRegularExpression pattern(QStringLiteral("%(\\d+|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.insert(match.captured());
    return found;
}

QString describe(const Message &message)
{
    // Both values go into one arg() call, which fills them in a single pass. Chained calls would
    // take a "%1" inside the source text for a place to fill.
    return QStringLiteral("%1: \"%2\"").arg(message.context, message.source);
}

// The PATH comes first, then a fixed path that is not checked here: if nothing is there, the start
// fails and the calling test reports it.
QString lupdateProgram()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("lupdate"));
    return found.isEmpty() ? QStringLiteral("/usr/lib/qt6/bin/lupdate") : found;
}

} // namespace

// Qt Test runs the private slots in the order declared, each test once per row of its _data slot.
// addLanguages is no slot, so it is not run as a test.
class TestTranslationCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslatedWithItsPlaceholders_data();
    void everyTextTranslatedWithItsPlaceholders();
    void catalogueHoldsEveryTextOfTheCode_data();
    void catalogueHoldsEveryTextOfTheCode();
    void compiledCatalogueLoads_data();
    void compiledCatalogueLoads();
    void englishCountsReadAsEnglish_data();
    void englishCountsReadAsEnglish();
    void settingResolvesToAShippedLanguage_data();
    void settingResolvesToAShippedLanguage();
    void chosenLanguageBringsItsFormats();

private:
    void addLanguages(bool withEnglish);
};

void TestTranslationCatalogues::addLanguages(bool withEnglish)
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("pluralForms");
    // Qt's plural rules: one form in Japanese; zero, one, two, few, many and other in Arabic.
    const QHash<QString, int> forms {{QStringLiteral("ja"), 1}, {QStringLiteral("ar"), 6}};
    if (withEnglish)
        QTest::newRow("en") << QStringLiteral("en") << 2;
    // Languages not in the table count as having two forms: "de" gives 2, "ja" 1 and "ar" 6.
    for (const DisplayLanguage::Choice &language : DisplayLanguage::shipped())
        QTest::newRow(qPrintable(language.code)) << language.code << forms.value(language.code, 2);
}

void TestTranslationCatalogues::everyTextTranslatedWithItsPlaceholders_data()
{
    addLanguages(true);
}

void TestTranslationCatalogues::everyTextTranslatedWithItsPlaceholders()
{
    QFETCH(QString, code);
    QFETCH(int, pluralForms);
    const Catalogue catalogue = readCatalogue(cataloguePath(code));
    QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
    QCOMPARE(catalogue.language, code);
    // English holds the plural texts alone.
    QVERIFY(!catalogue.messages.isEmpty() || code == u"en");
    // Collected over the whole catalogue, so that one failure lists every faulty message and not
    // just the first.
    QStringList problems;
    for (const Message &message : catalogue.messages) {
        if (!message.translationType.isEmpty()) {
            problems.append(QStringLiteral("%1 is %2").arg(describe(message), message.translationType));
            continue;
        }
        if (message.numerus && message.translations.size() != pluralForms)
            problems.append(QStringLiteral("%1 has %2 plural forms").arg(describe(message)).arg(message.translations.size()));
        // Each plural form is checked by itself, so a form that writes the number as a word and
        // leaves out "%n" is reported too.
        for (const QString &translation : message.translations) {
            if (translation.trimmed().isEmpty() || placeholders(translation) != placeholders(message.source))
                problems.append(QStringLiteral("%1 -> \"%2\"").arg(describe(message), translation));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestTranslationCatalogues::catalogueHoldsEveryTextOfTheCode_data()
{
    addLanguages(true);
}

// What the catalogue-updating script would do to the catalogue: it must find nothing new to
// translate and nothing to drop.
void TestTranslationCatalogues::catalogueHoldsEveryTextOfTheCode()
{
    QFETCH(QString, code);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // lupdate rewrites the file it is given, so it works on a copy and the source tree stays as it
    // was.
    const QString copy = scratch.filePath(QFileInfo(cataloguePath(code)).fileName());
    QVERIFY(QFile::copy(cataloguePath(code), copy));
    // With -no-obsolete, entries whose text is gone from the code are removed instead of kept and
    // marked, which is what makes the count below fall.
    QStringList arguments {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
        QStringLiteral("-extensions"), QStringLiteral("cpp,h,ui")};
    // Without this, lupdate would add every text of the code to the English catalogue, and all of
    // them would show up as untranslated.
    if (code == u"en")
        arguments.append(QStringLiteral("-pluralonly"));
    for (const char *source : {"main.cpp", "classes", "ui"})
        arguments.append(QDir(SOURCE_DIR).filePath(QString::fromLatin1(source)));
    arguments << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.start(lupdateProgram(), arguments);
    // False when the program did not start as well as when it takes longer than two minutes.
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    QCOMPARE(lupdate.exitCode(), 0);

    const Catalogue before = readCatalogue(cataloguePath(code));
    const Catalogue after = readCatalogue(copy);
    QStringList untranslated;
    // lupdate marks a text it adds as unfinished, so any type left on a message means work for a
    // translator.
    for (const Message &message : after.messages) {
        if (!message.translationType.isEmpty())
            untranslated.append(describe(message));
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("not in the catalogue yet:\n") + untranslated.join(u'\n')));
    // Nothing was added, as shown above, so a difference here means dropped entries: 500 before
    // and 498 after would be two texts no longer in the code.
    QCOMPARE(after.messages.size(), before.messages.size());
}

void TestTranslationCatalogues::compiledCatalogueLoads_data()
{
    addLanguages(false);
}

// Every message of the source catalogue reads the same through the compiled one.
void TestTranslationCatalogues::compiledCatalogueLoads()
{
    QFETCH(QString, code);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("velmora_") + code, QStringLiteral(":/i18n")));
    // load() also tries shorter names, cutting at "_" or ".", so its success alone does not prove
    // that the file asked for was found. The language stored in the file does.
    QCOMPARE(translator.language(), code);
    const Catalogue catalogue = readCatalogue(cataloguePath(code));
    for (const Message &message : catalogue.messages) {
        const QByteArray context = message.context.toUtf8();
        const QByteArray source = message.source.toUtf8();
        const QByteArray comment = message.comment.toUtf8();
        // A count of -1 means no plural. For plural messages 1 picks the form of the language's
        // own rule, which in Arabic is the second, so the result is only checked for being there
        // and not compared with the first form.
        const QString translated = translator.translate(context, source, comment.isEmpty() ? nullptr : comment.constData(),
            message.numerus ? 1 : -1);
        QVERIFY2(!translated.isEmpty(), qPrintable(describe(message)));
        if (!message.numerus)
            QCOMPARE(translated, message.translations.value(0));
    }
}

void TestTranslationCatalogues::englishCountsReadAsEnglish_data()
{
    // English takes the singular for 1 alone; 0 and 2 check the plural on both sides of it.
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
}

// The English plural forms are there in every program, without a display language chosen.
void TestTranslationCatalogues::englishCountsReadAsEnglish()
{
    QFETCH(int, count);
    const Catalogue catalogue = readCatalogue(cataloguePath(QStringLiteral("en")));
    QVERIFY(!catalogue.messages.isEmpty());
    for (const Message &message : catalogue.messages) {
        // The temporary byte arrays live until the end of this full expression. Pointers from
        // constData() kept in variables beforehand would dangle.
        const QString shown = QCoreApplication::translate(message.context.toUtf8().constData(),
            message.source.toUtf8().constData(), message.comment.isEmpty() ? nullptr : message.comment.toUtf8().constData(),
            count);
        QString form = message.translations.value(count == 1 ? 0 : 1);
        // translate() puts the count in place of "%n", so the expected form needs the same: "%n
        // files" with 0 becomes "0 files".
        form.replace(QStringLiteral("%n"), QString::number(count));
        QCOMPARE(shown, form);
        // The text already equals the catalogue's form, so this catches a form that itself still
        // says "(s)".
        QVERIFY2(!shown.contains(u"(s)"), qPrintable(shown));
    }
}

void TestTranslationCatalogues::settingResolvesToAShippedLanguage_data()
{
    // The rows expect "System" and an unknown setting alike to follow the desktop, and a desktop
    // language that is not shipped to end in English. The territory may differ from the
    // catalogue's: "ar_EG" gives "ar", "pt_PT" gives "pt_BR".
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the desktop's language") << QStringLiteral("System") << QStringLiteral("de_DE") << QStringLiteral("de");
    QTest::newRow("Brazil") << QStringLiteral("System") << QStringLiteral("pt_BR") << QStringLiteral("pt_BR");
    QTest::newRow("Portugal gets Brazil's") << QStringLiteral("System") << QStringLiteral("pt_PT") << QStringLiteral("pt_BR");
    QTest::newRow("Arabic of Egypt") << QStringLiteral("System") << QStringLiteral("ar_EG") << QStringLiteral("ar");
    QTest::newRow("not shipped") << QStringLiteral("System") << QStringLiteral("ko_KR") << QStringLiteral("en");
    QTest::newRow("English desktop") << QStringLiteral("System") << QStringLiteral("en_GB") << QStringLiteral("en");
    QTest::newRow("chosen over the desktop") << QStringLiteral("ja") << QStringLiteral("de_DE") << QStringLiteral("ja");
    QTest::newRow("English chosen") << QStringLiteral("en") << QStringLiteral("fr_FR") << QStringLiteral("en");
    QTest::newRow("unknown setting") << QStringLiteral("Deutsch") << QStringLiteral("es_ES") << QStringLiteral("es");
}

void TestTranslationCatalogues::settingResolvesToAShippedLanguage()
{
    QFETCH(QString, setting);
    QFETCH(QString, desktop);
    QFETCH(QString, expected);
    // The desktop's locale is passed in, so the result does not depend on the machine running the
    // test.
    QCOMPARE(DisplayLanguage::resolve(setting, QLocale(desktop)), expected);
}

// A language chosen over the desktop's formats dates as it does; back to the desktop's after.
void TestTranslationCatalogues::chosenLanguageBringsItsFormats()
{
    const QLocale::Language desktop = QLocale::system().language();
    // The language has to differ from the desktop's, or the comparison of locales below would hold
    // without install() doing anything.
    const QString code = desktop == QLocale::Japanese ? QStringLiteral("de") : QStringLiteral("ja");
    QVERIFY(DisplayLanguage::install(code));
    QCOMPARE(QLocale().language(), QLocale(code).language());
    // translate() returns the source text when it finds no translation, so context and text must
    // match an entry of the catalogue exactly.
    QVERIFY(QCoreApplication::translate("DownloadHistoryWindow", "Download history") != u"Download history");
    DisplayLanguage::uninstall();
    QCOMPARE(QLocale().language(), desktop);
    QCOMPARE(QCoreApplication::translate("DownloadHistoryWindow", "Download history"), u"Download history");
}

QTEST_GUILESS_MAIN(TestTranslationCatalogues)
#include "test_translation_catalogues.moc"
