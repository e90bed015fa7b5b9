// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the catalogue tests: capturing what the code prints on stdout, and pointing
// the yt-dlp layer at the fake yt-dlp of tests/fixtures with a log of its runs.
#pragma once

#include "fixture_server.h"
#include "ytdlp.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

// Redirects file descriptor 1 into a temporary file while it lives.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        std::fflush(stdout);
        m_file.open();
        m_saved = ::dup(1);
        ::dup2(m_file.handle(), 1);
    }
    ~StdoutCapture() { restore(); }

    // The lines printed so far.
    QStringList lines()
    {
        std::fflush(stdout);
        QFile file(m_file.fileName());
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stdout);
        ::dup2(m_saved, 1);
        ::close(m_saved);
        m_saved = -1;
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

// While it lives, yt-dlp runs are runs of tests/fixtures/fake-yt-dlp, each logged.
class FakeYtDlp
{
public:
    FakeYtDlp()
    {
        m_log.open();
        qputenv("FAKE_YTDLP_LOG", m_log.fileName().toLocal8Bit());
        YtDlp::setProgramOverride(fixturePath(QStringLiteral("fake-yt-dlp")));
    }
    ~FakeYtDlp()
    {
        YtDlp::setProgramOverride(QString());
        qunsetenv("FAKE_YTDLP_LOG");
    }

    // The argument lists of the runs so far.
    QList<QStringList> runs() const
    {
        QFile file(m_log.fileName());
        file.open(QIODevice::ReadOnly);
        QList<QStringList> result;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QJsonArray argv = QJsonDocument::fromJson(line).object().value(QStringLiteral("argv")).toArray();
            if (!argv.isEmpty())
                result.append(QVariant(argv.toVariantList()).toStringList());
        }
        return result;
    }

private:
    QTemporaryFile m_log;
};
