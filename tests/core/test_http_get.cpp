// SPDX-License-Identifier: GPL-3.0-or-later
// The one blocking HTTP GET, against the fixture server on 127.0.0.1: whole answers, the size
// limit, redirects, error statuses, an answer cut short, the headers and progress it passes on,
// giving up when the thread is asked to stop or nothing arrives, the proxy it is given, and the
// cookies it carries.
#include "core/process/http_get.h"
#include "fixture_server.h"

#include <QFile>
#include <QJsonObject>
#include <QNetworkCookie>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <memory>

// Needed for the column that holds the expected way a GET ends.
Q_DECLARE_METATYPE(HttpGet::Reply::End)

namespace {

// A qint64 like Request::maxBytes in the tables: QTest checks that each value streamed into a row
// has its column's type.
constexpr qint64 FILE_SIZE = 200000;

// The letters a to z over and over, so a byte's value depends on its place and pieces joined in
// the wrong order are likely to show. Byte 199999 is 'h', as 199999 % 26 is 7.
QByteArray fileBytes()
{
    QByteArray bytes;
    bytes.reserve(FILE_SIZE);
    for (qint64 i = 0; i < FILE_SIZE; ++i)
        bytes.append(char('a' + i % 26));
    return bytes;
}

} // namespace

// One server, started before the first test, serves a single file to all of them. Its request log
// is shared as well, so a test that reads the log marks its own request with a query string or
// looks only at entries added since it began.
class TestHttpGet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void headersAndProgressArePassedOn();
    void answerCutShortIsNotTakenWhole();
    void givenUp_data();
    void givenUp();
    void givenProxyCarriesLocalRequests();
    void redirectsPassTheRequestsCheck();
    void sinkTakesTheAnswer();
    void cookiesStayOnTheirHosts_data();
    void cookiesStayOnTheirHosts();

private:
    HttpGet::Request requestFor(const QString &path) const;

    // Declared before the server so that it is destroyed after it: the folder outlives the server
    // that reads from it.
    QTemporaryDir m_media;
    std::unique_ptr<FixtureServer> m_server;
};

void TestHttpGet::initTestCase()
{
    QFile file(m_media.filePath(QStringLiteral("data.bin")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // write() returns the number of bytes taken, so a short write fails here and not later as a
    // puzzling mismatch.
    QCOMPARE(file.write(fileBytes()), FILE_SIZE);
    // Closing flushes what QFile still buffers, so that the server finds the whole file.
    file.close();
    m_server = std::make_unique<FixtureServer>(m_media.path());
    QVERIFY(m_server->isRunning());
}

// Sets the address only. Each test changes just the fields it is about, and the rest keep their
// defaults.
HttpGet::Request TestHttpGet::requestFor(const QString &path) const
{
    HttpGet::Request request;
    request.url = QUrl(m_server->url(path));
    return request;
}

void TestHttpGet::answers_data()
{
    QTest::addColumn<QString>("path");
    // -1 means no limit.
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<HttpGet::Reply::End>("end");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("whole"); // the answer is the whole file
    QTest::addColumn<QString>("answeredPath"); // the address answered last
    using End = HttpGet::Reply::End;
    QTest::newRow("no limit") << "/data.bin" << qint64(-1) << End::Finished << 200 << true << "/data.bin";
    QTest::newRow("limit of the file's size")
        << "/data.bin" << FILE_SIZE << End::Finished << 200 << true << "/data.bin";
    // The limit is inclusive: 200000 bytes pass a limit of 200000, but not one of 199999. The
    // status is still 200, since it arrives ahead of the body.
    QTest::newRow("one byte beyond the limit")
        << "/data.bin" << FILE_SIZE - 1 << End::TooLarge << 200 << false << "/data.bin";
    // The reply names the address that answered last, not the one asked for.
    QTest::newRow("redirect followed") << "/redirect?to=/data.bin" << qint64(-1) << End::Finished << 200 << true
                                       << "/data.bin";
    // An HTTP error is still a finished GET. The caller learns of it from the status and the
    // error, not from the end.
    QTest::newRow("error status") << "/status/404" << qint64(-1) << End::Finished << 404 << false << "/status/404";
}

void TestHttpGet::answers()
{
    QFETCH(QString, path);
    QFETCH(qint64, maxBytes);
    QFETCH(HttpGet::Reply::End, end);
    QFETCH(int, status);
    QFETCH(bool, whole);
    QFETCH(QString, answeredPath);
    HttpGet::Request request = requestFor(path);
    request.maxBytes = maxBytes;
    const HttpGet::Reply reply = HttpGet::get(request);
    QCOMPARE(reply.end, end);
    // A missing status counts as 0, which matches no row.
    QCOMPARE(reply.statusCode.value_or(0), status);
    // After TooLarge the test leaves open what the body holds.
    if (end == HttpGet::Reply::End::Finished)
        QCOMPARE(reply.body == fileBytes(), whole);
    QCOMPARE(reply.url.path(), answeredPath);
    // The error is clear only for the whole file: the 404 and the answer beyond the limit must
    // both set it.
    QCOMPARE(reply.error == QNetworkReply::NoError, whole);
    QVERIFY(!reply.cutShort);
    if (status >= 400)
        QVERIFY(!reply.reasonPhrase.isEmpty());
}

void TestHttpGet::headersAndProgressArePassedOn()
{
    // The query string marks this request in the shared log; the server still answers with the
    // same file.
    HttpGet::Request request = requestFor(QStringLiteral("/data.bin?headers"));
    request.headers = {{"User-Agent", "Velmora"}, {"Accept", "application/octet-stream"}};
    QList<std::pair<qint64, qint64>> progress;
    request.progress = [&progress](qint64 received, qint64 total) { progress.append({received, total}); };
    const HttpGet::Reply reply = HttpGet::get(request);
    QCOMPARE(reply.body, fileBytes());
    QVERIFY(!progress.isEmpty());
    // The last report must have both numbers at 200000, so the total is known and reached.
    QCOMPARE(progress.last(), (std::pair<qint64, qint64> {FILE_SIZE, FILE_SIZE}));

    // Kept in one local list, because the iterators below must come from the same list and outlive
    // the search.
    const QList<QJsonObject> requests = m_server->requests();
    const auto seen = std::find_if(requests.cbegin(), requests.cend(), [](const QJsonObject &logged) {
        return logged.value(QStringLiteral("path")).toString() == QLatin1String("/data.bin?headers");
    });
    // Stops here if the request was not logged, as the end iterator must not be read through.
    QVERIFY(seen != requests.cend());
    const QJsonObject headers = seen->value(QStringLiteral("headers")).toObject();
    QCOMPARE(headers.value(QStringLiteral("User-Agent")).toString(), QStringLiteral("Velmora"));
    QCOMPARE(headers.value(QStringLiteral("Accept")).toString(), QStringLiteral("application/octet-stream"));
}

void TestHttpGet::answerCutShortIsNotTakenWhole()
{
    // The server announces the whole file and closes the connection after 1000 bytes.
    const HttpGet::Reply reply = HttpGet::get(requestFor(QStringLiteral("/cut/1000/data.bin")));
    // A broken connection also ends as Finished, so a caller cannot take that alone to mean a
    // complete body.
    QCOMPARE(reply.end, HttpGet::Reply::End::Finished);
    QVERIFY(reply.body.size() < FILE_SIZE);
    // Either sign of the loss is accepted: the cutShort flag or a network error.
    QVERIFY2(reply.cutShort || reply.error != QNetworkReply::NoError, qPrintable(reply.errorString));
}

void TestHttpGet::givenUp_data()
{
    QTest::addColumn<bool>("askToStop");
    QTest::addColumn<HttpGet::Reply::End>("end");
    QTest::newRow("thread asked to stop") << true << HttpGet::Reply::End::Stopped;
    // Qt 6.4 tells a transfer time-out as a cancelled reply.
    QTest::newRow("nothing arrives within the time-out") << false << HttpGet::Reply::End::Finished;
}

void TestHttpGet::givenUp()
{
    QFETCH(bool, askToStop);
    QFETCH(HttpGet::Reply::End, end);
    // The server accepts the request and never answers.
    HttpGet::Request request = requestFor(QStringLiteral("/stall"));
    // Ten minutes is longer than the two-minute wait below, so in the stop row a time-out cannot
    // be what ends the GET. The other row gives up after one second.
    request.transferTimeoutMs = askToStop ? 600000 : 1000;
    HttpGet::Reply reply;
    // get() blocks, and the interruption it must notice belongs to the thread it runs in, so it
    // gets a thread of its own. The reply is written there and read here only after wait() has
    // returned.
    std::unique_ptr<QThread> thread(QThread::create([&] { reply = HttpGet::get(request); }));
    thread->start();
    // This may arrive before get() has sent anything; the outcome must be the same.
    if (askToStop)
        thread->requestInterruption();
    QVERIFY(thread->wait(120000));
    QCOMPARE(reply.end, end);
    QVERIFY(reply.error == QNetworkReply::OperationCanceledError || reply.error == QNetworkReply::TimeoutError);
    QVERIFY(reply.body.isEmpty());
}

void TestHttpGet::givenProxyCarriesLocalRequests()
{
    // A proxy that refuses connections: the local server is not reached directly instead.
    HttpGet::Request request = requestFor(QStringLiteral("/data.bin?through-proxy"));
    request.proxy = QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 1);
    const HttpGet::Reply reply = HttpGet::get(request);
    QVERIFY(reply.error != QNetworkReply::NoError);
    QVERIFY(reply.body.isEmpty());
    // The log proves that nothing went round the proxy. The query string tells this request from
    // the other tests' requests for the same file.
    const QList<QJsonObject> requests = m_server->requests();
    QVERIFY(std::none_of(requests.cbegin(), requests.cend(), [](const QJsonObject &logged) {
        return logged.value(QStringLiteral("path")).toString() == QLatin1String("/data.bin?through-proxy");
    }));
}

void TestHttpGet::redirectsPassTheRequestsCheck()
{
    // Runs the same redirect twice, with the check saying no and then yes.
    for (const bool allowed : {false, true}) {
        HttpGet::Request request = requestFor(QStringLiteral("/redirect?to=/data.bin"));
        QList<QUrl> asked;
        request.allowRedirect = [&asked, allowed](const QUrl &url) {
            asked.append(url);
            return allowed;
        };
        const HttpGet::Reply reply = HttpGet::get(request);
        // The check is asked once for the one redirect, and with the target's address.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().path(), QStringLiteral("/data.bin"));
        // Holds for a refusal too: the reply then names the address that was refused.
        QCOMPARE(reply.url.path(), QStringLiteral("/data.bin"));
        QCOMPARE(reply.end, allowed ? HttpGet::Reply::End::Finished : HttpGet::Reply::End::RedirectRefused);
        QCOMPARE(reply.body == fileBytes(), allowed);
    }
}

void TestHttpGet::sinkTakesTheAnswer()
{
    HttpGet::Request request = requestFor(QStringLiteral("/data.bin"));
    QByteArray taken;
    // Returning true asks for the next piece.
    request.sink = [&taken](const QByteArray &piece) {
        taken += piece;
        return true;
    };
    HttpGet::Reply reply = HttpGet::get(request);
    QCOMPARE(reply.end, HttpGet::Reply::End::Finished);
    // With a sink the body stays empty, and received is what tells the size.
    QVERIFY(reply.body.isEmpty());
    QCOMPARE(reply.received, FILE_SIZE);
    QCOMPARE(taken, fileBytes());
    QVERIFY(!reply.cutShort);

    // A sink that cannot take a piece (a full disk) gives the GET up.
    request.sink = [](const QByteArray &) { return false; };
    reply = HttpGet::get(request);
    QCOMPARE(reply.end, HttpGet::Reply::End::SinkFailed);
}

// A cookie of 127.0.0.1 goes there and nowhere else: "localhost" is the same server under
// another name, and a redirect between the two names carries the cookie only where it belongs.
void TestHttpGet::cookiesStayOnTheirHosts_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("within the host") << "127.0.0.1"
                                     << "127.0.0.1";
    // The first request carries the cookie and the redirected one must not.
    QTest::newRow("to another host") << "127.0.0.1"
                                     << "localhost";
    // The reverse: the cookie is absent at first and has to be added for the redirect's target.
    QTest::newRow("from another host") << "localhost"
                                       << "127.0.0.1";
    QTest::newRow("between other hosts") << "localhost"
                                         << "localhost";
}

void TestHttpGet::cookiesStayOnTheirHosts()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    const QString port = QString::number(m_server->port());
    const QString target = QStringLiteral("http://%1:%2/data.bin").arg(to, port);
    HttpGet::Request request;
    // The target is itself an address inside a query value, so it is percent-encoded. arg() with
    // several strings fills them in one pass, so the "%3A" and "%2F" of the encoded text are not
    // taken for place markers.
    request.url = QUrl(QStringLiteral("http://%1:%2/redirect?to=%3")
                           .arg(from, port, QString::fromLatin1(QUrl::toPercentEncoding(target))));
    QNetworkCookie cookie("SOCS", "CAI");
    cookie.setDomain(QStringLiteral("127.0.0.1"));
    cookie.setPath(QStringLiteral("/"));
    request.cookies = {cookie};
    // Set together with a cookie of the request's own, which must still be sent.
    request.refuseCookies = true;

    // The log already holds earlier requests; mid(before) below keeps only this row's.
    const qsizetype before = m_server->requests().size();
    const HttpGet::Reply reply = HttpGet::get(request);
    QCOMPARE(reply.end, HttpGet::Reply::End::Finished);
    QCOMPARE(reply.error, QNetworkReply::NoError);
    QCOMPARE(reply.url, QUrl(target));
    QVERIFY(reply.body == fileBytes());

    const QList<QJsonObject> requests = m_server->requests().mid(before);
    // The redirect and its target make at least two requests. Without this check an empty list
    // would pass the loop unnoticed.
    QVERIFY2(requests.size() >= 2, qPrintable(QString::number(requests.size())));
    for (const QJsonObject &seen : requests) {
        const QJsonObject headers = seen.value(QStringLiteral("headers")).toObject();
        // The Host header tells which name the request used; the colon before the port ends the
        // match at the full address.
        const bool cookieHost
            = headers.value(QStringLiteral("Host")).toString().startsWith(QStringLiteral("127.0.0.1:"));
        // A request without a Cookie header reads as an empty string, so for localhost this
        // demands that no cookie was sent.
        QCOMPARE(
            headers.value(QStringLiteral("Cookie")).toString(), cookieHost ? QStringLiteral("SOCS=CAI") : QString());
    }
}

// Makes a QCoreApplication, which Qt's networking needs, without requiring a display.
QTEST_GUILESS_MAIN(TestHttpGet)
#include "test_http_get.moc"
