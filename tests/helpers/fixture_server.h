// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>

// A fixture program started for a test that prints "PORT <n>" as its first line (a server bound
// to 127.0.0.1); it is stopped with this object.
class FixtureProcess
{
public:
    FixtureProcess(const QString &program, const QStringList &arguments);
    ~FixtureProcess();

    int port() const { return m_port; }

private:
    QProcess m_process;
    int m_port = 0;
};

// The Python fixture server (tests/fixtures/media_server.py) serving the generated test media on
// 127.0.0.1. It stops with this object, or by itself when idle.
class FixtureServer
{
public:
    explicit FixtureServer(const QString &mediaDir = QStringLiteral(VELMORA_TEST_MEDIA));

    bool isRunning() const { return m_server.port() > 0; }
    int port() const { return m_server.port(); }
    // "http://127.0.0.1:<port>" followed by path (which starts with '/').
    QString url(const QString &path) const;
    // Every request received so far: objects with "path", "method" and "headers".
    QList<QJsonObject> requests() const;

private:
    FixtureProcess m_server;
};

// A file of tests/fixtures.
QString fixturePath(const QString &name);
