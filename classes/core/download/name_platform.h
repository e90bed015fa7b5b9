// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Whose file-name rules apply. Windows compares names without regard to case, counts a name
// component in UTF-16 units and cannot open names that end in a dot or a space; the other systems
// compare names exactly and count UTF-8 bytes. A parameter rather than a compile-time switch, so
// that both sets of rules run in every build's tests.
enum class NamePlatform { Windows, Other };

constexpr NamePlatform hostNamePlatform()
{
#ifdef Q_OS_WIN
    return NamePlatform::Windows;
#else
    return NamePlatform::Other;
#endif
}
