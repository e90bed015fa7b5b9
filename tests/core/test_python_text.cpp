// SPDX-License-Identifier: GPL-3.0-or-later
// Python's white space, as the python3 on this machine tells it, over every code point.
#include "core/text/python_text.h"

#include <QProcess>
#include <QtTest>

// Asks the installed python3 for every code point whose str.isspace() is true and requires
// isPythonSpace to pick exactly the same ones, in ascending order.
class TestPythonText : public QObject
{
    Q_OBJECT

private slots:
    void spaceIsPythonsOwn();
};

void TestPythonText::spaceIsPythonsOwn()
{
    QProcess python;
    python.start(QStringLiteral("python3"),
        {QStringLiteral("-c"),
            QStringLiteral("import sys\n"
                           "print(' '.join(str(c) for c in range(sys.maxunicode + 1) if chr(c).isspace()))")});
    QVERIFY(python.waitForFinished(120000));
    QCOMPARE(python.exitCode(), 0);
    QList<char32_t> expected;
    for (const QByteArray &number : python.readAllStandardOutput().trimmed().split(' '))
        expected.append(char32_t(number.toUInt()));
    // Had python3 printed nothing, split would still give one empty piece, which toUInt turns into
    // 0; requiring U+0020 makes such a list fail here.
    QVERIFY(expected.contains(U' '));

    QList<char32_t> ours;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (isPythonSpace(c))
            ours.append(c);
    }
    QCOMPARE(ours, expected);
}

QTEST_GUILESS_MAIN(TestPythonText)
#include "test_python_text.moc"
