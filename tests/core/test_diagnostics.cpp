// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/diagnostics.h"
#include "stdout_capture.h"

#include <QtTest>

// Checks that text printed as a diagnostic cannot act on the terminal: control characters come out
// as \x and two lower-case hex digits, while other Unicode passes through unchanged. One test
// compares visibleDiagnostic row by row; the other sends a hostile title through printDiagnostic
// and expects a single captured line.
class TestDiagnostics : public QObject
{
    Q_OBJECT

private slots:
    void visible_data();
    void visible();
    void forgedLineStaysOnItsLine();
};

void TestDiagnostics::visible_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("printed");

    QTest::newRow("plain text as it is") << QString::fromUtf8("Download error for https://x/?v=1: Caf\u00e9 日本 😀")
                                         << QString::fromUtf8("Download error for https://x/?v=1: Caf\u00e9 日本 😀");
    QTest::newRow("screen clear") << QStringLiteral("a\x1b[2Jb") << R"(a\x1b[2Jb)";
    QTest::newRow("line break and carriage return") << QStringLiteral("a\nb\r\nc") << R"(a\x0ab\x0d\x0ac)";
    QTest::newRow("tab, bell, NUL") << QStringLiteral("a\tb\a") + QChar(0) << R"(a\x09b\x07\x00)";
    QTest::newRow("DEL") << QStringLiteral("a\x7f") << R"(a\x7f)";
    // The C1 controls are U+0080 to U+009F, and CSI (U+009B) can open a terminal sequence without
    // any ESC, so it needs an escape too.
    QTest::newRow("C1: NEL and CSI") << QStringLiteral("a") + QChar(0x85) + QChar(0x9B) + QStringLiteral("2J")
                                     << R"(a\x85\x9b2J)";
    // U+00A0 is the first code point after the C1 range, so this row catches a range that reaches
    // one too far.
    QTest::newRow("no-break space and line separator are no controls")
        << QStringLiteral("a") + QChar(0xA0) + QChar(0x2028) << QStringLiteral("a") + QChar(0xA0) + QChar(0x2028);
}

void TestDiagnostics::visible()
{
    QFETCH(QString, line);
    QFETCH(QString, printed);
    QCOMPARE(visibleDiagnostic(line), printed);
}

void TestDiagnostics::forgedLineStaysOnItsLine()
{
    // A title made to clear the terminal and to forge a line of its own.
    const QString title = QStringLiteral("Intro\x1b[2J\nFAKE LINE: Download complete");
    StdoutCapture out;
    printDiagnostic(QStringLiteral("Download error for %1: %2").arg(QStringLiteral("https://x/?v=1"), title));
    const QStringList lines = out.lines();
    // Stdout is put back before the comparison, because Qt Test by default writes its failure
    // report there.
    out.restore();
    QCOMPARE(lines,
        QStringList {
            QStringLiteral(R"(Download error for https://x/?v=1: Intro\x1b[2J\x0aFAKE LINE: Download complete)")});
}

QTEST_GUILESS_MAIN(TestDiagnostics)
#include "test_diagnostics.moc"
