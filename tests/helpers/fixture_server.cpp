// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture_server.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

// Starts a helper program, learns its port from the first line it prints, and talks to it over
// HTTP on 127.0.0.1. The FixtureProcess constructor blocks until that line arrives or the wait
// fails, and the port then stays 0. FixtureServer builds its addresses from that port, and
// requests() fetches the server's own log through url().
FixtureProcess::FixtureProcess(const QString &program, const QStringList &arguments)
{
    m_process.setProgram(program);
    m_process.setArguments(arguments);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted(5000))
        return;
    // Each pass waits up to 20 s for more output, so a line arriving in pieces is read whole; a
    // timeout or the program's end stops the loop.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(20000)) { }
    const QByteArray line = m_process.readLine().trimmed();
    if (line.startsWith("PORT "))
        m_port = line.mid(5).toInt();
}

FixtureProcess::~FixtureProcess()
{
    m_process.kill();
    m_process.waitForFinished(3000);
}

FixtureServer::FixtureServer(const QString &mediaDir)
    : m_server(QStringLiteral("python3"),
        {fixturePath(QStringLiteral("media_server.py")), QStringLiteral("--media"), mediaDir, QStringLiteral("--idle"),
            QStringLiteral("300")})
{ }

QString FixtureServer::url(const QString &path) const
{
    // path goes in last, so escapes in it such as "%20" are not taken for place markers.
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

QList<QJsonObject> FixtureServer::requests() const
{
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(url(QStringLiteral("/log")))));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    QList<QJsonObject> result;
    const QList<QByteArray> lines = reply->readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        // Fetching the log is itself a request, so entries for "/log" are left out; blank lines
        // parse to no object.
        if (doc.isObject() && doc.object().value(QStringLiteral("path")).toString() != QStringLiteral("/log"))
            result.append(doc.object());
    }
    delete reply;
    return result;
}

QString fixturePath(const QString &name)
{
    return QStringLiteral(VELMORA_TEST_FIXTURES "/") + name;
}
