// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of yt-dlp's output reach their handlers whole, however the output is cut into reads:
// a line split across writes, carriage returns, a last line without a line end, and one line of
// megabytes (a large channel's listing).
#include "core/process/ytdlp.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestYtDlpLines : public QObject
{
    Q_OBJECT

private slots:
    void linesArriveWhole();

private:
    QTemporaryDir m_dir;
};

void TestYtDlpLines::linesArriveWhole()
{
    // A stand-in that writes its output in pieces, with pauses between them so that they arrive
    // in separate reads. It answers the version question that precedes every run.
    const QString program = m_dir.filePath(QStringLiteral("pieces"));
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n"
                 "case \"$*\" in *--version*) echo 2023.03.04; exit 0;; esac\n"
                 "printf 'first\\r\\nsec'; sleep 0.3\n"
                 "printf 'ond\\n'; sleep 0.3\n"
                 "printf 'big:'; head -c 3000000 /dev/zero | tr '\\0' x; sleep 0.3\n"
                 "head -c 3000000 /dev/zero | tr '\\0' y; printf '\\n\\n'\n"
                 "printf 'err one\\nerr ' >&2; sleep 0.3; printf 'two' >&2\n"
                 "printf 'last'\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    YtDlp::setProgramOverride(program);

    QList<QByteArray> out;
    QList<QByteArray> err;
    YtDlp::Options how;
    how.onStdoutLine = [&out](const QByteArray &line) { out.append(line); };
    how.onStderrLine = [&err](const QByteArray &line) { err.append(line); };
    const YtDlpRun run = YtDlp::run({}, {QStringLiteral("http://127.0.0.1:9/")}, how);
    QVERIFY(run.ok());

    QCOMPARE(out.size(), 5);
    QCOMPARE(out.at(0), QByteArray("first"));
    QCOMPARE(out.at(1), QByteArray("second"));
    QCOMPARE(out.at(2), QByteArray("big:") + QByteArray(3000000, 'x') + QByteArray(3000000, 'y'));
    QCOMPARE(out.at(3), QByteArray());
    QCOMPARE(out.at(4), QByteArray("last"));
    QCOMPARE(err, QList<QByteArray>({"err one", "err two"}));
}

QTEST_MAIN(TestYtDlpLines)
#include "test_ytdlp_lines.moc"
