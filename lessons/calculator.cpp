#include "lessons/calculator.h"

#include "common/errors.h"
#include "common/numbers.h"

#include <QCoreApplication>
#include <cmath>

namespace Calculator {

double Accumulator = 0;
QString PendingOperation;
bool EntryInProgress = false;

namespace {

// The display is read in extended precision and kept as a double; a number beyond the double
// range cannot be kept.
double readDisplay(const QString& display, QChar separator) {
    const long double value = ToFloat(display, separator);
    const double stored = double(value);
    if (!std::isfinite(stored))
        throw EOverflow();
    return stored;
}

double checked(double result) {
    if (!std::isfinite(result))
        throw EOverflow();
    return result;
}

// Unary keys replace the accumulator (the left operand of any pending operation) and leave
// EntryInProgress alone, so digits typed next append to the result shown.
template <class F> void unary(QString& display, QChar separator, F compute) {
    const double result = checked(compute(readDisplay(display, separator)));
    Accumulator = result;
    display = FormatDisplay(result, separator);
}

} // namespace

void Digit(QString& display, QStringView digit) {
    // A leading zero on a display of "0" is no digit at all; elsewhere a "0" starting a new
    // number stays in front of the digits that follow.
    if (digit == u"0" && display == u"0")
        return;
    if (EntryInProgress) {
        display += digit; // amortised constant time, however long the display grows
    } else {
        display = digit.toString();
        EntryInProgress = true;
    }
}

void Comma(QString& display, QChar separator) {
    if (display == u"0") {
        display = QStringLiteral("0") + separator;
        EntryInProgress = true;
    } else if (!display.contains(separator)) {
        // Right after an operation key this lands on the result shown; the next digit then
        // replaces the whole display.
        display += separator;
    }
}

void Operation(QString& display, QStringView caption, QChar separator) {
    // Several operation keys in a row only change the pending one; "=" pressed again does not
    // repeat the last operation.
    if (EntryInProgress)
        Calculate(display, separator);
    PendingOperation = caption.toString();
    EntryInProgress = false;
}

void Calculate(QString& display, QChar separator) {
    const double x = readDisplay(display, separator);
    double result;
    if (PendingOperation == u"+") {
        result = Accumulator + x;
    } else if (PendingOperation == u"-") {
        result = Accumulator - x;
    } else if (PendingOperation == u"*") {
        result = Accumulator * x;
    } else if (PendingOperation == u"/") {
        if (x == 0) {
            display = QCoreApplication::translate("Calculator", DivisionByZero);
            EntryInProgress = false;
            return;
        }
        result = Accumulator / x;
    } else {
        result = x;
    }
    Accumulator = checked(result);
    display = FormatDisplay(Accumulator, separator);
}

void Clear(QString& display) {
    display = QStringLiteral("0");
    EntryInProgress = false;
    Accumulator = 0;
}

void SquareRoot(QString& display, QChar separator) {
    unary(display, separator, [](double x) {
        if (x < 0)
            throw EInvalidOp();
        return std::sqrt(x);
    });
}

void Square(QString& display, QChar separator) {
    unary(display, separator, [](double x) { return x * x; });
}

void ChangeSign(QString& display, QChar separator) {
    unary(display, separator, [](double x) { return x * -1; });
}

} // namespace Calculator
