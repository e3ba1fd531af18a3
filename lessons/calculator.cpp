#include "lessons/calculator.h"

#include "common/errors.h"
#include "common/numbers.h"

#include <cmath>

namespace Calculator {

double Accumulator = 0;
QString PendingOperation;
bool EntryInProgress = false;

namespace {

// The display is read in extended precision and kept as a double; a number beyond the double
// range cannot be kept.
double readDisplay(const QString& display) {
    const long double value = ToFloat(display);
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
template <class F> void unary(QString& display, F compute) {
    const double result = checked(compute(readDisplay(display)));
    Accumulator = result;
    display = FormatDisplay(result);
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

void Comma(QString& display) {
    if (display == u"0") {
        display = QStringLiteral("0,");
        EntryInProgress = true;
    } else if (!display.contains(u',')) {
        // Right after an operation key this lands on the result shown; the next digit then
        // replaces the whole display.
        display += u',';
    }
}

void Operation(QString& display, QStringView caption) {
    // Several operation keys in a row only change the pending one; "=" pressed again does not
    // repeat the last operation.
    if (EntryInProgress)
        Calculate(display);
    PendingOperation = caption.toString();
    EntryInProgress = false;
}

void Calculate(QString& display) {
    const double x = readDisplay(display);
    double result;
    if (PendingOperation == u"+") {
        result = Accumulator + x;
    } else if (PendingOperation == u"-") {
        result = Accumulator - x;
    } else if (PendingOperation == u"*") {
        result = Accumulator * x;
    } else if (PendingOperation == u"/") {
        if (x == 0) {
            display = QString::fromUtf16(DivisionByZero);
            EntryInProgress = false;
            return;
        }
        result = Accumulator / x;
    } else {
        result = x;
    }
    Accumulator = checked(result);
    display = FormatDisplay(Accumulator);
}

void Clear(QString& display) {
    display = QStringLiteral("0");
    EntryInProgress = false;
    Accumulator = 0;
}

void SquareRoot(QString& display) {
    unary(display, [](double x) {
        if (x < 0)
            throw EInvalidOp();
        return std::sqrt(x);
    });
}

void Square(QString& display) {
    unary(display, [](double x) { return x * x; });
}

void ChangeSign(QString& display) {
    unary(display, [](double x) { return x * -1; });
}

} // namespace Calculator
