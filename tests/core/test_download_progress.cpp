// SPDX-License-Identifier: GPL-3.0-or-later
// One rising figure per video from yt-dlp's progress lines (captured from real runs against the
// fixture server), and the texts of the tool tip and status bar.
#include "core/download/download_output_line.h"
#include "core/download/download_progress.h"

#include <QtTest>

// Follows a download's output through its steps: a raw line is sorted by the mark at its start, a
// progress line's text becomes a sample, and samples fed to a DownloadProgress give views, whose
// details become one line of text. setStreams runs before the first update, because its lists
// decide how much of the whole each stream is worth. A slot ending in _data fills the table that
// the slot of the same name fetches by column name, once per row. The tests build their own
// objects, so no state passes between them.
class TestDownloadProgress : public QObject
{
    Q_OBJECT

private slots:
    void markedLines_data();
    void markedLines();
    void parsesTemplateLines_data();
    void parsesTemplateLines();
    void splitStreamsRiseOnce();
    void weightsFallBackToBitRateThenToCount_data();
    void weightsFallBackToBitRateThenToCount();
    void singleStreamFollowsItsBytes();
    void texts_data();
    void texts();
};

void TestDownloadProgress::markedLines_data()
{
    using Kind = DownloadOutputLine::Kind;
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // Only the mark and the one space after it are cut off; the padding inside the text stays,
    // since the percentage is later read with its leading spaces.
    QTest::newRow("progress") << QByteArray("VELMORA_PROG downloading 1 1858 NA 147888.0 22122.5 5   1.3%")
                              << int(Kind::Progress) << "downloading 1 1858 NA 147888.0 22122.5 5   1.3%";
    QTest::newRow("streams") << QByteArray("VELMORA_STREAMS [\"1\", \"2\"]\t[]\t[]\t[800.0, 96.0]\tNA")
                             << int(Kind::Streams) << "[\"1\", \"2\"]\t[]\t[]\t[800.0, 96.0]\tNA";
    QTest::newRow("file: quotes, tab and escapes") << QByteArray(R"(VELMORA_FILE "/d/It's \"big\"\tx \u00e9.mp4")")
                                                   << int(Kind::File) << "/d/It's \"big\"\tx \u00e9.mp4";
    QTest::newRow("file: UTF-8 as it is") << QByteArray("VELMORA_FILE \"/d/\xc3\xa9t\xc3\xa9 %(id)s.mp3\"")
                                          << int(Kind::File) << QStringLiteral("/d/\u00e9t\u00e9 %(id)s.mp3");
    QTest::newRow("post-processing") << QByteArray(R"(VELMORA_POSTPROC "/d/x.m4a")") << int(Kind::PostProcess)
                                     << "/d/x.m4a";
    QTest::newRow("yt-dlp's own line") << QByteArray("[download] Destination: x.mp4") << int(Kind::Other) << "";
    // Without the space the mark does not count, so a longer word that merely begins with it is
    // not taken for progress.
    QTest::newRow("mark without its space") << QByteArray("VELMORA_PROGdownloading") << int(Kind::Other) << "";
    QTest::newRow("mark inside the line") << QByteArray(R"(x VELMORA_FILE "/d/x.mp4")") << int(Kind::Other) << "";
}

void TestDownloadProgress::markedLines()
{
    QFETCH(QByteArray, line);
    QFETCH(int, kind);
    QFETCH(QString, text);
    const DownloadOutputLine parsed = DownloadOutputLine::parse(line);
    QCOMPARE(int(parsed.kind), kind);
    QCOMPARE(parsed.text, text);
}

void TestDownloadProgress::parsesTemplateLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("formatId");
    QTest::addColumn<double>("downloaded");
    QTest::addColumn<double>("speed"); // -1: unknown
    QTest::addColumn<QString>("percent");
    // The fields are status, format id, bytes so far, total, estimated total, speed, seconds left
    // and percentage. Here 1858 of an estimated 147888 is 1.3 %. Of the three spaces before it one
    // separates the fields, and the other two belong to the percentage.
    QTest::newRow("dash video") << "downloading 1 1858 NA 147888.0 22122.58579198945 5   1.3%" << true << "1" << 1858.0
                                << 22122.58579198945 << "  1.3%";
    QTest::newRow("finished") << "finished 2 62867 62867 NA 280648.2 NA 100.0%" << true << "2" << 62867.0 << 280648.2
                              << "100.0%";
    QTest::newRow("no speed yet") << "downloading mp4 1024 115688 NA NA NA   0.9%" << true << "mp4" << 1024.0 << -1.0
                                  << "  0.9%";
    QTest::newRow("the old two-field form") << "downloading  45.3%" << false << "" << 0.0 << -1.0 << "";
}

void TestDownloadProgress::parsesTemplateLines()
{
    QFETCH(QString, line);
    QFETCH(bool, valid);
    QFETCH(QString, formatId);
    QFETCH(double, downloaded);
    QFETCH(double, speed);
    QFETCH(QString, percent);
    const std::optional<ProgressSample> sample = ProgressSample::parse(line);
    QCOMPARE(sample.has_value(), valid);
    // A rejected line has no sample to dereference, so the row's remaining columns are not
    // compared.
    if (!valid)
        return;
    QCOMPARE(sample->formatId, formatId);
    QCOMPARE(sample->downloaded.value_or(-1), downloaded);
    QCOMPARE(sample->speed.value_or(-1), speed);
    QCOMPARE(sample->percentText, percent);
}

void TestDownloadProgress::splitStreamsRiseOnce()
{
    // 800 kbit/s video, 96 kbit/s audio, no sizes: as yt-dlp printed them for the local DASH manifest.
    DownloadProgress progress;
    // Five lists parted by tabs: ids, sizes, approximate sizes, bit rates and video codecs. With
    // both size lists empty the bit rates weigh the streams, and the codec "none" makes the second
    // one the audio stage.
    progress.setStreams(QStringLiteral("[\"1\", \"2\"]\t[]\t[]\t[800.0, 96.0]\t[\"avc1.64001f\", \"none\"]"));
    QVERIFY(progress.isSplit());
    const QStringList lines {
        "downloading 1 834 NA 3336.0 53684.8 0  25.0%",
        "downloading 1 1858 NA 147888.0 22122.5 5   1.3%", // re-estimated: the percentage drops
        "downloading 1 135000 NA 270000.0 62177.1 2  50.0%",
        "finished 1 271067 271067 NA 1446781.5 NA 100.0%",
        "downloading 2 1000 NA 4000.0 1000.0 3  25.0%",
        "downloading 2 500 NA 62867.0 1000.0 3   0.8%",
        "finished 2 62867 62867 NA 280648.2 NA 100.0%",
    };
    // Below any real percentage, so a first view of 0 passes the comparison too.
    double last = -1;
    QStringList stages;
    int hundreds = 0;
    for (const QString &line : lines) {
        const DownloadProgress::View view = progress.update(*ProgressSample::parse(line));
        // Within one stream yt-dlp's own figure falls from 25.0 to 1.3; the view may stand still
        // then, but not go back.
        QVERIFY2(view.percent >= last, qPrintable(line));
        // Counts the steps from below 100 to 100, so that the end is announced once and not also
        // when the video alone is done.
        hundreds += view.percent >= 100 && last < 100;
        last = view.percent;
        // Notes a stage only when it changes; a return to "video" after "audio" would show up as a
        // third entry.
        if (stages.isEmpty() || stages.last() != view.stage)
            stages << view.stage;
    }
    QCOMPARE(last, 100.0);
    QCOMPARE(hundreds, 1);
    QCOMPARE(stages, QStringList({"video", "audio"}));
    QVERIFY(progress.allFinished());
    // The video, weighing 800 of 896, took the figure to 89.2 % when it finished.
    DownloadProgress again;
    again.setStreams(QStringLiteral("[\"1\", \"2\"]\t[]\t[]\t[800.0, 96.0]\t[\"avc1.64001f\", \"none\"]"));
    // 800 / 896 is 89.2857 %, so the figure is cut to one decimal, not rounded up to 89.3. A fresh
    // object is needed because the first one already stands at 100.
    QCOMPARE(again.update(*ProgressSample::parse(lines.at(3))).percent, 89.2);
    QCOMPARE(again.enterStage(QStringLiteral("merging")).stage, QStringLiteral("merging"));
}

void TestDownloadProgress::weightsFallBackToBitRateThenToCount_data()
{
    QTest::addColumn<QString>("streams");
    QTest::addColumn<double>("afterFirst");
    // Fields as yt-dlp prints them, separated by tabs.
    const auto fields = [](const QStringList &parts) { return parts.join(QLatin1Char('\t')); };
    const QString ids = QStringLiteral(R"(["137", "140"])");
    const QString codecs = QStringLiteral(R"(["avc1", "none"])");
    // Sizes win over bit rates: 3000 of 4000 bytes is 75 %, whereas 4000 of 4128 kbit/s would give
    // about 96.9 %.
    QTest::newRow("sizes") << fields({ids, "[3000, 1000]", "[]", "[4000.0, 128.0]", codecs}) << 75.0;
    QTest::newRow("approximate sizes") << fields({ids, "[]", "[900, 100]", "[4000.0, 128.0]", codecs}) << 90.0;
    QTest::newRow("bit rates") << fields({ids, "[]", "[]", "[300.0, 100.0]", codecs}) << 75.0;
    // One size for two streams is not enough to weigh them, so the whole list is passed over and
    // the bit rates give 300 / 400.
    QTest::newRow("some sizes missing") << fields({ids, "[3000]", "[]", "[300.0, 100.0]", codecs}) << 75.0;
    QTest::newRow("nothing known") << fields({ids, "NA", "NA", "NA", "NA"}) << 50.0;
}

void TestDownloadProgress::weightsFallBackToBitRateThenToCount()
{
    QFETCH(QString, streams);
    QFETCH(double, afterFirst);
    DownloadProgress progress;
    progress.setStreams(streams);
    // The sample's own 10 of 10 bytes only says that this stream is complete; its share of the
    // whole comes from setStreams alone.
    QCOMPARE(progress.update(*ProgressSample::parse(QStringLiteral("finished 137 10 10 NA NA NA 100%"))).percent,
        afterFirst);
}

void TestDownloadProgress::singleStreamFollowsItsBytes()
{
    // The argument makes the stage read "audio" although no stream list names one.
    DownloadProgress progress(true);
    progress.setStreams(QStringLiteral("NA\tNA\tNA\tNA\tNA"));
    QVERIFY(!progress.isSplit());
    DownloadProgress::View view
        = progress.update(*ProgressSample::parse(QStringLiteral("downloading mp4 57844 115688 NA 2048.0 28  50.0%")));
    QCOMPARE(view.percent, 50.0);
    QCOMPARE(view.stage, QStringLiteral("audio"));
    QCOMPARE(view.eta.value_or(-1), 28.0);
    view = progress.update(*ProgressSample::parse(QStringLiteral("finished mp4 115688 115688 NA NA NA 100.0%")));
    QCOMPARE(view.percent, 100.0);
}

void TestDownloadProgress::texts_data()
{
    QTest::addColumn<double>("downloaded");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("eta");
    QTest::addColumn<QString>("text");
    // Units step by 1024: 1258291 / 1048576 is 1.2 MiB and 307200 / 1024 is 300.0 KiB.
    QTest::newRow("everything") << 1258291.0 << 5242880.0 << 307200.0 << 10.0
                                << "video: 1.2 MiB of 5.0 MiB, 300.0 KiB/s, about 10 s left";
    // Bytes below 1024 have no decimals, and an unknown total drops the "of" part. 95 s is 1.58
    // min, shown as 2.
    QTest::newRow("minutes") << 500.0 << -1.0 << -1.0 << 95.0 << "video: 500 B, about 2 min left";
    QTest::newRow("hours") << -1.0 << -1.0 << 4404019.2 << 5400.0 << "video: 4.2 MiB/s, about 1.5 h left";
    QTest::newRow("nothing") << -1.0 << -1.0 << -1.0 << -1.0 << "video";
}

void TestDownloadProgress::texts()
{
    QFETCH(double, downloaded);
    QFETCH(double, total);
    QFETCH(double, speed);
    QFETCH(double, eta);
    QFETCH(QString, text);
    // Turns the table's -1 into an absent value; 0 would remain a known one.
    const auto known = [](double value) { return value < 0 ? std::nullopt : std::optional<double>(value); };
    DownloadProgress::View view;
    view.stage = QStringLiteral("video");
    view.downloaded = known(downloaded);
    view.total = known(total);
    view.speed = known(speed);
    view.eta = known(eta);
    QCOMPARE(DownloadProgress::details(view), text);
}

// No application object is created, as nothing here needs an event loop. The moc output is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TestDownloadProgress)
#include "test_download_progress.moc"
