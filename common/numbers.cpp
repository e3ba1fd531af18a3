#include "common/numbers.h"

#include "common/errors.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int hexDigit(QChar c) {
    if (isDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

ParsedInteger failAt(qsizetype index) { return {0, int(index) + 1}; }

// Qt sets the C library's locale from the environment at start-up, and on a Russian desktop
// its decimal point is a comma: the numbers handed to the C library are read in a locale of
// their own.
locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

} // namespace

ParsedInteger ParseInteger(QStringView text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i >= n)
        return failAt(i);

    bool hex = false;
    if (text[i] == u'$' || text[i] == u'x' || text[i] == u'X') {
        hex = true;
        ++i;
    } else if (text[i] == u'0' && i + 1 < n && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    if (i >= n)
        return failAt(i);

    // The magnitude is kept in 64 bits and checked after every digit, so no text overflows it.
    uint64_t magnitude = 0;
    if (hex) {
        for (; i < n; ++i) {
            const int d = hexDigit(text[i]);
            if (d < 0)
                return failAt(i);
            magnitude = magnitude * 16 + uint64_t(d);
            if (magnitude > 0xFFFFFFFFull)
                return failAt(i);
        }
        // A hexadecimal value is a 32-bit pattern: $FFFFFFFF is -1.
        const uint32_t bits = negative ? 0u - uint32_t(magnitude) : uint32_t(magnitude);
        return {int32_t(bits), 0};
    }
    const uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    for (; i < n; ++i) {
        if (!isDigit(text[i]))
            return failAt(i);
        magnitude = magnitude * 10 + uint64_t(text[i].unicode() - u'0');
        if (magnitude > limit)
            return failAt(i);
    }
    const int64_t value = negative ? -int64_t(magnitude) : int64_t(magnitude);
    return {int32_t(value), 0};
}

int32_t ToInteger(QStringView text) {
    const ParsedInteger parsed = ParseInteger(text);
    if (parsed.errorPos != 0)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value"), text);
    return parsed.value;
}

long double ToFloat(QStringView text, QChar separator) {
    const auto fail = [&] { return EConvertError(QStringLiteral("'%1' is not a valid floating point value"), text); };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;

    // Checks the syntax and builds the C-locale form that strtold_l reads.
    std::string c;
    c.reserve(size_t(end - begin));
    qsizetype i = begin;
    if (i < end && (text[i] == u'+' || text[i] == u'-'))
        c += char(text[i++].unicode());
    qsizetype mantissaDigits = 0;
    for (; i < end && isDigit(text[i]); ++i, ++mantissaDigits)
        c += char(text[i].unicode());
    if (i < end && text[i] == separator) {
        c += '.';
        for (++i; i < end && isDigit(text[i]); ++i, ++mantissaDigits)
            c += char(text[i].unicode());
    }
    if (mantissaDigits == 0)
        throw fail();
    if (i < end && text[i] == u'E') {
        c += 'e';
        ++i;
        if (i < end && (text[i] == u'+' || text[i] == u'-'))
            c += char(text[i++].unicode());
        qsizetype exponentDigits = 0;
        for (; i < end && isDigit(text[i]); ++i, ++exponentDigits)
            c += char(text[i].unicode());
        if (exponentDigits == 0)
            throw fail();
    }
    if (i != end)
        throw fail();

    // strtold rounds correctly and takes a value below the normal range as a denormal or
    // zero; a value beyond the extended range cannot be held.
    const long double value = strtold_l(c.c_str(), nullptr, cLocale());
    if (!std::isfinite(value))
        throw fail();
    return value;
}

QString FormatDisplay(long double value, QChar separator) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");

    // "d.dddddddddddddde±x", correctly rounded to 15 significant digits, whatever the locale.
    char buffer[64];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
    std::string digits;
    digits += buffer[0];
    digits.append(buffer + 2, 14);
    int exponent = 0; // value = 0.d1d2... x 10^(exponent + 1)
    const char* exponentText = buffer + 17;
    if (*exponentText == '+')
        ++exponentText;
    std::from_chars(exponentText, written.ptr, exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    QString out;
    if (value < 0)
        out += u'-';
    const int e = exponent + 1;
    if (e > 15 || e < -3) {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1) {
            out += separator;
            out += QLatin1String(digits.data() + 1, qsizetype(digits.size() - 1));
        }
        out += u'E';
        out += QString::number(exponent);
    } else if (e <= 0) {
        out += u'0';
        out += separator;
        out += QString(-e, u'0');
        out += QLatin1String(digits.data(), qsizetype(digits.size()));
    } else {
        const qsizetype intDigits = e;
        const QLatin1String all(digits.data(), qsizetype(digits.size()));
        if (all.size() <= intDigits) {
            out += all;
            out += QString(intDigits - all.size(), u'0');
        } else {
            out += all.left(intDigits);
            out += separator;
            out += all.mid(intDigits);
        }
    }
    return out;
}
