// Whatever finite value is written, reading the text back gives the value rounded to 15
// significant digits, and the text keeps the display format's shape: fixed notation holds
// at most 15 integer digits or at most three zeros after "0,", and scientific notation is
// used only beyond them, for exponents of 15 and more or of -5 and less. Together with the
// value read back, this pins the switch between the two to where it belongs.
#include "common/numbers.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    long double value = 0;
    std::memcpy(&value, data, std::min(size, size_t(10)));
    if (!std::isfinite(value))
        return 0;
    const QString text = FormatDisplay(value);
    // Fixed: zero, at most 15 integer digits with an optional fraction, or "0," and at most
    // three zeros before the first significant digit. Scientific: one digit, an optional
    // fraction, "E" and the exponent.
    static const QRegularExpression shape(QStringLiteral("^(0|-?[1-9][0-9]{0,14}(,[0-9]*[1-9])?|-?0,0{0,3}[1-9][0-9]*"
                                                         "|-?[1-9](,[0-9]*[1-9])?E(?<exponent>-?[1-9][0-9]*))\\z"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        std::abort();
    if (match.hasCaptured(u"exponent")) {
        const int exponent = match.captured(u"exponent").toInt();
        if (exponent < 15 && exponent > -5)
            std::abort();
    }
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.14Le", value);
    const long double expected = std::strtold(rounded, nullptr);
    if (ToFloat(text) != expected && !(expected == 0 && value == 0))
        std::abort();
    return 0;
}
