// SPDX-License-Identifier: GPL-3.0-or-later
// The first two layers of the OpenPGP reader on hand-made input: the ASCII armour around a
// keyring or signature, and the packet headers inside it. Damage in either must be refused with
// its own reason, never read as something else.
#include "core/engine/openpgp_armour.h"
#include "core/engine/openpgp_packets.h"

#include <QtTest>

class OpenPgpPacketsTest : public QObject
{
    Q_OBJECT

private slots:
    void armourIsDecodedOrRefused_data();
    void armourIsDecodedOrRefused();
    void packetHeadersAreReadOrRefused_data();
    void packetHeadersAreReadOrRefused();
};

namespace {

// One new-format signature packet of two bytes, and its armour (radix-64 "wgJhYg==", CRC-24 "G2MK").
const QByteArray onePacket("\xC2\x02"
                           "ab",
    4);

QByteArray armoured(const QByteArray &lines, const QByteArray &kind = "PGP SIGNATURE")
{
    return "-----BEGIN " + kind + "-----\n" + lines + "-----END " + kind + "-----\n";
}

QByteArray packetsOfSize(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += QByteArray("\x88\x00", 2);
    return bytes;
}

} // namespace

void OpenPgpPacketsTest::armourIsDecodedOrRefused_data()
{
    const QString badChecksum = QStringLiteral("the armour checksum of the PGP SIGNATURE block does not match");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("error");

    QTest::newRow("binary as it is") << onePacket << onePacket << QString();
    QTest::newRow("armoured with headers")
        << armoured("Version: GnuPG\nComment: two headers\n\nwgJhYg==\n=G2MK\n") << onePacket << QString();
    QTest::newRow("lines split, CRLF, leading blank")
        << "\r\n  " + armoured("\nwgJh\nYg==\n=G2MK\n").replace('\n', "\r\n") << onePacket << QString();
    QTest::newRow("without checksum") << armoured("\nwgJhYg==\n") << onePacket << QString();
    QTest::newRow("checksum of other bytes") << armoured("\nwgJhYg==\n=R/WK\n") << QByteArray() << badChecksum;
    QTest::newRow("checksum too short") << armoured("\nwgJhYg==\n=G2M=\n") << QByteArray()
                                        << QStringLiteral(
                                               "the armour checksum of the PGP SIGNATURE block does not match");
    QTest::newRow("damaged radix-64") << armoured("\nwgJh*g==\n=G2MK\n") << QByteArray()
                                      << QStringLiteral("the armoured PGP SIGNATURE block is not valid base64");
    QTest::newRow("no end line") << QByteArray("-----BEGIN PGP SIGNATURE-----\n\nwgJhYg==\n=G2MK\n") << QByteArray()
                                 << QStringLiteral("the armoured PGP SIGNATURE block is cut short");
    QTest::newRow("end line of another kind")
        << QByteArray("-----BEGIN PGP SIGNATURE-----\n\nwgJhYg==\n-----END PGP MESSAGE-----\n") << QByteArray()
        << QStringLiteral("the armoured PGP SIGNATURE block is cut short");
    QTest::newRow("block of another kind") << armoured("\nwgJhYg==\n=G2MK\n", "PGP PUBLIC KEY BLOCK") << QByteArray()
                                           << QStringLiteral("no PGP SIGNATURE block in the armoured text");
    QTest::newRow("larger than any signature") << QByteArray(4 * 1024 * 1024 + 1,
        '\xC2') << QByteArray() << QStringLiteral("it is larger than any keyring or signature that is read");
}

void OpenPgpPacketsTest::armourIsDecodedOrRefused()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QFETCH(QString, error);

    QString problem;
    const std::optional<QByteArray> bytes = OpenPgp::binaryOf(input, "PGP SIGNATURE", &problem);
    QCOMPARE(problem, error);
    QCOMPARE(bytes.has_value(), error.isEmpty());
    if (bytes)
        QCOMPARE(*bytes, expected);
}

void OpenPgpPacketsTest::packetHeadersAreReadOrRefused_data()
{
    const QString damaged = QStringLiteral("it has a damaged or cut short packet");
    const QByteArray long192(192, 'x');
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QList<int>>("tags");
    QTest::addColumn<QByteArrayList>("bodies");
    QTest::addColumn<QString>("error");

    QTest::newRow("nothing") << QByteArray() << QList<int>() << QByteArrayList() << QString();
    QTest::newRow("old, one-octet length")
        << QByteArray("\x88\x02xy", 4) << QList<int> {2} << QByteArrayList {"xy"} << QString();
    QTest::newRow("old, two-octet length")
        << QByteArray("\x99\x00\x02xy", 5) << QList<int> {6} << QByteArrayList {"xy"} << QString();
    QTest::newRow("old, four-octet length")
        << QByteArray("\x8A\x00\x00\x00\x02xy", 7) << QList<int> {2} << QByteArrayList {"xy"} << QString();
    QTest::newRow("new, one-octet length") << onePacket << QList<int> {2} << QByteArrayList {"ab"} << QString();
    QTest::newRow("new, two-octet length")
        << QByteArray("\xCE\xC0\x00", 3) + long192 << QList<int> {14} << QByteArrayList {long192} << QString();
    QTest::newRow("new, five-octet length")
        << QByteArray("\xCD\xFF\x00\x00\x00\x02xy", 8) << QList<int> {13} << QByteArrayList {"xy"} << QString();
    QTest::newRow("two packets, empty body")
        << QByteArray("\xCA\x00\xC2\x01z", 5) << QList<int> {10, 2} << QByteArrayList {"", "z"} << QString();
    QTest::newRow("as many packets as are read")
        << packetsOfSize(4096) << QList<int>(4096, 2) << QByteArrayList(4096, QByteArray()) << QString();
    QTest::newRow("one packet too many") << packetsOfSize(4097) << QList<int>() << QByteArrayList()
                                         << QStringLiteral("it holds too many packets");
    QTest::newRow("not a packet header") << QByteArray("\x42\x02xy", 4) << QList<int>() << QByteArrayList()
                                         << QStringLiteral("it is not made of OpenPGP packets");
    QTest::newRow("text after a packet") << onePacket + "text" << QList<int>() << QByteArrayList()
                                         << QStringLiteral("it is not made of OpenPGP packets");
    QTest::newRow("old, indeterminate length") << QByteArray("\x8B"
                                                             "xy",
        3) << QList<int>() << QByteArrayList() << QStringLiteral("it has a packet of indeterminate length");
    QTest::newRow("new, partial length") << QByteArray("\xCB\xE1xy", 4) << QList<int>() << QByteArrayList()
                                         << QStringLiteral("it has a packet of partial length");
    QTest::newRow("body cut short") << QByteArray("\xC2\x05xy", 4) << QList<int>() << QByteArrayList() << damaged;
    QTest::newRow("length cut short") << QByteArray("\xC2\xC0", 2) << QList<int>() << QByteArrayList() << damaged;
    QTest::newRow("four-octet length cut short")
        << QByteArray("\x8A\x00\x00", 3) << QList<int>() << QByteArrayList() << damaged;
    QTest::newRow("second packet cut short")
        << onePacket + QByteArray("\xC2\x03z", 3) << QList<int>() << QByteArrayList() << damaged;
    QTest::newRow("tag zero") << QByteArray("\x80\x00", 2) << QList<int>() << QByteArrayList() << damaged;
}

void OpenPgpPacketsTest::packetHeadersAreReadOrRefused()
{
    QFETCH(QByteArray, input);
    QFETCH(QList<int>, tags);
    QFETCH(QByteArrayList, bodies);
    QFETCH(QString, error);

    QString problem;
    const std::optional<QList<OpenPgp::Packet>> packets = OpenPgp::packetsOf(input, &problem);
    QCOMPARE(problem, error);
    QCOMPARE(packets.has_value(), error.isEmpty());
    if (!packets)
        return;
    QList<int> readTags;
    QByteArrayList readBodies;
    for (const OpenPgp::Packet &packet : *packets) {
        readTags << packet.tag;
        readBodies << packet.body;
    }
    QCOMPARE(readTags, tags);
    QCOMPARE(readBodies, bodies);
}

QTEST_GUILESS_MAIN(OpenPgpPacketsTest)
#include "test_openpgp_packets.moc"
