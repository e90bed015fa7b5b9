// SPDX-License-Identifier: GPL-3.0-or-later
// The progress text parser and the number formatter, each against a plain model written apart
// from them: the parser as Python's float() on what is left after escapes and '%' are removed,
// the formatter as Python's repr() of a float.
#include "core/download/progress_text.h"
#include "fuzz_support.h"

#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// ESC and one of '@'..'Z', '\\'..'_'; or ESC '[' parameters, intermediates and a final byte.
QString withoutEscapes(const QString &text)
{
    QString out;
    qsizetype i = 0;
    const auto in = [&](qsizetype at, char16_t low, char16_t high) {
        return at < text.size() && text.at(at).unicode() >= low && text.at(at).unicode() <= high;
    };
    while (i < text.size()) {
        if (text.at(i).unicode() == 0x1B) {
            if (in(i + 1, 0x40, 0x5A) || in(i + 1, 0x5C, 0x5F)) {
                i += 2;
                continue;
            }
            if (in(i + 1, 0x5B, 0x5B)) {
                qsizetype j = i + 2;
                while (in(j, 0x30, 0x3F))
                    ++j;
                while (in(j, 0x20, 0x2F))
                    ++j;
                if (in(j, 0x40, 0x7E)) {
                    i = j + 1;
                    continue;
                }
            }
        }
        out += text.at(i++);
    }
    return out;
}

// Sign, digits with at most one point (at least one digit), optional exponent; ASCII only.
bool isDecimal(const QString &text)
{
    qsizetype i = 0;
    const auto digitAt = [&](qsizetype at) { return at < text.size() && text.at(at) >= u'0' && text.at(at) <= u'9'; };
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    qsizetype digits = 0;
    while (digitAt(i))
        ++i, ++digits;
    if (i < text.size() && text.at(i) == u'.') {
        ++i;
        while (digitAt(i))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text.at(i) == u'e' || text.at(i) == u'E')) {
        ++i;
        if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
            ++i;
        if (!digitAt(i))
            return false;
        while (digitAt(i))
            ++i;
    }
    return i == text.size();
}

// The fewest significant digits (and the power of ten of the first) that read back as value > 0:
// at each precision the correctly rounded digits and their neighbours in the last place are tried,
// as the shortest one may lie on the far side of a power of two, and the closest one that reads
// back wins.
std::string shortestDigits(double value, int &exponent)
{
    char buffer[64];
    for (int precision = 0; precision <= 16; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
        const std::string text = buffer;
        const size_t e = text.find('e');
        std::string rounded = text.substr(0, e);
        rounded.erase(std::remove(rounded.begin(), rounded.end(), '.'), rounded.end());
        const int roundedExponent = std::stoi(text.substr(e + 1));
        const unsigned long long mantissa = std::stoull(rounded);
        std::string best;
        long double bestDistance = 0;
        for (const long long step : {0LL, -1LL, 1LL}) { // the rounded digits win a tie
            const unsigned long long candidate = mantissa + step;
            if (candidate == 0)
                continue;
            std::string digits = std::to_string(candidate);
            int candidateExponent = roundedExponent + int(digits.size()) - int(rounded.size());
            const std::string written
                = digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(candidateExponent);
            if (std::strtod(written.c_str(), nullptr) != value)
                continue;
            const long double distance = std::fabs(std::strtold(written.c_str(), nullptr) - (long double)value);
            if (best.empty() || distance < bestDistance) {
                best = digits;
                bestDistance = distance;
                exponent = candidateExponent;
            }
        }
        if (!best.empty()) {
            while (best.size() > 1 && best.back() == '0')
                best.pop_back();
            return best;
        }
    }
    std::abort(); // seventeen digits always read back
}

// Python's repr of a finite double: exponent form when the decimal point would stand more than 16
// places right or 4 left of the first digit, else plain with at least one digit after the point.
std::string pythonRepr(double value)
{
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0.0)
        return sign + "0.0";
    int exponent = 0;
    const std::string digits = shortestDigits(std::fabs(value), exponent);
    const int point = exponent + 1;
    if (point <= -4 || point > 16) {
        std::string mantissa = digits.substr(0, 1);
        if (digits.size() > 1)
            mantissa += "." + digits.substr(1);
        char power[16];
        std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return sign + mantissa + power;
    }
    if (point <= 0)
        return sign + "0." + std::string(size_t(-point), '0') + digits;
    if (size_t(point) >= digits.size())
        return sign + digits + std::string(size_t(point) - digits.size(), '0') + ".0";
    return sign + digits.substr(0, size_t(point)) + "." + digits.substr(size_t(point));
}

std::optional<QString> modelProgressText(const QString &percent)
{
    QString text = withoutEscapes(percent);
    while (text.startsWith(u'%'))
        text.remove(0, 1);
    while (text.endsWith(u'%'))
        text.chop(1);
    text = text.trimmed();
    if (!isDecimal(text))
        return std::nullopt;
    const double value = std::strtod(text.toLatin1().constData(), nullptr);
    if (!std::isfinite(value))
        return std::nullopt;
    return QString::fromStdString(pythonRepr(value)) + QStringLiteral(" %");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first eight bytes as a double for the formatter, all of them as text for the parser.
    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        if (std::isfinite(value)) {
            const QString formatted = ProgressText::number(value);
            if (formatted.toStdString() != pythonRepr(value))
                std::fprintf(stderr, "ProgressText::number gives \"%s\", the model \"%s\"\n", qPrintable(formatted),
                    pythonRepr(value).c_str());
            FUZZ_REQUIRE(formatted.toStdString() == pythonRepr(value));
            FUZZ_REQUIRE(std::strtod(formatted.toLatin1().constData(), nullptr) == value);
        }
    }
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    const std::optional<QString> parsed = ProgressText::fromPercent(text);
    const std::optional<QString> modelled = modelProgressText(text);
    if (parsed != modelled)
        std::fprintf(stderr, "ProgressText::fromPercent gives \"%s\", the model \"%s\"\n",
            qPrintable(parsed.value_or(QStringLiteral("(none)"))),
            qPrintable(modelled.value_or(QStringLiteral("(none)"))));
    FUZZ_REQUIRE(parsed == modelled);
    return 0;
}
