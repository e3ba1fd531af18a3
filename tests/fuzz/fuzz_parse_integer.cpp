// ParseInteger and ToInteger against a reference reader written independently: the text is
// matched against the integer grammar as a whole, then its digits are summed in 128 bits. A
// text that is no integer fails at the first character that no integer could have there:
// past the longest start of the text that some integer begins with, or at the digit that
// takes the value out of range, whichever comes first.
#include "common/errors.h"
#include "common/numbers.h"
#include "expected_message.h"

#include <QRegularExpression>
#include <cstdlib>

// The 1-based position at which reading an invalid text fails.
static int referenceErrorPos(const QString& text) {
    // The longest start of the text that an integer could begin with, and its digits.
    static const QRegularExpression start(
        QStringLiteral("^ *[+-]?(?:(?:\\$|0[xX]|[xX])(?<hex>[0-9a-fA-F]*)|(?<decimal>[0-9]*))"));
    const QRegularExpressionMatch m = start.match(text);
    const bool hex = m.capturedStart(u"hex") >= 0;
    const qsizetype digitsStart = m.capturedStart(hex ? u"hex" : u"decimal");
    const QString digits = m.captured(hex ? u"hex" : u"decimal");
    const bool negative = text.mid(0, digitsStart).contains(u'-');
    const __int128 limit = hex ? 0xFFFFFFFF : negative ? 2147483648 : 2147483647;
    __int128 magnitude = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        magnitude = magnitude * (hex ? 16 : 10) + QString(digits[i]).toInt(nullptr, 16);
        if (magnitude > limit)
            return int(digitsStart + i) + 1;
    }
    // A text that stops before any digit ends too early; otherwise the first character
    // after the digits is the offending one.
    return int(m.capturedLength()) + 1;
}

static bool reference(const QString& text, int32_t& value) {
    static const QRegularExpression grammar(
        QStringLiteral("^ *([+-]?)(?:([0-9]+)|(?:\\$|0[xX]|[xX])([0-9a-fA-F]+))\\z"));
    const QRegularExpressionMatch m = grammar.match(text);
    if (!m.hasMatch())
        return false;
    const bool negative = m.captured(1) == QLatin1String("-");
    const bool hex = m.capturedLength(3) > 0;
    const QString digits = hex ? m.captured(3) : m.captured(2);
    __int128 magnitude = 0;
    for (QChar c : digits) {
        magnitude = magnitude * (hex ? 16 : 10) + QString(c).toInt(nullptr, 16);
        if (magnitude > (__int128(1) << 40))
            return false;
    }
    if (hex) {
        if (magnitude > 0xFFFFFFFF)
            return false;
        const uint32_t bits = uint32_t(magnitude);
        value = int32_t(negative ? 0u - bits : bits);
        return true;
    }
    const __int128 signedValue = negative ? -magnitude : magnitude;
    if (signedValue < INT32_MIN || signedValue > INT32_MAX)
        return false;
    value = int32_t(signedValue);
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    int32_t expected = 0;
    const bool valid = reference(text, expected);
    const ParsedInteger parsed = ParseInteger(text);
    if (valid != (parsed.errorPos == 0))
        std::abort();
    if (valid && parsed.value != expected)
        std::abort();
    if (!valid && parsed.errorPos != referenceErrorPos(text))
        std::abort();
    try {
        if (ToInteger(text) != expected || !valid)
            std::abort();
    } catch (const EConvertError& e) {
        if (valid || e.message() != ExpectedConversionMessage(text, " is not a valid integer value"))
            std::abort();
    }
    return 0;
}
