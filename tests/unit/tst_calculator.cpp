// The calculator routines and their registers, driven by key captions as the pupil presses them.
#include "common/errors.h"
#include "common/numbers.h"
#include "lessons/calculator.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

namespace {

// Presses one key by its caption. Returns the message of the error it raised, or an empty text.
QString Press(QString& display, const QString& caption) {
    // Every std::exception is caught, so a failing key hands back its message instead of ending
    // the test, and the caller can check what the key left behind in the display and registers.
    try {
        // A one-character digit caption goes to Digit with the caption itself; any caption that is
        // neither a digit nor one of the listed keys stops the test run with qFatal.
        if (caption.size() == 1 && caption[0].isDigit())
            Calculator::Digit(display, caption);
        else if (caption == u",")
            Calculator::Comma(display);
        else if (caption == u"C")
            Calculator::Clear(display);
        else if (caption == u"sqrt")
            Calculator::SquareRoot(display);
        else if (caption == u"Sqr")
            Calculator::Square(display);
        else if (caption == u"-/+")
            Calculator::ChangeSign(display);
        else if (QStringList{"+", "-", "*", "/", "="}.contains(caption))
            Calculator::Operation(display, caption);
        else
            qFatal("no key %s", qPrintable(caption));
    } catch (const std::exception& e) {
        // Messages can hold non-ASCII text, as the quoted division message does, so what() is read
        // as UTF-8 to compare equal with the expected texts.
        return QString::fromUtf8(e.what());
    }
    // An empty text means the key raised nothing; callers test it with isEmpty().
    return {};
}

// The state of a lesson window just opened in a freshly started program.
QString FreshWindow() {
    // The registers are shared statics that outlive each test, so every sequence must start here;
    // otherwise one row's accumulator, pending operation or entry flag would leak into the next.
    Calculator::Accumulator = 0;
    Calculator::PendingOperation = QStringLiteral("=");
    Calculator::EntryInProgress = false;
    return QStringLiteral("0");
}

// Display plus all three registers, compared whole to show that a failing key changed nothing at
// all.
struct State {
    QString display;
    double accumulator;
    QString pending;
    bool entry;
    bool operator==(const State&) const = default;
};
State Snapshot(const QString& display) {
    return {display, Calculator::Accumulator, Calculator::PendingOperation, Calculator::EntryInProgress};
}

// The same text is both what the display shows after a division by zero and what later conversion
// errors quote between apostrophes.
const QString DivisionMessage = QString::fromUtf8(Calculator::DivisionByZero);

} // namespace

// Keys pressed in one go, then what the display shows.
struct Step {
    QString keys;
    QString display;
};
// Lets a whole list of steps be one data column of keySequences.
Q_DECLARE_METATYPE(QList<Step>)

class TestCalculator : public QObject {
    Q_OBJECT
private slots:
    void registersBeforeAnyWindow();
    void keySequences_data();
    void keySequences();
    void failingKeysChangeNothing_data();
    void failingKeysChangeNothing();
    void longEntries();
    void randomKeysKeepAllowedStates();
};

// QtTest runs slots in declaration order, so this one sees the registers before any FreshWindow
// call; the pending operation is empty then, not the "=" a fresh window sets.
void TestCalculator::registersBeforeAnyWindow() {
    // Runs first: nothing has touched the registers yet.
    QCOMPARE(Calculator::Accumulator, 0.0);
    QVERIFY(Calculator::PendingOperation.isEmpty());
    QCOMPARE(Calculator::EntryInProgress, false);
}

void TestCalculator::keySequences_data() {
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QString>("error"); // raised by the last key, if any

    // Fifteen single zeros joined by spaces, so "1 " plus this types 10^15, the first power of ten
    // shown as "1E15".
    const QString fifteenZeros = QString(15, u'0').split(QString(), Qt::SkipEmptyParts).join(u' ');
    // Gives 1 followed by 301 zeros, 1E301; times 10^7 that is 1E308, still below the largest
    // double, about 1.8E308.
    const QString threeHundredOneZeros = QStringLiteral(" 0").repeated(301);
    // An empty error means no key of the row may raise anything.
    const auto row = [](const char* name, QList<Step> steps, const QString& error = {}) {
        QTest::newRow(name) << steps << error;
    };
    row("add", {{"2 + 3 =", "5"}});
    row("equals twice does not repeat", {{"2 + 3 = =", "5"}});
    row("left to right", {{"2 + 3 *", "5"}, {"4 =", "20"}});
    row("operation continues from result", {{"2 + 3 = * 4 =", "20"}});
    row("digit after equals starts anew", {{"2 + 3 = 7 + 1 =", "8"}});
    row("last operation key wins", {{"2 + - 3 =", "-1"}});
    // Dividing by zero raises nothing: the message simply appears on the display.
    row("division by zero", {{"7 / 0 =", DivisionMessage}});
    row("division by zero keeps accumulator", {{"7 / 0 = + 1 =", "8"}});
    row("comma first", {{", 5", "0,5"}, {"+ 1 =", "1,5"}});
    row("second comma ignored", {{"1 , 2 , 3", "1,23"}});
    row("leading zeros on zero", {{"0 0 7", "7"}});
    row("zero starting a new number stays", {{"5 + 0 7", "07"}, {"=", "12"}});
    row("comma after operation key", {{"5 + ,", "5,"}, {"3", "3"}, {"=", "8"}});
    row("sqrt then continue", {{"1 6 sqrt", "4"}, {"+ 1 =", "5"}});
    row("unary replaces left operand", {{"5 + 9 sqrt =", "6"}});
    row("digits append to unary result", {{"9 sqrt 1", "31"}});
    row("square of fraction", {{"2 , 5 Sqr", "6,25"}});
    row("sign change twice", {{"5 -/+", "-5"}, {"-/+", "5"}});
    row("sign change of right operand", {{"5 + 3 -/+ =", "-6"}});
    // Clear zeroes the accumulator but keeps "*" pending, so "5 =" gives 0 * 5 = 0; with the
    // pending operation reset it would show 5.
    row("clear keeps pending operation", {{"2 * C 5 =", "0"}});
    row("clear first", {{"C 5 + 3 =", "8"}});
    // Results are shown to 15 significant digits, so 2/3 rounds its last digit up to 7.
    row("one third", {{"1 / 3 =", "0,333333333333333"}});
    row("two thirds rounds", {{"2 / 3 =", "0,666666666666667"}});
    row("binary fractions shown rounded", {{"0 , 1 + 0 , 2 =", "0,3"}});
    row("smallest fixed notation", {{"1 / 1 0 0 0 0 =", "0,0001"}});
    row("scientific small", {{"1 / 3 2 0 0 0 =", "3,125E-5"}});
    row("scientific large", {{"1 " + fifteenZeros + " =", "1E15"}});
    // 10^7 squared is 10^14, fifteen digits still shown in full; squared again, 10^28 is shown as
    // "1E28".
    row("square twice", {{"1 0 0 0 0 0 0 0 Sqr", "100000000000000"}, {"Sqr", "1E28"}});
    // 123456789 * 9 = 1111111101, exact in a double.
    row("nines", {{"1 2 3 4 5 6 7 8 9 * 9 =", "1111111101"}});
    // The failing sqrt leaves "-4" shown, and its error is the row's last.
    row("root of negative", {{"4 -/+", "-4"}, {"sqrt", "-4"}}, "Invalid floating point operation");
    row("unary on division message", {{"7 / 0 = sqrt", DivisionMessage}},
        "'Делить на 0 нельзя' is not a valid floating point value");
    // Beyond the rows above.
    row("negative zero shows 0", {{"-/+", "0"}});
    // Five squarings take 10^7 to 10^14, 10^28, 10^56, 10^112 and 10^224; a sixth would give
    // 10^448, beyond any double, so it fails and "1E224" stays.
    row("overflow by squaring", {{"1 0 0 0 0 0 0 0 Sqr Sqr Sqr Sqr Sqr", "1E224"}, {"Sqr", "1E224"}},
        "Floating point overflow");
    row("overflow by multiplying",
        {{"1 0 0 0 0 0 0 0 Sqr Sqr Sqr Sqr Sqr * 1 0 0 0 0 0 0 0 Sqr Sqr Sqr Sqr Sqr =", "1E224"}},
        "Floating point overflow");
    row("near the largest double is no overflow",
        {{"1" + threeHundredOneZeros + " =", "1E301"}, {"* 1 0 0 0 0 0 0 0 =", "1E308"}});
    // A sixth squaring of 10^-224 gives 10^-448, below the smallest double, so the result becomes
    // 0 without an error.
    row("underflow is silent", {{"1 / 1 0 0 0 0 0 0 0 = Sqr Sqr Sqr Sqr Sqr", "1E-224"}, {"Sqr", "0"}});
    // The comma appends to "1E28", and the next operation key cannot read "1E28," as a number.
    row("comma after scientific result", {{"1 0 0 0 0 0 0 0 Sqr Sqr ,", "1E28,"}, {"=", "1E28,"}},
        "'1E28,' is not a valid floating point value");
}

void TestCalculator::keySequences() {
    QFETCH(QList<Step>, steps);
    QFETCH(QString, error);
    QString display = FreshWindow();
    QString lastError;
    for (const Step& step : steps) {
        for (const QString& key : step.keys.split(u' ', Qt::SkipEmptyParts)) {
            lastError = Press(display, key);
            // An error other than the row's expected one fails at once; the expected one may only
            // come from the last key, since lastError is compared after the loop.
            if (!lastError.isEmpty() && lastError != error)
                QFAIL(qPrintable(QStringLiteral("key %1 failed: %2").arg(key, lastError)));
        }
        QCOMPARE(display, step.display);
    }
    QCOMPARE(lastError, error);
}

void TestCalculator::failingKeysChangeNothing_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("error");
    const QString notNumber = QStringLiteral("'%1' is not a valid floating point value");
    // The setup leaves the division message on the display, which sqrt cannot read.
    QTest::newRow("operation on division message") << "7 / 0 = 5 + 2 / 0 = 3 -/+ * 7 / 0 ="
                                                   << "sqrt" << notNumber.arg(DivisionMessage);
    QTest::newRow("operation key while typing after comma on result") << "1 0 0 0 0 0 0 0 Sqr Sqr ,"
                                                                      << "+" << notNumber.arg("1E28,");
    QTest::newRow("root of negative keeps pending and entry") << "3 * 4 -/+"
                                                              << "sqrt"
                                                              << "Invalid floating point operation";
    // "-" completes 10^224 * 10^224 = 10^448, which overflows; the pending "*" must survive.
    QTest::newRow("overflowing completion keeps operation")
        << "1 0 0 0 0 0 0 0 Sqr Sqr Sqr Sqr Sqr * 1 0 0 0 0 0 0 0 Sqr Sqr Sqr Sqr Sqr"
        << "-"
        << "Floating point overflow";
    // The divisor is 0, then 90 zeros, then 1, that is 10^-91, so 10^224 / 10^-91 = 10^315
    // overflows.
    QTest::newRow("overflowing division")
        << "1 0 0 0 0 0 0 0 Sqr Sqr Sqr Sqr Sqr / 0 ," + QString(" 0").repeated(90) + " 1"
        << "="
        << "Floating point overflow";
}

void TestCalculator::failingKeysChangeNothing() {
    QFETCH(QString, setup);
    QFETCH(QString, key);
    QFETCH(QString, error);
    QString display = FreshWindow();
    // Errors raised while setting up are ignored; only the last key is checked.
    for (const QString& k : setup.split(u' ', Qt::SkipEmptyParts))
        Press(display, k);
    const State before = Snapshot(display);
    const QString raised = Press(display, key);
    QCOMPARE(raised, error);
    QVERIFY(Snapshot(display) == before);
}

void TestCalculator::longEntries() {
    // The display has no length limit. A number too large for a double overflows when it is
    // stored; one too long even for extended precision is no number at all.
    QString display = FreshWindow();
    for (int i = 0; i < 400; ++i)
        Press(display, "9");
    QCOMPARE(display.size(), 400);
    // 400 nines are about 10^400, so storing them overflows; display and entry flag stay as they
    // were.
    QCOMPARE(Press(display, "="), QStringLiteral("Floating point overflow"));
    QCOMPARE(display.size(), 400);
    QVERIFY(Calculator::EntryInProgress);

    display = FreshWindow();
    for (int i = 0; i < 100000; ++i)
        Press(display, "7");
    QCOMPARE(display.size(), 100000);
    // The message quotes the display by its beginning.
    QCOMPARE(Press(display, "="), QStringLiteral("'%1…' is not a valid floating point value").arg(display.left(60)));

    // Many digits after the comma are a perfectly good number.
    display = FreshWindow();
    Press(display, ",");
    for (int i = 0; i < 100000; ++i)
        Press(display, "3");
    QCOMPARE(Press(display, "="), QString());
    // A hundred thousand threes after the comma are read, then shown to 15 digits.
    QCOMPARE(display, QStringLiteral("0,333333333333333"));
}

void TestCalculator::randomKeysKeepAllowedStates() {
    // Digits weighted so that numbers of every size come up; Sqr often enough to overflow.
    const QStringList keys{"0", "1", "2", "5", "9", "9",    ",",   "+",   "-",  "*",
                           "/", "/", "=", "=", "C", "sqrt", "Sqr", "Sqr", "-/+"};
    const QStringList operations{"=", "+", "-", "*", "/"};
    // An exponent may carry a comma because the comma key appends to a scientific result, as in
    // "1E28,".
    const QRegularExpression shownNumber(QStringLiteral("^-?\\d+(,\\d*)?(E-?\\d+(,\\d*)?)?$"));
    const QRegularExpression conversionError(QStringLiteral("^'(.*)' is not a valid floating point value$"),
                                             QRegularExpression::DotMatchesEverythingOption);
    // A fixed seed makes every run draw the same keys, so a failure named by its trail can be
    // replayed.
    QRandomGenerator random(20261217);
    int errors = 0;
    for (int sequence = 0; sequence < 3000; ++sequence) {
        QString display = FreshWindow();
        for (int i = 0; i < 40; ++i) {
            const QString key = keys[random.bounded(int(keys.size()))];
            const State before = Snapshot(display);
            const QString error = Press(display, key);
            const QString trail =
                QStringLiteral("sequence %1 key %2 (%3) display '%4'").arg(sequence).arg(i).arg(key, before.display);
            if (!error.isEmpty()) {
                ++errors;
                const auto match = conversionError.match(error);
                // A conversion error must quote the display exactly as it was before the key.
                QVERIFY2((match.hasMatch() && match.captured(1) == before.display) ||
                             error == u"Invalid floating point operation" || error == u"Floating point overflow",
                         qPrintable(trail + ": " + error));
                QVERIFY2(Snapshot(display) == before, qPrintable(trail));
            }
            // A fresh window sets "=", so the pending operation must always be one of the five
            // operation keys, never empty.
            QVERIFY2(operations.contains(Calculator::PendingOperation), qPrintable(trail));
            // Overflowing results are never stored, so the accumulator stays finite.
            QVERIFY2(std::isfinite(Calculator::Accumulator), qPrintable(trail));
            // The comma key appends to whatever is shown, the division message included.
            const bool message = display == DivisionMessage || display == DivisionMessage + u',';
            QVERIFY2(message || shownNumber.match(display).hasMatch(), qPrintable(trail + " -> " + display));
            // While the message is shown no entry is in progress, so a digit starts a new number.
            QVERIFY2(!(message && Calculator::EntryInProgress), qPrintable(trail));
            // A completed operation or a unary key shows its result.
            const bool completes = operations.contains(key) && before.entry;
            const bool unary = key == u"sqrt" || key == u"Sqr" || key == u"-/+";
            if (error.isEmpty() && (unary || (completes && display != DivisionMessage)))
                QVERIFY2(display == FormatDisplay(Calculator::Accumulator), qPrintable(trail));
        }
    }
    // 3000 sequences of 40 keys are 120000 presses; more than 100 errors shows the failure
    // branches were exercised.
    QVERIFY(errors > 100); // the sequences do reach the failures
}

// A core application sets the C library's locale from the environment, as the program does.
QTEST_GUILESS_MAIN(TestCalculator)
#include "tst_calculator.moc"
