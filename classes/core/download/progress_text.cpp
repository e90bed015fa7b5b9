// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/progress_text.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {

// Whether a decimal number that QLocale refused lies below the range of a double rather than above
// it: the power of ten of its first non-zero digit is negative.
bool belowDoubleRange(const QString &number)
{
    // "2.5e-400" splits into mantissa "2.5" and exponent -400; without an "e" the whole text is
    // the mantissa and the exponent stays 0.
    const qsizetype e = number.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    QString mantissa = e < 0 ? number : number.left(e);
    qint64 exponent = 0;
    if (e >= 0) {
        QString power = number.mid(e + 1);
        const bool negative = power.startsWith(QLatin1Char('-'));
        power.remove(QLatin1Char('+')).remove(QLatin1Char('-'));
        while (power.startsWith(QLatin1Char('0')))
            power.remove(0, 1);
        // Leading zeros are gone by now, so more than nine digits means a truly huge power. It is
        // capped because toLongLong returns 0 on overflow, which would make the number look
        // ordinary in size.
        exponent = power.size() > 9 ? 1'000'000'000 : power.toLongLong();
        if (negative)
            exponent = -exponent;
    }
    mantissa.remove(QLatin1Char('+')).remove(QLatin1Char('-'));
    const qsizetype point = mantissa.contains(QLatin1Char('.')) ? mantissa.indexOf(QLatin1Char('.')) : mantissa.size();
    mantissa.remove(QLatin1Char('.'));
    qsizetype first = 0;
    while (first < mantissa.size() && mantissa.at(first) == QLatin1Char('0'))
        ++first;
    // For "0.00012e-320", point is 1 and first is 4, so the leading digit stands at 10^(-4 - 320)
    // and the result is true. A mantissa of zeros alone gives false.
    return first < mantissa.size() && qint64(point - first - 1) + exponent < 0;
}

} // namespace

std::optional<QString> ProgressText::fromPercent(const QString &percentText)
{
    // ESC + one of @..Z \ ] ^ _, or ESC [ parameters intermediates final (colour changes and such).
    static const QRegularExpression escapes(QStringLiteral(
        "\\x{1B}(?:[\\x{40}-\\x{5A}\\x{5C}-\\x{5F}]|\\[[\\x{30}-\\x{3F}]*[\\x{20}-\\x{2F}]*[\\x{40}-\\x{7E}])"));
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?$"));

    QString text = percentText;
    text.remove(escapes);
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char('%'))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char('%'))
        --end;
    const QString figure = text.mid(begin, end - begin).trimmed();
    if (!decimal.match(figure).hasMatch())
        return std::nullopt;
    bool ok = false;
    double value = QLocale::c().toDouble(figure, &ok);
    if (!ok && belowDoubleRange(figure))
        value = figure.startsWith(QLatin1Char('-')) ? -0.0 : 0.0; // as Python's float() reads it
    else if (!ok || !std::isfinite(value))
        return std::nullopt;
    return number(value) + QStringLiteral(" %");
}

QString ProgressText::number(double value)
{
    // Qt drops the sign of a zero, which Python keeps.
    if (value == 0.0)
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");
    const QString scientific = QString::number(value, 'e', QLocale::FloatingPointShortest);
    if (!std::isfinite(value))
        return scientific; // "inf", "-inf", "nan", as Python writes them
    const int exponent = scientific.mid(scientific.indexOf(QLatin1Char('e')) + 1).toInt();
    if (exponent < -4 || exponent >= 16)
        return scientific;
    const QString plain = QString::number(value, 'f', QLocale::FloatingPointShortest);
    return plain.contains(QLatin1Char('.')) ? plain : plain + QStringLiteral(".0");
}
