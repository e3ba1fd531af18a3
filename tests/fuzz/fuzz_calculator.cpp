// The lesson's calculator fed a key sequence (one byte, one key) from the state a freshly opened
// lesson window leaves. After every key the registers and the display are checked against what
// the keys' rules allow: digits and commas only extend or start the display, a completed
// operation shows its result in the display format and agrees with arithmetic done here on the
// number that stood on the display, and a key that fails throws one of the documented errors
// and changes nothing at all.
#include "common/errors.h"
#include "common/numbers.h"
#include "expected_message.h"
#include "lessons/calculator.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

enum Key { Digit0, Digit9 = Digit0 + 9, Comma, Plus, Minus, Times, Divide, Equals, Clear, Sqrt, Sqr, Sign, KeyCount };

const QString kDivision = QString::fromUtf8(Calculator::DivisionByZero);

struct State {
    QString display;
    double accumulator;
    QString pending;
    bool entry;
    bool operator==(const State& o) const {
        // Bitwise, so that a -0 turning into +0 counts as a change.
        return display == o.display && std::memcmp(&accumulator, &o.accumulator, sizeof(double)) == 0 &&
               pending == o.pending && entry == o.entry;
    }
};

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// The number on the display as every key that reads it takes it, or nothing when the text is
// no number or leaves the double range.
std::optional<double> Value(const QString& display) {
    try {
        const double v = double(ToFloat(display));
        if (!std::isfinite(v))
            return std::nullopt;
        return v;
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

bool Readable(const QString& display) {
    try {
        ToFloat(display);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

// A result written by the calculator: the display format of the accumulator.
bool ShowsResult(const State& s) { return s.display == FormatDisplay(s.accumulator); }

bool IsOperation(const QString& caption) {
    return caption == u"=" || caption == u"+" || caption == u"-" || caption == u"*" || caption == u"/";
}

// Texts the display can hold: a typed number (digits, at most one comma), "0,", a result in
// the display format with digits typed onto it, or the division message, each with at most one
// comma added. A sign, an "E" or letters come only from a result or the message.
void CheckDisplay(const QString& d) {
    Check(!d.isEmpty());
    Check(d.count(u',') <= 1);
    if (d.startsWith(kDivision)) {
        Check(d == kDivision || d == kDivision + u',');
        return;
    }
    for (qsizetype i = 0; i < d.size(); ++i) {
        const QChar c = d[i];
        Check(c.isDigit() || c == u',' || (c == u'-' && (i == 0 || d[i - 1] == u'E')) || c == u'E');
    }
    Check(d.count(u'E') <= 1);
}

State Snapshot(const QString& display) {
    return {display, Calculator::Accumulator, Calculator::PendingOperation, Calculator::EntryInProgress};
}

// Arithmetic done here: the pending operation applied to the accumulator and the number x.
double Apply(const QString& op, double acc, double x) {
    if (op == u"+")
        return acc + x;
    if (op == u"-")
        return acc - x;
    if (op == u"*")
        return acc * x;
    if (op == u"/")
        return acc / x;
    return x;
}

// The result of a key that reads the display, computed in extended precision from the same
// operands. A double result overflows only when the exact result reaches half a unit beyond
// the largest double; extended precision has the range to hold such a result, and rounding
// it there to 64 bits keeps it beyond the largest double. So an overflow reported for a
// result within the double range shows here.
long double ExactResult(int key, const State& before) {
    const long double read = ToFloat(before.display);
    if (std::fabs(read) > DBL_MAX)
        return read; // no double holds the number on the display
    const long double x = double(read);
    const long double acc = before.accumulator;
    switch (key) {
    case Sqrt:
        return std::sqrt(std::fabs(x));
    case Sqr:
        return x * x;
    case Sign:
        return -x;
    default:
        if (before.pending == u"+")
            return acc + x;
        if (before.pending == u"-")
            return acc - x;
        if (before.pending == u"*")
            return acc * x;
        if (before.pending == u"/")
            return x == 0 ? 0 : acc / x;
        return x;
    }
}

const char* OperationCaption(int key) {
    switch (key) {
    case Plus:
        return "+";
    case Minus:
        return "-";
    case Times:
        return "*";
    case Divide:
        return "/";
    default:
        return "=";
    }
}

void Press(int key, QString& display) {
    if (key <= Digit9) {
        Calculator::Digit(display, QString(QChar(u'0' + key)));
        return;
    }
    switch (key) {
    case Comma:
        Calculator::Comma(display);
        break;
    case Clear:
        Calculator::Clear(display);
        break;
    case Sqrt:
        Calculator::SquareRoot(display);
        break;
    case Sqr:
        Calculator::Square(display);
        break;
    case Sign:
        Calculator::ChangeSign(display);
        break;
    default:
        Calculator::Operation(display, QString::fromLatin1(OperationCaption(key)));
        break;
    }
}

// What the key may do from state `before`, given that it did not fail and left `after`.
void CheckStep(int key, const State& before, const State& after) {
    const QString& old = before.display;
    if (key <= Digit9) {
        const QString d(QChar(u'0' + key));
        Check(after.accumulator == before.accumulator && after.pending == before.pending);
        if (d == u"0" && old == u"0")
            Check(after == before);
        else
            Check(after.entry && after.display == (before.entry ? old + d : d));
        return;
    }
    switch (key) {
    case Comma:
        Check(after.accumulator == before.accumulator && after.pending == before.pending);
        if (old == u"0")
            Check(after.display == u"0," && after.entry);
        else
            Check(after.entry == before.entry && after.display == (old.contains(u',') ? old : old + u','));
        return;
    case Clear:
        Check(after.display == u"0" && after.accumulator == 0 && !after.entry && after.pending == before.pending);
        return;
    case Sqrt:
    case Sqr:
    case Sign: {
        const std::optional<double> x = Value(old);
        Check(x.has_value());
        const double expected = key == Sqrt ? std::sqrt(*x) : key == Sqr ? *x * *x : -*x;
        Check(after.accumulator == expected && ShowsResult(after));
        Check(after.entry == before.entry && after.pending == before.pending);
        return;
    }
    default: {
        Check(after.pending == QString::fromLatin1(OperationCaption(key)) && !after.entry);
        if (!before.entry) {
            // Nothing is completed: only the pending operation changes.
            Check(after.display == old && after.accumulator == before.accumulator);
            return;
        }
        const std::optional<double> x = Value(old);
        Check(x.has_value());
        if (before.pending == u"/" && *x == 0) {
            Check(after.display == kDivision && after.accumulator == before.accumulator);
            return;
        }
        Check(after.accumulator == Apply(before.pending, before.accumulator, *x) && ShowsResult(after));
        return;
    }
    }
}

// A key that failed: which error it may raise, given the state before it.
void CheckFailure(int key, const State& before, const EError& e) {
    const bool reads = key == Sqrt || key == Sqr || key == Sign || (key >= Plus && key <= Equals && before.entry);
    Check(reads);
    if (dynamic_cast<const EConvertError*>(&e)) {
        Check(!Readable(before.display) &&
              e.message() == ExpectedConversionMessage(before.display, " is not a valid floating point value"));
    } else if (dynamic_cast<const EInvalidOp*>(&e)) {
        const std::optional<double> x = Value(before.display);
        Check(key == Sqrt && x && *x < 0);
    } else if (dynamic_cast<const EOverflow*>(&e)) {
        Check(Readable(before.display));
        Check(std::fabs(ExactResult(key, before)) > DBL_MAX);
    } else {
        Check(false); // a division by zero shows its message; no other error is documented
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The registers as a freshly opened lesson window leaves them.
    Calculator::Accumulator = 0;
    Calculator::PendingOperation = QStringLiteral("=");
    Calculator::EntryInProgress = false;
    QString display = QStringLiteral("0");

    for (size_t i = 0; i < size; ++i) {
        const int key = data[i] % KeyCount;
        const State before = Snapshot(display);
        try {
            Press(key, display);
        } catch (const EError& e) {
            CheckFailure(key, before, e);
            Check(Snapshot(display) == before);
            continue;
        }
        const State after = Snapshot(display);
        CheckStep(key, before, after);
        Check(std::isfinite(Calculator::Accumulator));
        Check(IsOperation(Calculator::PendingOperation));
        CheckDisplay(display);
    }
    return 0;
}
