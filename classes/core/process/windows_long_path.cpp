// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/windows_long_path.h"

#include <QStringList>

namespace {

bool isSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

bool isDriveLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// "\\?\..." or "\\.\..." (either separator): already a device path.
bool isDevicePath(const QString &path)
{
    return path.size() >= 4 && isSeparator(path.at(0)) && isSeparator(path.at(1))
        && (path.at(2) == u'?' || path.at(2) == u'.') && isSeparator(path.at(3));
}

// The text up to the next separator from position, and the position after that separator.
QStringView componentAt(QStringView path, qsizetype &position)
{
    const qsizetype start = position;
    while (position < path.size() && !isSeparator(path.at(position)))
        ++position;
    const QStringView component = path.mid(start, position - start);
    if (position < path.size())
        ++position;
    return component;
}

// The components below a root joined by backslashes, each after a backslash: "." dropped, ".."
// taking back the one before it (never one of the root's own), doubled separators merged.
QString resolvedTail(QStringView rest)
{
    QStringList components;
    for (qsizetype position = 0; position < rest.size();) {
        const QStringView component = componentAt(rest, position);
        if (component.isEmpty() || component == u".")
            continue;
        if (component == u"..") {
            if (!components.isEmpty())
                components.removeLast();
            continue;
        }
        components.append(component.toString());
    }
    QString tail;
    for (const QString &component : components)
        tail += u'\\' + component;
    return tail;
}

} // namespace

QString windowsLongPath(const QString &path)
{
    if (isDevicePath(path))
        return path;

    // A drive path: "C:\" or "C:/" and what follows. The root keeps its backslash.
    if (path.size() >= 3 && isDriveLetter(path.at(0)) && path.at(1) == u':' && isSeparator(path.at(2))) {
        const QString tail = resolvedTail(QStringView(path).mid(3));
        return QStringLiteral("\\\\?\\") + path.left(2) + (tail.isEmpty() ? QStringLiteral("\\") : tail);
    }

    // A share: two separators, the server, the share, and what follows; ".." stays below the share.
    if (path.size() >= 2 && isSeparator(path.at(0)) && isSeparator(path.at(1))) {
        qsizetype position = 2;
        const QStringView server = componentAt(path, position);
        const QStringView share = componentAt(path, position);
        if (server.isEmpty() || share.isEmpty())
            return path;
        return QStringLiteral("\\\\?\\UNC\\") + server.toString() + u'\\' + share.toString()
            + resolvedTail(QStringView(path).mid(position));
    }

    // Relative, drive-relative ("C:dir") or rooted on the current drive ("\dir").
    return path;
}
