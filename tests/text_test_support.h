// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <initializer_list>
#include <iterator>

// Text from Unicode code points, so that tests can name characters outside the Basic Plane.
inline QString codePoints(std::initializer_list<char32_t> points)
{
    return QString::fromUcs4(std::data(points), qsizetype(points.size()));
}

inline QString repeated(const QString &piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}
