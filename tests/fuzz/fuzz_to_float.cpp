// ToFloat accepts exactly the decimal-comma grammar and reads the value strtold reads from
// the same digits; everything else is a conversion error with the text in its message.
#include "common/errors.h"
#include "common/numbers.h"
#include "expected_message.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QRegularExpression grammar(
        QStringLiteral("^ *([+-]?(?:[0-9]+,?[0-9]*|,[0-9]+)(?:E[+-]?[0-9]+)?) *\\z"));
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QRegularExpressionMatch m = grammar.match(text);
    long double expected = 0;
    bool valid = m.hasMatch();
    if (valid) {
        QString c = m.captured(1);
        c.replace(u',', u'.').replace(u'E', u'e');
        expected = std::strtold(c.toLatin1().constData(), nullptr);
        valid = std::isfinite(expected);
    }
    try {
        const long double value = ToFloat(text);
        if (!valid || value != expected)
            std::abort();
    } catch (const EConvertError& e) {
        if (valid || e.message() != ExpectedConversionMessage(text, " is not a valid floating point value"))
            std::abort();
    }
    return 0;
}
