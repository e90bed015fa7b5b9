// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the cookie file tests.
#pragma once

#include "core/account/cookie_jar.h"

#include <QFile>
#include <QtTest>
#include <optional>

namespace cookie_test {

inline constexpr qint64 NOW = 1'800'000'000;

// A cookie made without an expiry holds std::nullopt there, which is not the same as an expiry of
// 0.
inline JarCookie cookie(const QString &domain, const QString &name, const QString &value,
    std::optional<qint64> expiry = std::nullopt, const QString &path = QStringLiteral("/"), bool secure = false)
{
    JarCookie c;
    c.domain = domain;
    c.path = path;
    c.secure = secure;
    c.expiry = expiry;
    c.name = name;
    c.value = value;
    return c;
}

// QVERIFY and QCOMPARE return from this helper only: after a failed open or short write the test
// is marked failed, but its caller runs on.
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace cookie_test
