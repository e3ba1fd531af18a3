// The lesson's micro-calculator without its window: three registers that belong to the lesson
// module (shared by every lesson window for the whole run) and one routine per kind of key.
// Each routine works on the text of a display, which is also the calculator's entry register.
// A routine that fails throws before it changes anything: neither the display nor a register.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringView>

namespace Calculator {

// The registers: one set for the whole run, shared by every lesson window.

// Left operand of the pending operation; after a completed operation or a unary key, its result.
extern double Accumulator;
// Caption of the last operation key: "=", "+", "-", "*" or "/"; empty until the first lesson
// window is created.
extern QString PendingOperation;
// True while a number is being typed, so that digits append to the display.
extern bool EntryInProgress;

// What a division by zero shows instead of a number (translated in the context "Calculator").
inline constexpr char DivisionByZero[] = QT_TRANSLATE_NOOP("Calculator", "Делить на 0 нельзя");

// Numbers on the display are written with the interface language's decimal separator: the comma
// of the designed interface unless another is given.

// A digit key; digit is its caption, "0" to "9".
void Digit(QString& display, QStringView digit);
// The comma key (the separator's key).
void Comma(QString& display, QChar separator = u',');
// An operation key ("+", "-", "*", "/", "="): completes the pending operation while a number is
// being typed, then remembers the pressed one.
void Operation(QString& display, QStringView caption, QChar separator = u',');
// Applies the pending operation to the accumulator and the number on the display.
void Calculate(QString& display, QChar separator = u',');
// "C": the display shows 0 and the accumulator is emptied; the pending operation stays.
void Clear(QString& display);
// Unary keys: the result replaces the accumulator and the display.
void SquareRoot(QString& display, QChar separator = u',');
void Square(QString& display, QChar separator = u',');
void ChangeSign(QString& display, QChar separator = u',');

} // namespace Calculator
