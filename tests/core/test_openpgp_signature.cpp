// SPDX-License-Identifier: GPL-3.0-or-later
// The in-process OpenPGP signature check against keys and signatures made by the real gpg, with
// gpgv's answer on the same files beside it.
#include "core/engine/engine_release.h"
#include "core/engine/engine_update_request.h"
#include "core/engine/openpgp_verifier.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString ytDlpFingerprint = QStringLiteral("AC0CBBE6848D6A873464AF4E57CF65933B5A7581");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The signature with one byte of its RSA value (at its end) changed.
QByteArray withLastByteFlipped(QByteArray signature)
{
    signature[signature.size() - 1] = char(signature.at(signature.size() - 1) ^ 0x01);
    return signature;
}

// An armoured block whose CRC24 line no longer matches its contents.
QByteArray withBrokenChecksum(QByteArray armoured)
{
    const qsizetype line = armoured.indexOf("\n=");
    armoured[line + 2] = armoured.at(line + 2) == 'A' ? 'B' : 'A';
    return armoured;
}

QStringList fingerprintsOf(const OpenPgpVerifier &verifier)
{
    QStringList fingerprints;
    for (const OpenPgpVerifier::Key &key : verifier.keys())
        fingerprints << QString::fromLatin1(key.fingerprint.toHex().toUpper());
    return fingerprints;
}

} // namespace

class OpenPgpSignatureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keyringsParseAsGpgListsThem_data();
    void keyringsParseAsGpgListsThem();
    void ytDlpReleaseKeyParses();
    void damagedKeyringsAreRefused_data();
    void damagedKeyringsAreRefused();
    void answersBesideGpgv_data();
    void answersBesideGpgv();
    void noCutOfASignatureOrKeyringIsGood();

private:
    // Runs gpg on the test's home (or on home when given); stdout, or a failed check.
    QByteArray gpg(const QStringList &arguments, const QString &home = QString());
    QString fingerprintOf(const QString &userId, const QString &home = QString());
    QByteArray sign(const QString &key, const QString &digest, bool armoured, const QStringList &extra = {},
        const QString &home = QString());
    bool gpgvAccepts(const QString &keyring, const QByteArray &data, const QByteArray &signature);
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QString m_home;
    QString m_expiringHome;
    QString m_rsa4096; // signs with its primary key
    QString m_rsa2048; // certifies only; its subkey signs
    QString m_signingSubkey;
    QString m_stranger; // in the same home, never exported
    QString m_revoked;
    QString m_expiring;
    QByteArray m_data;
    QHash<QString, QByteArray> m_signatures;
};

QByteArray OpenPgpSignatureTest::gpg(const QStringList &arguments, const QString &home)
{
    QProcess process;
    process.start(QStringLiteral("gpg"),
        QStringList {QStringLiteral("--homedir"), home.isEmpty() ? m_home : home, QStringLiteral("--batch"),
            QStringLiteral("--yes"), QStringLiteral("--quiet"), QStringLiteral("--passphrase"), QString(),
            QStringLiteral("--pinentry-mode"), QStringLiteral("loopback")}
            + arguments);
    // Key generation takes a while on a busy machine: wait for it, however long.
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << "gpg" << arguments << "failed:" << process.readAllStandardError();
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

QString OpenPgpSignatureTest::fingerprintOf(const QString &userId, const QString &home)
{
    const QByteArray listing
        = gpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), QStringLiteral("--"), userId}, home);
    for (const QByteArray &line : listing.split('\n')) {
        if (line.startsWith("fpr:"))
            return QString::fromLatin1(line.split(':').value(9));
    }
    return QString();
}

QByteArray OpenPgpSignatureTest::sign(
    const QString &key, const QString &digest, bool armoured, const QStringList &extra, const QString &home)
{
    QStringList arguments {QStringLiteral("--local-user"), key + QLatin1Char('!'), QStringLiteral("--digest-algo"),
        digest, QStringLiteral("--detach-sign"), QStringLiteral("--output"), QStringLiteral("-")};
    if (armoured)
        arguments << QStringLiteral("--armor");
    return gpg(extra + arguments + QStringList {path(QStringLiteral("data"))}, home);
}

bool OpenPgpSignatureTest::gpgvAccepts(const QString &keyring, const QByteArray &data, const QByteArray &signature)
{
    QTemporaryDir work;
    const QString dataFile = work.filePath(QStringLiteral("data"));
    const QString signatureFile = work.filePath(QStringLiteral("data.sig"));
    if (!writeFile(dataFile, data) || !writeFile(signatureFile, signature))
        return false;
    QProcess gpgv;
    gpgv.start(QStringLiteral("gpgv"),
        {QStringLiteral("--homedir"), work.path(), QStringLiteral("--status-fd"), QStringLiteral("1"),
            QStringLiteral("--keyring"), keyring, QStringLiteral("--"), signatureFile, dataFile});
    gpgv.waitForFinished(-1);
    return gpgv.exitStatus() == QProcess::NormalExit && gpgv.exitCode() == 0
        && gpgv.readAllStandardOutput().contains("[GNUPG:] VALIDSIG ");
}

void OpenPgpSignatureTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_home = path(QStringLiteral("gnupg"));
    m_expiringHome = path(QStringLiteral("gnupg-expiring"));
    for (const QString &home : {m_home, m_expiringHome}) {
        QVERIFY(QDir().mkpath(home));
        QVERIFY(QFile::setPermissions(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    m_data = "0123456789abcdef  yt-dlp\nfedcba9876543210  yt-dlp.exe\n";
    QVERIFY(writeFile(path(QStringLiteral("data")), m_data));

    const auto generate = [&](const QString &name, const QString &algorithm, const QString &usage) {
        gpg({QStringLiteral("--quick-gen-key"), name + QStringLiteral(" <") + name + QStringLiteral("@test.invalid>"),
            algorithm, usage, QStringLiteral("never")});
        return fingerprintOf(name);
    };
    m_rsa4096 = generate(QStringLiteral("rsa4096"), QStringLiteral("rsa4096"), QStringLiteral("sign"));
    m_rsa2048 = generate(QStringLiteral("rsa2048"), QStringLiteral("rsa2048"), QStringLiteral("cert"));
    m_stranger = generate(QStringLiteral("stranger"), QStringLiteral("rsa2048"), QStringLiteral("sign"));
    m_revoked = generate(QStringLiteral("revoked"), QStringLiteral("rsa2048"), QStringLiteral("sign"));
    for (const QString &fingerprint : {m_rsa4096, m_rsa2048, m_stranger, m_revoked})
        QCOMPARE(fingerprint.size(), 40);
    gpg({QStringLiteral("--quick-add-key"), m_rsa2048, QStringLiteral("rsa2048"), QStringLiteral("sign"),
        QStringLiteral("never")});
    const QByteArray listing
        = gpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), QStringLiteral("--"), m_rsa2048});
    QStringList fingerprints;
    for (const QByteArray &line : listing.split('\n')) {
        if (line.startsWith("fpr:"))
            fingerprints << QString::fromLatin1(line.split(':').value(9));
    }
    QCOMPARE(fingerprints.size(), 2);
    m_signingSubkey = fingerprints.at(1);

    m_signatures[QStringLiteral("rsa4096 sha256")] = sign(m_rsa4096, QStringLiteral("SHA256"), false);
    m_signatures[QStringLiteral("rsa4096 sha512 armoured")] = sign(m_rsa4096, QStringLiteral("SHA512"), true);
    m_signatures[QStringLiteral("rsa4096 sha384")] = sign(m_rsa4096, QStringLiteral("SHA384"), false);
    m_signatures[QStringLiteral("subkey sha256 armoured")] = sign(m_signingSubkey, QStringLiteral("SHA256"), true);
    m_signatures[QStringLiteral("subkey sha512")] = sign(m_signingSubkey, QStringLiteral("SHA512"), false);
    m_signatures[QStringLiteral("rsa4096 sha1")] = sign(m_rsa4096, QStringLiteral("SHA1"), false);
    m_signatures[QStringLiteral("stranger sha256")] = sign(m_stranger, QStringLiteral("SHA256"), false);
    m_signatures[QStringLiteral("revoked sha256")] = sign(m_revoked, QStringLiteral("SHA256"), false);
    for (auto it = m_signatures.cbegin(); it != m_signatures.cend(); ++it)
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));

    // gpg writes a revocation certificate for every key it makes, disarmed by a leading colon.
    QByteArray revocation = readFile(QDir(m_home).filePath(QStringLiteral("openpgp-revocs.d/%1.rev").arg(m_revoked)));
    revocation.replace(":-----BEGIN", "-----BEGIN");
    QVERIFY(writeFile(path(QStringLiteral("revocation.asc")), revocation));
    gpg({QStringLiteral("--import"), path(QStringLiteral("revocation.asc"))});

    const QStringList exported {m_rsa4096, m_rsa2048, m_revoked};
    QVERIFY(writeFile(path(QStringLiteral("keyring.gpg")), gpg(QStringList {QStringLiteral("--export")} + exported)));
    QVERIFY(writeFile(path(QStringLiteral("keyring.asc")),
        gpg(QStringList {QStringLiteral("--export"), QStringLiteral("--armor")} + exported)));

    // A key made in 2020 that later got an expiry date before the day it signed on.
    const auto at = [](const char *time) { return QStringList {QStringLiteral("--faked-system-time"), time}; };
    gpg(at("20200101T000000")
            + QStringList {QStringLiteral("--quick-gen-key"), QStringLiteral("expiring <expiring@test.invalid>"),
                QStringLiteral("rsa2048"), QStringLiteral("sign"), QStringLiteral("never")},
        m_expiringHome);
    m_expiring = fingerprintOf(QStringLiteral("expiring"), m_expiringHome);
    QCOMPARE(m_expiring.size(), 40);
    m_signatures[QStringLiteral("before expiry")]
        = sign(m_expiring, QStringLiteral("SHA256"), false, at("20200103T000000"), m_expiringHome);
    m_signatures[QStringLiteral("after expiry")]
        = sign(m_expiring, QStringLiteral("SHA256"), false, at("20200120T000000"), m_expiringHome);
    gpg(at("20200105T000000") + QStringList {QStringLiteral("--quick-set-expire"), m_expiring, QStringLiteral("5d")},
        m_expiringHome);
    QVERIFY(writeFile(path(QStringLiteral("expiring.gpg")),
        gpg(at("20200105T000000") + QStringList {QStringLiteral("--export"), m_expiring}, m_expiringHome)));
    QVERIFY(!m_signatures.value(QStringLiteral("before expiry")).isEmpty());
    QVERIFY(!m_signatures.value(QStringLiteral("after expiry")).isEmpty());
}

void OpenPgpSignatureTest::cleanupTestCase()
{
    for (const QString &home : {m_home, m_expiringHome})
        QProcess::execute(QStringLiteral("gpgconf"),
            {QStringLiteral("--homedir"), home, QStringLiteral("--kill"), QStringLiteral("gpg-agent")});
}

void OpenPgpSignatureTest::keyringsParseAsGpgListsThem_data()
{
    QTest::addColumn<QString>("keyring");
    QTest::newRow("binary") << path(QStringLiteral("keyring.gpg"));
    QTest::newRow("armoured") << path(QStringLiteral("keyring.asc"));
}

// Every key and subkey that gpg lists is read, with the same fingerprint; the certify-only
// primary key may not sign, its signing subkey may; the revoked key is known as revoked.
void OpenPgpSignatureTest::keyringsParseAsGpgListsThem()
{
    QFETCH(QString, keyring);
    QString error;
    const std::optional<OpenPgpVerifier> verifier = OpenPgpVerifier::fromKeyring(readFile(keyring), &error);
    QVERIFY2(verifier, qPrintable(error));
    QStringList listed;
    const QByteArray listing = gpg({QStringLiteral("--with-colons"), QStringLiteral("--show-keys"), keyring});
    for (const QByteArray &line : listing.split('\n')) {
        if (line.startsWith("fpr:"))
            listed << QString::fromLatin1(line.split(':').value(9));
    }
    QCOMPARE(fingerprintsOf(*verifier), listed);

    QHash<QString, OpenPgpVerifier::Key> byFingerprint;
    for (const OpenPgpVerifier::Key &key : verifier->keys())
        byFingerprint.insert(QString::fromLatin1(key.fingerprint.toHex().toUpper()), key);
    QCOMPARE(byFingerprint.value(m_rsa4096).bits, 4096);
    QVERIFY(byFingerprint.value(m_rsa4096).canSign);
    QVERIFY(!byFingerprint.value(m_rsa4096).subkey);
    QVERIFY(!byFingerprint.value(m_rsa2048).canSign);
    QCOMPARE(byFingerprint.value(m_signingSubkey).bits, 2048);
    QVERIFY(byFingerprint.value(m_signingSubkey).subkey);
    QVERIFY(byFingerprint.value(m_signingSubkey).canSign);
    QVERIFY(byFingerprint.value(m_revoked).revoked);
    QVERIFY(!byFingerprint.value(m_rsa4096).revoked);
}

void OpenPgpSignatureTest::ytDlpReleaseKeyParses()
{
    const QString armoured = QStringLiteral(VELMORA_TEST_FIXTURES "/../../assets/keys/yt-dlp-release-signing-key.asc");
    // The keyring the update uses, from the built-in resources, and the armoured export beside it.
    for (const QByteArray &keyring : {readFile(EngineUpdateRequest::releaseKeyring()), readFile(armoured)}) {
        QString error;
        const std::optional<OpenPgpVerifier> verifier = OpenPgpVerifier::fromKeyring(keyring, &error);
        QVERIFY2(verifier, qPrintable(error));
        QCOMPARE(fingerprintsOf(*verifier), QStringList {ytDlpFingerprint});
        const OpenPgpVerifier::Key &key = verifier->keys().constFirst();
        QCOMPARE(key.bits, 4096);
        QVERIFY(key.canSign);
        QVERIFY(!key.revoked);
        QVERIFY(!key.expires);
    }
}

void OpenPgpSignatureTest::damagedKeyringsAreRefused_data()
{
    QTest::addColumn<QByteArray>("keyring");
    const QByteArray binary = readFile(EngineUpdateRequest::releaseKeyring());
    const QByteArray armoured = readFile(path(QStringLiteral("keyring.asc")));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("not a key at all\n");
    QTest::newRow("cut short") << binary.left(binary.size() / 2);
    QTest::newRow("armour checksum") << withBrokenChecksum(armoured);
    QTest::newRow("armour without end") << armoured.left(armoured.indexOf("-----END"));
    QTest::newRow("partial length") << QByteArray("\xC6\xE1", 2) + binary.mid(3);
    QTest::newRow("user id only") << QByteArray("\xB4\x03"
                                                "abc",
        5);
}

void OpenPgpSignatureTest::damagedKeyringsAreRefused()
{
    QFETCH(QByteArray, keyring);
    QString error;
    QVERIFY(!OpenPgpVerifier::fromKeyring(keyring, &error));
    QVERIFY(!error.isEmpty());
}

void OpenPgpSignatureTest::answersBesideGpgv_data()
{
    QTest::addColumn<QString>("keyring");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QString>("refusal"); // part of the verifier's answer; empty when it accepts
    QTest::addColumn<bool>("gpgvGood");
    const QString keyring = path(QStringLiteral("keyring.gpg"));
    const QString armouredKeyring = path(QStringLiteral("keyring.asc"));
    const QString expiring = path(QStringLiteral("expiring.gpg"));
    const auto signature = [&](const char *name) { return m_signatures.value(QString::fromLatin1(name)); };
    const QString good;
    const QString mismatch = QStringLiteral("does not match the data");
    const QString unknownKey = QStringLiteral("made by a key that is not in the keyring");
    const QString damaged = QStringLiteral("damaged or cut short");
    QByteArray changed = m_data;
    changed[0] = '1';

    QTest::newRow("rsa4096 sha256") << keyring << m_data << signature("rsa4096 sha256") << good << true;
    QTest::newRow("rsa4096 sha384") << keyring << m_data << signature("rsa4096 sha384") << good << true;
    QTest::newRow("rsa4096 sha512 armoured")
        << keyring << m_data << signature("rsa4096 sha512 armoured") << good << true;
    QTest::newRow("subkey sha256 armoured") << keyring << m_data << signature("subkey sha256 armoured") << good << true;
    QTest::newRow("made before the key expired") << expiring << m_data << signature("before expiry") << good << true;

    QTest::newRow("changed data") << keyring << changed << signature("rsa4096 sha256") << mismatch << false;
    QTest::newRow("longer data") << keyring << m_data + '\n' << signature("subkey sha512") << mismatch << false;
    QTest::newRow("empty data") << keyring << QByteArray() << signature("rsa4096 sha512 armoured") << mismatch << false;
    QTest::newRow("changed signature") << keyring << m_data << withLastByteFlipped(signature("rsa4096 sha256"))
                                       << mismatch << false;
    QTest::newRow("changed subkey signature")
        << keyring << m_data << withLastByteFlipped(signature("subkey sha512")) << mismatch << false;
    QTest::newRow("armour checksum") << keyring << m_data << withBrokenChecksum(signature("rsa4096 sha512 armoured"))
                                     << QStringLiteral("armour checksum") << false;
    QTest::newRow("another key") << keyring << m_data << signature("stranger sha256") << unknownKey << false;
    QTest::newRow("not the key in the keyring")
        << expiring << m_data << signature("rsa4096 sha256") << unknownKey << false;
    QTest::newRow("cut short") << keyring << m_data << signature("rsa4096 sha256").chopped(10) << damaged << false;
    QTest::newRow("garbage") << keyring << m_data << QByteArray("\x89\x01\x00garbage", 10) << damaged << false;
    QTest::newRow("text") << keyring << m_data << QByteArray("not a signature\n")
                          << QStringLiteral("not made of OpenPGP packets") << false;
    QTest::newRow("empty") << keyring << m_data << QByteArray() << QStringLiteral("holds no signature") << false;
    QTest::newRow("two signatures, one changed")
        << keyring << m_data << signature("rsa4096 sha256") + withLastByteFlipped(signature("subkey sha512"))
        << mismatch << false;

    // Where this check differs from gpgv: gpgv reads binary keyrings only, and it accepts SHA-1,
    // revoked keys and keys expired at the signature's time with exit code 0.
    QTest::newRow("subkey sha512 armoured keyring")
        << armouredKeyring << m_data << signature("subkey sha512") << good << false;
    QTest::newRow("sha1") << keyring << m_data << signature("rsa4096 sha1") << QStringLiteral("SHA-1") << true;
    QTest::newRow("revoked key") << keyring << m_data << signature("revoked sha256") << QStringLiteral("is revoked")
                                 << true;
    QTest::newRow("made after the key expired")
        << expiring << m_data << signature("after expiry") << QStringLiteral("after the key") << true;
}

void OpenPgpSignatureTest::answersBesideGpgv()
{
    QFETCH(QString, keyring);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, signature);
    QFETCH(QString, refusal);
    QFETCH(bool, gpgvGood);
    QCOMPARE(gpgvAccepts(keyring, data, signature), gpgvGood);

    QString error;
    const std::optional<OpenPgpVerifier> verifier = OpenPgpVerifier::fromKeyring(readFile(keyring), &error);
    QVERIFY2(verifier, qPrintable(error));
    const QString problem = verifier->problem(data, signature).value_or(QString());
    QVERIFY2(refusal.isEmpty() ? problem.isEmpty() : problem.contains(refusal), qPrintable(problem));

    // The update's own check, as the update calls it.
    const std::optional<QString> updateProblem = signatureProblem(keyring, data, signature);
    QCOMPARE(updateProblem.has_value(), !refusal.isEmpty());
    if (updateProblem)
        QCOMPARE(*updateProblem,
            QStringLiteral("the signature of the checksum list does not match the release key: ") + problem);
}

// No prefix of a good signature or keyring is taken for a good one, and none crashes the parser
// (which the fuzz target tries far harder).
void OpenPgpSignatureTest::noCutOfASignatureOrKeyringIsGood()
{
    const QByteArray keyring = readFile(path(QStringLiteral("keyring.gpg")));
    QString error;
    const std::optional<OpenPgpVerifier> verifier = OpenPgpVerifier::fromKeyring(keyring, &error);
    QVERIFY2(verifier, qPrintable(error));
    for (const char *name : {"rsa4096 sha256", "subkey sha256 armoured"}) {
        const QByteArray signature = m_signatures.value(QString::fromLatin1(name));
        QVERIFY(!verifier->problem(m_data, signature));
        // An armoured signature is whole up to the end of its last line.
        const qsizetype whole = signature.endsWith("-----\n") ? signature.size() - 1 : signature.size();
        for (qsizetype size = 0; size < whole; ++size)
            QVERIFY2(verifier->problem(m_data, signature.left(size)), qPrintable(QString::number(size)));
    }
    // The 4096-bit key is the keyring's first: no cut before the end of its self-signature checks
    // its signature as good.
    const qsizetype firstKey = gpg({QStringLiteral("--export"), m_rsa4096}).size();
    QVERIFY(firstKey > 0 && keyring.startsWith(gpg({QStringLiteral("--export"), m_rsa4096})));
    const QByteArray signature = m_signatures.value(QStringLiteral("rsa4096 sha256"));
    for (qsizetype size = 0; size < keyring.size(); size += 3) {
        const std::optional<OpenPgpVerifier> cut = OpenPgpVerifier::fromKeyring(keyring.left(size), &error);
        QCOMPARE(cut && !cut->problem(m_data, signature), cut && size >= firstKey);
    }
}

QTEST_GUILESS_MAIN(OpenPgpSignatureTest)
#include "test_openpgp_signature.moc"
