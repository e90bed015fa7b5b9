// SPDX-License-Identifier: GPL-3.0-or-later
// How the settings of what lands in the file are read, and what they ask of yt-dlp: what is typed
// never becomes more than a list of languages or categories, values that do not read fall back to
// the defaults, and what a container is known not to hold is not asked for.
#include "core/download/file_contents_rules.h"
#include "core/settings/file_contents.h"
#include "download_test_support.h"

#include <QtTest>

namespace {

// Starts from an empty record, so that every key not listed is absent and the reader falls back to
// its default for it.
SettingsRecord record(const QList<QPair<QString, QString>> &entries)
{
    return withEntries(SettingsRecord(), entries);
}

// Spelled out here instead of taken from the code under test, so that a changed default is
// noticed.
const QString DEFAULT_SERVER = QStringLiteral("https://sponsor.ajay.app");

} // namespace

// Follows the settings along both of their steps: the texts of a record are read into a
// FileContents, and FileContentsRules turns that into options for yt-dlp. The first three tests
// look at the values read, the last one at the options that come out.
class TestFileContentsSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaultsOfARecordWithoutTheKeys();
    void subtitleLanguages_data();
    void subtitleLanguages();
    void sponsorChoices_data();
    void sponsorChoices();
    void askedOfYtDlp_data();
    void askedOfYtDlp();
};

void TestFileContentsSettings::defaultsOfARecordWithoutTheKeys()
{
    const FileContents contents = FileContents::fromSettings(SettingsRecord());
    QCOMPARE(contents.subtitleLanguages, QStringList());
    QVERIFY(!contents.automaticSubtitles);
    QVERIFY(contents.embedSubtitles);
    QVERIFY(contents.embedThumbnail);
    QVERIFY(contents.embedMetadata);
    QVERIFY(contents.embedChapters);
    QCOMPARE(contents.sponsorMode, FileContents::SponsorMode::Off);
    // The order is checked too: it is the one in which chosen categories are returned, whatever
    // order they were typed in.
    QCOMPARE(contents.sponsorCategories,
        QStringList({"sponsor", "selfpromo", "interaction", "intro", "outro", "preview", "music_offtopic"}));
    QCOMPARE(contents.sponsorServer, DEFAULT_SERVER);
}

void TestFileContentsSettings::subtitleLanguages_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("empty") << "" << QStringList {};
    // The word stands for no subtitles, also with blanks around it, and must not end up as a
    // language called "None".
    QTest::newRow("none") << " None " << QStringList {};
    QTest::newRow("all") << "all" << QStringList {"all"};
    // Blanks are cut and the first of two equal items keeps its place: the second "en" and the
    // empty items vanish, and "pt-BR" keeps its capitals.
    QTest::newRow("blanks, repeats and empty items") << " en, de ,en,, pt-BR " << QStringList {"en", "de", "pt-BR"};
    // yt-dlp reads each item as a regular expression: nothing but tag characters gets through
    // (a leading '-' is yt-dlp's own "all but").
    QTest::newRow("patterns dropped") << "en.*, a b, ja, (x|y), -live_chat" << QStringList {"ja", "-live_chat"};
}

void TestFileContentsSettings::subtitleLanguages()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, languages);
    QCOMPARE(FileContents::fromSettings(record({{"subtitles", typed}})).subtitleLanguages, languages);
}

void TestFileContentsSettings::sponsorChoices_data()
{
    QTest::addColumn<SettingsRecord>("settings");
    // The mode travels as a number, so a failed comparison can print both values.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QString>("server");
    // Typed as "outro,sponsor", returned as sponsor, outro.
    QTest::newRow("remove, categories in the table's order")
        << record({{"sponsor_segments", "Remove"}, {"sponsor_categories", "outro,sponsor"}})
        << int(FileContents::SponsorMode::Remove) << QStringList {"sponsor", "outro"} << DEFAULT_SERVER;
    // Modes are matched exactly, so "remove" in small letters is unknown and switches the feature
    // off. Unknown categories are dropped one by one, and the valid "intro" beside them stays.
    QTest::newRow("unknown mode and categories")
        << record({{"sponsor_segments", "remove"}, {"sponsor_categories", "all, poi_highlight, intro"}})
        << int(FileContents::SponsorMode::Off) << QStringList {"intro"} << DEFAULT_SERVER;
    // A key that is present but empty means that no category was chosen; the defaults apply just
    // when the key is missing, as in the next row.
    QTest::newRow("none chosen") << record({{"sponsor_segments", "Mark as chapters"}, {"sponsor_categories", ""}})
                                 << int(FileContents::SponsorMode::Mark) << QStringList {} << DEFAULT_SERVER;
    // Plain http, a port and a path are all kept; the blanks around the address are not.
    QTest::newRow("local server") << record({{"sponsor_segment_server", " http://127.0.0.1:8080/sb "}})
                                  << int(FileContents::SponsorMode::Off) << FileContents::defaultSponsorCategories()
                                  << "http://127.0.0.1:8080/sb";
    // yt-dlp would take anything else for a host name and put https:// before it.
    QTest::newRow("server that is no web address")
        << record({{"sponsor_segment_server", "file:///etc/passwd"}}) << int(FileContents::SponsorMode::Off)
        << FileContents::defaultSponsorCategories() << DEFAULT_SERVER;
}

void TestFileContentsSettings::sponsorChoices()
{
    QFETCH(SettingsRecord, settings);
    QFETCH(int, mode);
    QFETCH(QStringList, categories);
    QFETCH(QString, server);
    const FileContents contents = FileContents::fromSettings(settings);
    QCOMPARE(int(contents.sponsorMode), mode);
    QCOMPARE(contents.sponsorCategories, categories);
    QCOMPARE(contents.sponsorServer, server);
}

// Names the options that must and must not appear, not the complete list, so a row stays valid
// when an unrelated option is added.
void TestFileContentsSettings::askedOfYtDlp_data()
{
    QTest::addColumn<SettingsRecord>("settings");
    QTest::addColumn<bool>("audioOnly");
    QTest::addColumn<QString>("ext"); // known in advance; empty: not known
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("defaults") << SettingsRecord() << false << QString()
                              << QStringList {"--embed-metadata", "--embed-thumbnail"}
                              << QStringList {"--write-subs", "--no-embed-chapters", "--sponsorblock-mark",
                                     "--sponsorblock-remove"};
    QTest::newRow("subtitles beside as SRT")
        << record({{"subtitles", "en"}, {"subtitles_placement", "Save beside the file"}}) << false << QString()
        << QStringList {"--write-subs", "--convert-subs"} << QStringList {"--embed-subs", "--write-auto-subs"};
    // With audio alone there is nothing to embed subtitles in, so they are not even downloaded;
    // the cover picture is still asked for.
    QTest::newRow("audio: none embedded")
        << record({{"subtitles", "en"}, {"subtitles_automatic", "true"}}) << true << "mp3"
        << QStringList {"--embed-thumbnail"} << QStringList {"--write-subs", "--write-auto-subs", "--embed-subs"};
    // The picture is left out because the container is known to be webm. In the first row the
    // container is not known, and the picture is asked for.
    QTest::newRow("a container without room for a picture")
        << SettingsRecord() << false << "webm" << QStringList {} << QStringList {"--embed-thumbnail"};
    // The marks are stored as chapters, so chapters have to be embedded although their own setting
    // is off; otherwise the marks would be lost.
    QTest::newRow("marks are chapters") << record(
        {{"embed_metadata", "false"}, {"embed_chapters", "false"}, {"sponsor_segments", "Mark as chapters"}})
                                        << false << QString()
                                        << QStringList {"--embed-chapters", "--sponsorblock-mark", "--sponsorblock-api"}
                                        << QStringList {"--embed-metadata"};
    // For yt-dlp, embedding metadata includes the chapters, so leaving them out takes an explicit
    // refusal.
    QTest::newRow("tags without chapters")
        << record({{"embed_chapters", "false"}}) << false << QString()
        << QStringList {"--embed-metadata", "--no-embed-chapters"} << QStringList {"--embed-chapters"};
    // Without a category there are no marks to store, so the chapter setting counts again and
    // stays off.
    QTest::newRow("marks without a category: chapters as set")
        << record({{"embed_metadata", "false"}, {"embed_chapters", "false"}, {"sponsor_segments", "Mark as chapters"},
               {"sponsor_categories", ""}})
        << false << QString() << QStringList {} << QStringList {"--embed-chapters", "--sponsorblock-mark"};
    QTest::newRow("no category: no server asked")
        << record({{"sponsor_segments", "Remove"}, {"sponsor_categories", ""}}) << false << QString() << QStringList {}
        << QStringList {"--sponsorblock-remove", "--sponsorblock-api"};
}

void TestFileContentsSettings::askedOfYtDlp()
{
    QFETCH(SettingsRecord, settings);
    QFETCH(bool, audioOnly);
    QFETCH(QString, ext);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    // An empty column becomes "no value", since an empty string would count as a known container.
    const FileContentsRules rules(
        FileContents::fromSettings(settings), audioOnly, ext.isEmpty() ? std::nullopt : std::optional<QString>(ext));
    // The three groups are joined, so a row checks that an option is asked for, not which group it
    // comes from.
    const QStringList options = rules.baseOptions() + rules.thumbnailOptions() + rules.sponsorOptions();
    // as_const keeps the loop from detaching the shared list. On failure the message names the
    // option and shows the complete list.
    for (const QString &option : std::as_const(present))
        QVERIFY2(options.contains(option), qPrintable(option + QStringLiteral(" missing: ") + options.join(' ')));
    for (const QString &option : std::as_const(absent))
        QVERIFY2(!options.contains(option), qPrintable(option + QStringLiteral(" present: ") + options.join(' ')));
}

QTEST_GUILESS_MAIN(TestFileContentsSettings)
#include "test_file_contents_settings.moc"
