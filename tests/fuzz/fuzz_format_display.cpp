// Whatever finite value is written, reading the text back gives the value rounded to 15
// significant digits, and the text keeps the display format's shape.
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
    static const QRegularExpression shape(QStringLiteral(
        "^(0|-?[1-9][0-9]{0,14}(,[0-9]*[1-9])?|-?0,0{0,3}[1-9][0-9]*|-?[1-9](,[0-9]*[1-9])?E-?[1-9][0-9]*)\\z"));
    if (!shape.match(text).hasMatch())
        std::abort();
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.14Le", value);
    const long double expected = std::strtold(rounded, nullptr);
    if (ToFloat(text) != expected && !(expected == 0 && value == 0))
        std::abort();
    return 0;
}
