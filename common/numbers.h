// Reading the pupil's numbers and writing results. The decimal separator is the comma of the
// designed (Russian) interface unless another language's is given.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// Leading blanks, one optional sign, then decimal digits or a hexadecimal prefix
// ("$", "x", "X", "0x", "0X") with at least one hex digit; nothing may follow.
// errorPos is 0 when the whole text was read, otherwise the 1-based position of the
// character where reading failed (one past the end when the text ends too early).
struct ParsedInteger {
    int32_t value;
    int errorPos;
};
ParsedInteger ParseInteger(QStringView text);

// As ParseInteger, but a bad text throws EConvertError "'<text>' is not a valid integer value"
// (a long text quoted by its beginning).
int32_t ToInteger(QStringView text);

// Blanks, sign, digits with an optional separator and fraction, optional exponent
// "E[sign]digits". Throws EConvertError "'<text>' is not a valid floating point value".
long double ToFloat(QStringView text, QChar separator = u',');

// 15 significant digits, fixed notation for exponents -3..15, else scientific such as 1E15 or
// 3,125E-5 (3.125E-5 with a point as separator).
QString FormatDisplay(long double value, QChar separator = u',');
