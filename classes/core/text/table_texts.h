// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>
#include <QStringList>
#include <cstddef>

// The texts of one field of a constant table, in the table's order (the names a choice offers).
template<class Entry, std::size_t Count> QStringList tableTexts(const Entry (&table)[Count], const char *Entry::*field)
{
    QStringList texts;
    texts.reserve(qsizetype(Count));
    for (const Entry &entry : table)
        texts.append(QLatin1String(entry.*field));
    return texts;
}
