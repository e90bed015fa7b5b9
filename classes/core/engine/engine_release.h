// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

class QIODevice;

// One file of a release, as the release API describes it.
struct ReleaseAsset
{
    QString name;
    QUrl url;
    QString sha256; // lower-case hex from the API's "digest" ("sha256:<hex>"); empty when absent
};

// A release as the GitHub release API (or a mirror of it) answers for releases/latest.
struct ReleaseInfo
{
    Q_DECLARE_TR_FUNCTIONS(ReleaseInfo)

public:
    QString tag;
    QList<ReleaseAsset> assets;

    std::optional<ReleaseAsset> asset(const QString &name) const;
    // The first of names that the release has.
    std::optional<ReleaseAsset> firstAsset(const QStringList &names) const;

    // Addresses are resolved against the metadata's own address, so that a mirror may give
    // relative ones. nullopt (and error set) when the answer is not a release.
    static std::optional<ReleaseInfo> parse(const QByteArray &json, const QUrl &metadataUrl, QString *error);
};

// Blocking HTTP GETs of release files for a worker thread (HttpGet). A request stops early when
// the thread is asked to stop (requestInterruption), when the answer announces or grows beyond its
// limit, or when nothing arrives for a while. Addresses must pass releaseAddressProblem().
class ReleaseDownloader
{
    Q_DECLARE_TR_FUNCTIONS(ReleaseDownloader)

public:
    using Progress = std::function<void(qint64 received, qint64 total)>;
    // The body of a successful answer; nullopt with error set otherwise (HTTP status, network
    // failure, an answer cut short, too large, stopped).
    static std::optional<QByteArray> get(
        const QUrl &url, qint64 maxBytes, QString *error, const Progress &progress = {});
    // The same, written to out as it arrives (never held whole in memory): the SHA-256 (hex) of
    // the bytes written. On failure out may hold a part.
    static std::optional<QString> getToFile(
        const QUrl &url, qint64 maxBytes, QIODevice &out, QString *error, const Progress &progress = {});
};

// Why a release file may not be fetched from url: only https, and plain http to this computer
// (127.0.0.0/8, ::1, localhost). nullopt when it may. Every address of an update passes this rule,
// redirects included.
std::optional<QString> releaseAddressProblem(const QUrl &url);
// 127.0.0.0/8, ::1 or localhost.
bool isLoopbackHost(const QString &host);

QString sha256Hex(const QByteArray &bytes);
// The hex checksum that a GNU sha256sum listing gives for name.
std::optional<QString> checksumFromList(const QByteArray &sums, const QString &name);
// Checks a detached OpenPGP signature against the keys of a keyring file (OpenPgpVerifier, no gpg
// needed). nullopt when the signature is good, else what is wrong.
std::optional<QString> signatureProblem(
    const QString &keyringPath, const QByteArray &data, const QByteArray &signature);
