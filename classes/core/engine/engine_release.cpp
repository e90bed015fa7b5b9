// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_release.h"

#include "core/engine/openpgp_verifier.h"
#include "core/process/http_get.h"
#include "core/text/json_fields.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkReply>
#include <QRegularExpression>

#include <utility>

namespace {

// Fetches release information and files over HTTP and supplies the means to check them. get and
// getToFile test the address, build the request with releaseRequest, whose redirect hook applies
// the same address rule, and turn a failed reply into text with problemOf. ReleaseInfo::parse
// turns the metadata into assets to fetch. signatureProblem judges a checksum list and
// checksumFromList reads an expected hash from it; comparing that with the hash getToFile returns
// is left to the caller.
const int stallTimeoutMs = 30000;

// What went wrong with a GET of url; empty when its answer is the whole file.
QString problemOf(const HttpGet::Reply &reply, const QUrl &url)
{
    switch (reply.end) {
    case HttpGet::Reply::End::Stopped:
        //: why a download ended early: the user cancelled it
        return QCoreApplication::translate("ReleaseDownloader", "stopped");
    case HttpGet::Reply::End::TooLarge:
        return QCoreApplication::translate("ReleaseDownloader", "%1 is larger than expected").arg(url.toString());
    // Here an empty text does not mean success, so getToFile tests for this end before it calls
    // problemOf.
    case HttpGet::Reply::End::SinkFailed:
        return QString(); // the sink says what failed
    // The reason is worked out again from the refused address; the fallback text serves when the
    // address rule itself has no objection.
    case HttpGet::Reply::End::RedirectRefused:
        //: %1 and %2 are addresses, %3 why the second one is refused
        return QCoreApplication::translate("ReleaseDownloader", "%1 redirects to %2, which is refused: %3")
            .arg(url.toString(), reply.url.toString(),
                releaseAddressProblem(reply.url).value_or(
                    QCoreApplication::translate("ReleaseDownloader", "it leaves https")));
    // Finished does not yet mean success: the error, the status and cutShort are judged below.
    case HttpGet::Reply::End::Finished:
        break;
    }
    if (reply.error != QNetworkReply::NoError) {
        // Qt reports HTTP failures such as 404 as network errors too, so the status is looked at
        // first to give the server's own answer.
        if (reply.statusCode && *reply.statusCode >= 400)
            //: %1 is the HTTP status code, %2 the server's reason phrase, %3 the address
            return QCoreApplication::translate("ReleaseDownloader", "the server answered %1 %2 for %3")
                .arg(*reply.statusCode)
                .arg(reply.reasonPhrase, reply.url.toString());
        //: %1 is the address, %2 the network error
        return QCoreApplication::translate("ReleaseDownloader", "%1 could not be downloaded (%2)")
            .arg(reply.url.toString(), reply.errorString);
    }
    if (reply.cutShort)
        return QCoreApplication::translate("ReleaseDownloader", "the download of %1 was cut short").arg(url.toString());
    return QString();
}

HttpGet::Request releaseRequest(const QUrl &url, qint64 maxBytes, const ReleaseDownloader::Progress &progress)
{
    HttpGet::Request request;
    request.url = url;
    request.transferTimeoutMs = stallTimeoutMs;
    request.maxBytes = maxBytes;
    // Identity: what is hashed is what the server sent, and nothing unpacks on the way.
    request.headers = {{"User-Agent", "Velmora"},
        {"Accept", "application/vnd.github+json, application/octet-stream;q=0.9, */*;q=0.8"},
        {"Accept-Encoding", "identity"}};
    request.progress = progress;
    request.allowRedirect = [](const QUrl &target) { return !releaseAddressProblem(target); };
    return request;
}

} // namespace

std::optional<QString> releaseAddressProblem(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    const bool hasHost = url.isValid() && !url.host().isEmpty();
    if (hasHost && scheme == QLatin1String("https"))
        return std::nullopt;
    // Plain HTTP never leaves this computer (a local test server or mirror).
    if (hasHost && scheme == QLatin1String("http") && isLoopbackHost(url.host()))
        return std::nullopt;
    return QCoreApplication::translate("ReleaseDownloader", "%1 is not an https address").arg(url.toString());
}

bool isLoopbackHost(const QString &host)
{
    // QHostAddress only parses literal addresses and looks nothing up: any name other than
    // localhost gives a null address, which is not loopback.
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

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
    // The order of names decides, not the order of the release's assets.
    for (const QString &name : names) {
        if (auto found = asset(name))
            return found;
    }
    return std::nullopt;
}

std::optional<ReleaseInfo> ReleaseInfo::parse(const QByteArray &json, const QUrl &metadataUrl, QString *error)
{
    const std::optional<JsonFields::Json> root = JsonFields::parsed(json);
    // A missing root also leaves tag empty, so the one check below covers both and *root can be
    // used after it. Only the tag is required; a release without assets still parses.
    const std::optional<QString> tag = root ? JsonFields::optionalText(*root, "tag_name") : std::nullopt;
    if (!tag) {
        *error = tr("the release information from %1 could not be read").arg(metadataUrl.toString());
        return std::nullopt;
    }
    ReleaseInfo info;
    info.tag = *tag;
    for (const JsonFields::Json &object : JsonFields::arrayOrEmpty(*root, "assets")) {
        ReleaseAsset asset;
        asset.name = JsonFields::text(object, "name");
        asset.url = metadataUrl.resolved(QUrl(JsonFields::text(object, "browser_download_url")));
        const QString digest = JsonFields::text(object, "digest");
        // The 7 skips "sha256:". A digest of another kind leaves sha256 empty, and lower case
        // matches the form that sha256Hex and getToFile return.
        if (digest.startsWith(QLatin1String("sha256:")))
            asset.sha256 = digest.mid(7).toLower();
        // An unusable entry is skipped without failing the whole release.
        if (!asset.name.isEmpty() && asset.url.isValid())
            info.assets.append(asset);
    }
    return info;
}

std::optional<QByteArray> ReleaseDownloader::get(
    const QUrl &url, qint64 maxBytes, QString *error, const Progress &progress)
{
    // The hook in releaseRequest judges redirect targets, so the first address has to be checked
    // here. error must not be null.
    if (const std::optional<QString> refused = releaseAddressProblem(url)) {
        *error = *refused;
        return std::nullopt;
    }
    HttpGet::Reply reply = HttpGet::get(releaseRequest(url, maxBytes, progress));
    const QString problem = problemOf(reply, url);
    if (!problem.isEmpty()) {
        *error = problem;
        return std::nullopt;
    }
    // reply is not const, so the body is moved out instead of copied.
    return std::move(reply.body);
}

std::optional<QString> ReleaseDownloader::getToFile(
    const QUrl &url, qint64 maxBytes, QIODevice &out, QString *error, const Progress &progress)
{
    if (const std::optional<QString> refused = releaseAddressProblem(url)) {
        *error = *refused;
        return std::nullopt;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QString writeError;
    HttpGet::Request request = releaseRequest(url, maxBytes, progress);
    // The sink refers to local variables, which works because HttpGet::get blocks until the
    // transfer has ended. A short write counts as a failure and returns false to end the download.
    request.sink = [&](const QByteArray &piece) {
        hash.addData(piece);
        if (out.write(piece) == piece.size())
            return true;
        writeError
            = tr("could not write the download of %1 (is the disk full?): %2").arg(url.toString(), out.errorString());
        return false;
    };
    const HttpGet::Reply reply = HttpGet::get(request);
    // writeError is chosen first because problemOf returns nothing for a failed sink, which would
    // otherwise pass as success.
    const QString problem = reply.end == HttpGet::Reply::End::SinkFailed ? writeError : problemOf(reply, url);
    if (!problem.isEmpty()) {
        *error = problem;
        return std::nullopt;
    }
    // The hash covers the pieces as they arrived, not what is read back from out, and out is not
    // flushed here.
    return QString::fromLatin1(hash.result().toHex());
}

QString sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

std::optional<QString> checksumFromList(const QByteArray &sums, const QString &name)
{
    // After the 64 hex digits come a space and a mode mark, a second space for text or * for
    // binary; the rest is the file name.
    static const QRegularExpression line(QStringLiteral("^([0-9a-fA-F]{64}) [ *](.+)$"));
    const QStringList lines = QString::fromUtf8(sums).split(QLatin1Char('\n'));
    for (const QString &text : lines) {
        // Trimming also removes the carriage return of a list with Windows line ends.
        const QRegularExpressionMatch match = line.match(text.trimmed());
        // The name must match exactly, including case, and the first matching line wins.
        if (match.hasMatch() && match.captured(2) == name)
            return match.captured(1).toLower();
    }
    return std::nullopt;
}

std::optional<QString> signatureProblem(const QString &keyringPath, const QByteArray &data, const QByteArray &signature)
{
    QFile file(keyringPath);
    // A keyring that cannot be opened or parsed is returned as a problem, so it cannot pass for a
    // good signature.
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("ReleaseDownloader", "the release key %1 could not be read")
            .arg(keyringPath);
    QString error;
    const std::optional<OpenPgpVerifier> verifier = OpenPgpVerifier::fromKeyring(file.readAll(), &error);
    if (!verifier)
        return QCoreApplication::translate("ReleaseDownloader", "the release key %1 could not be read: %2")
            .arg(keyringPath, error);
    // data has to be the exact bytes that were signed; even a changed line end makes the signature
    // fail.
    if (const std::optional<QString> problem = verifier->problem(data, signature))
        return QCoreApplication::translate(
            "ReleaseDownloader", "the signature of the checksum list does not match the release key: %1")
            .arg(*problem);
    return std::nullopt;
}
