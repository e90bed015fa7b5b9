// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_release.h"

#include "core/engine/openpgp_verifier.h"
#include "core/process/http_get.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QRegularExpression>

#include <archive.h>
#include <archive_entry.h>
#include <memory>
#include <utility>

namespace {

const int stallTimeoutMs = 30000;

// What went wrong with a GET of url; empty when its answer is the whole file.
QString problemOf(const HttpGet::Reply &reply, const QUrl &url)
{
    switch (reply.end) {
    case HttpGet::Reply::End::Stopped:
        return QStringLiteral("stopped");
    case HttpGet::Reply::End::TooLarge:
        return QStringLiteral("%1 is larger than expected").arg(url.toString());
    case HttpGet::Reply::End::Finished:
        break;
    }
    if (reply.error != QNetworkReply::NoError) {
        if (reply.statusCode && *reply.statusCode >= 400)
            return QStringLiteral("the server answered %1 %2 for %3")
                .arg(*reply.statusCode)
                .arg(reply.reasonPhrase, reply.url.toString());
        return QStringLiteral("%1 could not be downloaded (%2)").arg(reply.url.toString(), reply.errorString);
    }
    if (reply.cutShort)
        return QStringLiteral("the download of %1 was cut short").arg(url.toString());
    return QString();
}

} // namespace

std::optional<ReleaseAsset> ReleaseInfo::asset(const QString &name) const
{
    for (const ReleaseAsset &candidate : assets) {
        if (candidate.name == name)
            return candidate;
    }
    return std::nullopt;
}

std::optional<ReleaseAsset> ReleaseInfo::firstAsset(const QStringList &names) const
{
    for (const QString &name : names) {
        if (auto found = asset(name))
            return found;
    }
    return std::nullopt;
}

std::optional<ReleaseInfo> ReleaseInfo::parse(const QByteArray &json, const QUrl &metadataUrl, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    const QJsonObject root = document.object();
    if (!document.isObject() || !root.value(QStringLiteral("tag_name")).isString()) {
        *error = QStringLiteral("the release information from %1 could not be read").arg(metadataUrl.toString());
        return std::nullopt;
    }
    ReleaseInfo info;
    info.tag = root.value(QStringLiteral("tag_name")).toString();
    const QJsonArray assets = root.value(QStringLiteral("assets")).toArray();
    for (const QJsonValue &value : assets) {
        const QJsonObject object = value.toObject();
        ReleaseAsset asset;
        asset.name = object.value(QStringLiteral("name")).toString();
        asset.url = metadataUrl.resolved(QUrl(object.value(QStringLiteral("browser_download_url")).toString()));
        const QString digest = object.value(QStringLiteral("digest")).toString();
        if (digest.startsWith(QLatin1String("sha256:")))
            asset.sha256 = digest.mid(7).toLower();
        if (!asset.name.isEmpty() && asset.url.isValid())
            info.assets.append(asset);
    }
    return info;
}

std::optional<QByteArray> ReleaseDownloader::get(
    const QUrl &url, qint64 maxBytes, QString *error, const Progress &progress)
{
    HttpGet::Request request;
    request.url = url;
    request.transferTimeoutMs = stallTimeoutMs;
    request.maxBytes = maxBytes;
    request.headers = {{"User-Agent", "Velmora"},
        {"Accept", "application/vnd.github+json, application/octet-stream;q=0.9, */*;q=0.8"}};
    request.progress = progress;
    HttpGet::Reply reply = HttpGet::get(request);
    const QString problem = problemOf(reply, url);
    if (!problem.isEmpty()) {
        *error = problem;
        return std::nullopt;
    }
    return std::move(reply.body);
}

QString sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

std::optional<QString> checksumFromList(const QByteArray &sums, const QString &name)
{
    static const QRegularExpression line(QStringLiteral("^([0-9a-fA-F]{64}) [ *](.+)$"));
    const QStringList lines = QString::fromUtf8(sums).split(QLatin1Char('\n'));
    for (const QString &text : lines) {
        const QRegularExpressionMatch match = line.match(text.trimmed());
        if (match.hasMatch() && match.captured(2) == name)
            return match.captured(1).toLower();
    }
    return std::nullopt;
}

std::optional<QString> signatureProblem(const QString &keyringPath, const QByteArray &data, const QByteArray &signature)
{
    QFile file(keyringPath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the release key %1 could not be read").arg(keyringPath);
    QString error;
    const std::optional<OpenPgpVerifier> verifier = OpenPgpVerifier::fromKeyring(file.readAll(), &error);
    if (!verifier)
        return QStringLiteral("the release key %1 could not be read: %2").arg(keyringPath, error);
    if (const std::optional<QString> problem = verifier->problem(data, signature))
        return QStringLiteral("the signature of the checksum list does not match the release key: %1").arg(*problem);
    return std::nullopt;
}

std::optional<QByteArray> zipEntry(const QByteArray &zip, const QString &entryName, QString *error)
{
    std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(), archive_read_free);
    archive_read_support_format_zip(reader.get());
    if (archive_read_open_memory(reader.get(), zip.constData(), size_t(zip.size())) != ARCHIVE_OK) {
        *error = QStringLiteral("the archive could not be opened: %1")
                     .arg(QString::fromUtf8(archive_error_string(reader.get())));
        return std::nullopt;
    }
    archive_entry *entry = nullptr;
    int status;
    while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        if (QString::fromUtf8(archive_entry_pathname(entry)) != entryName) {
            archive_read_data_skip(reader.get());
            continue;
        }
        QByteArray bytes;
        char buffer[65536];
        la_ssize_t got;
        while ((got = archive_read_data(reader.get(), buffer, sizeof buffer)) > 0)
            bytes.append(buffer, got);
        if (got < 0) {
            *error = QStringLiteral("the archive is damaged: %1")
                         .arg(QString::fromUtf8(archive_error_string(reader.get())));
            return std::nullopt;
        }
        return bytes;
    }
    *error = status == ARCHIVE_EOF
        ? QStringLiteral("the archive holds no %1").arg(entryName)
        : QStringLiteral("the archive is damaged: %1").arg(QString::fromUtf8(archive_error_string(reader.get())));
    return std::nullopt;
}
