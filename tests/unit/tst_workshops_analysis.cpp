// The series analysis: splitting at commas, the eleven result texts, rejected series,
// the 64-bit sum and mean, and agreement with the divisor count on random series.
#include "workshops/analysis.h"

#include "workshops/primes.h"

#include <QRandomGenerator>
#include <QTest>

using namespace SeriesAnalysis;

namespace {

// Lays the eleven result texts out in the order of the column comment in results_data, so each row
// is compared as one list.
QStringList Texts(const Results& r) {
    return {r.primes,    r.composites, r.even, r.odd,      r.negative, r.positive,
            r.fibonacci, r.sum,        r.mean, r.smallest, r.largest};
}

// Text that every list field holds when no item falls into its category.
const QString NoSuchNumbers = QStringLiteral("Нет таких чисел");

} // namespace

// Registers Status with Qt's meta-type system, which QTest::addColumn and QFETCH need in order to
// carry it in a data column.
Q_DECLARE_METATYPE(SeriesAnalysis::Status)

class TestSeriesAnalysis : public QObject {
    Q_OBJECT
private slots:
    // List fields keep items in input order with repeats, joined by commas without blanks. Sum and
    // mean use a decimal comma, as 361 / 4 gives 90,25. Zero falls into none of the even, odd,
    // negative and positive lists, and 1 is neither prime nor composite.
    void results_data() {
        QTest::addColumn<QString>("series");
        // primes, composites, even, odd, negative, positive, Fibonacci, sum, mean, smallest, largest
        QTest::addColumn<QStringList>("texts");
        // The seventh text is Да only when each item from the third on equals the sum of the two
        // before it. It is Нет otherwise, and the third text when there are fewer than three
        // items. Here 2+5 is 7, not 100, so this row gets Нет.
        QTest::newRow("the instruction's example")
            << "2,5,100,254" << QStringList{"2,5", "100,254", "2,100,254", "5", NoSuchNumbers, "2,5,100,254",
                                            "Нет", "361",     "90,25",     "2", "254"};
        QTest::newRow("Fibonacci from 1")
            << "1,2,3,5,8"
            << QStringList{"2,3,5", "8", "2,8", "1,3,5", NoSuchNumbers, "1,2,3,5,8", "Да", "19", "3,8", "1", "8"};
        // The first two items are never tested against the rule, so 3,4 may start a series whose
        // later items follow it.
        QTest::newRow("first two are free")
            << "3,4,7,11"
            << QStringList{"3,7,11", "4", "4", "3,7,11", NoSuchNumbers, "3,4,7,11", "Да", "25", "6,25", "3", "11"};
        QTest::newRow("rule broken at the end")
            << "1,1,2,3,6"
            << QStringList{"2,3", "6", "2,6", "1,1,3", NoSuchNumbers, "1,1,2,3,6", "Нет", "13", "2,6", "1", "6"};
        // Once broken, the rule stays broken: 1+1 is not 3, so the later 3+4=7 does not make the
        // text Да.
        QTest::newRow("broken rule stays broken")
            << "1,1,3,4,7"
            << QStringList{"3,7", "4", "4", "1,1,3,7", NoSuchNumbers, "1,1,3,4,7", "Нет", "16", "3,2", "1", "7"};
        QTest::newRow("two items")
            << "1,1"
            << QStringList{
                   NoSuchNumbers, NoSuchNumbers, NoSuchNumbers, "1,1", NoSuchNumbers, "1,1", "Недостаточно данных",
                   "2",           "1",           "1",           "1"};
        // Zero alone counts in no list, and the mean of a single item is that item.
        QTest::newRow("zero alone") << "0"
                                    << QStringList{NoSuchNumbers,
                                                   NoSuchNumbers,
                                                   NoSuchNumbers,
                                                   NoSuchNumbers,
                                                   NoSuchNumbers,
                                                   NoSuchNumbers,
                                                   "Недостаточно данных",
                                                   "0",
                                                   "0",
                                                   "0",
                                                   "0"};
        // Negative numbers are neither prime nor composite.
        QTest::newRow("signs") << "-3,0,3" << QStringList{"3",   NoSuchNumbers, NoSuchNumbers, "-3,3", "-3", "3",
                                                          "Нет", "0",           "0",           "-3",   "3"};
        // Parity applies to negatives, so -4 is even and -1 odd, while primality does not.
        QTest::newRow("negative even") << "-4,-1"
                                       << QStringList{NoSuchNumbers, NoSuchNumbers,         "-4", "-1",   "-4,-1",
                                                      NoSuchNumbers, "Недостаточно данных", "-5", "-2,5", "-4",
                                                      "-1"};
        QTest::newRow("repeats listed again")
            << "7,7,7" << QStringList{"7,7,7", NoSuchNumbers, NoSuchNumbers, "7,7,7", NoSuchNumbers, "7,7,7", "Нет",
                                      "21",    "7",           "7",           "7"};
        // Commas before the first number are skipped and one comma after the last is allowed; the
        // rejected rows show that doubled commas anywhere else make the series invalid.
        QTest::newRow("leading commas") << ",,5,7"
                                        << QStringList{
                                               "5,7", NoSuchNumbers,         NoSuchNumbers, "5,7", NoSuchNumbers,
                                               "5,7", "Недостаточно данных", "12",          "6",   "5",
                                               "7"};
        QTest::newRow("one trailing comma")
            << "5,7,"
            << QStringList{"5,7", NoSuchNumbers, NoSuchNumbers, "5,7", NoSuchNumbers, "5,7", "Недостаточно данных",
                           "12",  "6",           "5",           "7"};
        // A blank is allowed before a number but not after it, the same rule the ParseInteger rows
        // show.
        QTest::newRow("blank before a number")
            << "5, 7"
            << QStringList{"5,7", NoSuchNumbers, NoSuchNumbers, "5,7", NoSuchNumbers, "5,7", "Недостаточно данных",
                           "12",  "6",           "5",           "7"};
        // Items take the hex form too, so $10 counts as 16.
        QTest::newRow("hexadecimal item")
            << "$10,1" << QStringList{NoSuchNumbers,         "16", "16",  "1", NoSuchNumbers, "16,1",
                                      "Недостаточно данных", "17", "8,5", "1", "16"};
        // Items may range from -1000000 to 1000000 inclusive; the next numbers out are rejected.
        QTest::newRow("bounds") << "1000000,-1000000" << QStringList{NoSuchNumbers,
                                                                     "1000000",
                                                                     "1000000,-1000000",
                                                                     NoSuchNumbers,
                                                                     "-1000000",
                                                                     "1000000",
                                                                     "Недостаточно данных",
                                                                     "0",
                                                                     "0",
                                                                     "-1000000",
                                                                     "1000000"};
        QTest::newRow("largest prime in range")
            << "999983,1" << QStringList{"999983",   NoSuchNumbers,         NoSuchNumbers, "999983,1", NoSuchNumbers,
                                         "999983,1", "Недостаточно данных", "999984",      "499992",   "1",
                                         "999983"};
        // The mean keeps 15 significant digits: 4 / 3 gives 1 and then 14 threes.
        QTest::newRow("mean in thirds") << "1,1,2"
                                        << QStringList{
                                               "2", NoSuchNumbers,      "2", "1,1", NoSuchNumbers, "1,1,2", "Да",
                                               "4", "1,33333333333333", "1", "2"};
    }
    // Status is checked first, so a rejected series fails here rather than on its texts.
    void results() {
        QFETCH(QString, series);
        QFETCH(QStringList, texts);
        const Answer answer = Analyse(series);
        QCOMPARE(answer.status, Status::Ok);
        QCOMPARE(Texts(answer.results), texts);
    }

    void rejected_data() {
        QTest::addColumn<QString>("series");
        QTest::addColumn<SeriesAnalysis::Status>("status");
        // Empty is only for text made of nothing but commas; blanks alone are Invalid.
        QTest::newRow("empty") << "" << Status::Empty;
        QTest::newRow("one comma") << "," << Status::Empty;
        QTest::newRow("only commas") << ",,,," << Status::Empty;
        QTest::newRow("two commas inside") << "5,,7" << Status::Invalid;
        QTest::newRow("two commas at the end") << "5,7,," << Status::Invalid;
        QTest::newRow("semicolon") << "5;7" << Status::Invalid;
        QTest::newRow("blank after a number") << "5 ,7" << Status::Invalid;
        QTest::newRow("only blanks") << "   " << Status::Invalid;
        QTest::newRow("blank item") << "5, ,7" << Status::Invalid;
        QTest::newRow("above range") << "1000001" << Status::Invalid;
        QTest::newRow("below range") << "-1000001" << Status::Invalid;
        QTest::newRow("beyond int") << "5,99999999999" << Status::Invalid;
        QTest::newRow("sign alone") << "5,-" << Status::Invalid;
        // The comma always splits items, so a decimal fraction cannot be written, and the item 5.5
        // makes the series Invalid.
        QTest::newRow("decimal comma splits") << "4,5.5" << Status::Invalid;
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("٣,٤") << Status::Invalid;
        QTest::newRow("full-width digits") << QString::fromUtf8("３,４") << Status::Invalid;
        QTest::newRow("full-width comma") << QString::fromUtf8("3，4") << Status::Invalid;
        QTest::newRow("Unicode minus") << QString::fromUtf8("−3,4") << Status::Invalid;
        QTest::newRow("control character") << QString("3,\x01"
                                                      "4")
                                           << Status::Invalid;
        QTest::newRow("NUL") << QString::fromLatin1("3,\0"
                                                    "4",
                                                    4)
                             << Status::Invalid;
        QTest::newRow("line break") << "3,\n4" << Status::Invalid;
        // The bad item is the 50001st, so the check has to reach the end of a long series.
        QTest::newRow("bad item at the end of a long series")
            << QString("1,").repeated(50'000) + "x" << Status::Invalid;
    }
    void rejected() {
        QFETCH(QString, series);
        QFETCH(SeriesAnalysis::Status, status);
        QCOMPARE(Analyse(series).status, status);
    }

    // 3000 items of a million: the sum leaves the 32-bit range and must stay exact.
    void sumAndMeanOfALongSeriesAreExact() {
        // 2999 × 1000000 + 1 = 2999000001, past INT32_MAX 2147483647, and the mean 2999000001 /
        // 3000 is exactly 999666.667.
        const QString millions = QString("1000000,").repeated(2999) + "1";
        Answer answer = Analyse(millions);
        QCOMPARE(answer.status, Status::Ok);
        QCOMPARE(answer.results.sum, "2999000001");
        QCOMPARE(answer.results.mean, "999666,667");
        // 3000 × -1000000 = -3000000000, below INT32_MIN. Every item is equal, so the mean is the
        // item, and the single trailing comma is allowed.
        answer = Analyse(QString("-1000000,").repeated(3000));
        QCOMPARE(answer.results.sum, "-3000000000");
        QCOMPARE(answer.results.mean, "-1000000");
    }

    // Odd i are positive and even i negative, so each pair (2k-1) - 2k adds -1. The 50000 pairs
    // therefore sum to -50000, the positive list holds 50000 items ending at 99999, and the
    // smallest is -100000.
    void aPastedSeriesOfAHundredThousandNumbersIsReadWhole() {
        QStringList items;
        for (int i = 1; i <= 100'000; ++i)
            items.append(QString::number(i % 2 ? i : -i));
        const Answer answer = Analyse(items.join(u','));
        QCOMPARE(answer.status, Status::Ok);
        QCOMPARE(answer.results.smallest, "-100000");
        QCOMPARE(answer.results.largest, "99999");
        QCOMPARE(answer.results.sum, "-50000");
        QCOMPARE(answer.results.positive.count(u',') + 1, 50'000);
        QVERIFY(answer.results.positive.endsWith(",99999"));
    }

    // Random series against a plain reading of the rules with the divisor count.
    void agreesWithTheDivisorCountOnRandomSeries() {
        // A fixed seed draws the same series every run, so a failure can be repeated.
        QRandomGenerator random(20261217);
        for (int round = 0; round < 50; ++round) {
            QStringList items;
            QString primes, composites;
            const int n = random.bounded(1, 200);
            // Even rounds use a small range dense with 0, 1, negatives and small primes, while odd
            // rounds reach the full ±1000000. bounded excludes its upper bound, so range + 1 lets
            // range itself be drawn.
            const int range = round % 2 ? 1'000'000 : 200;
            for (int i = 0; i < n; ++i) {
                const int v = random.bounded(-range, range + 1);
                items.append(QString::number(v));
                // The expected lists come from CountDivisors, apart from Analyse: exactly two
                // divisors counts as prime, and any other value above 1 as composite.
                if (CountDivisors(v) == 2)
                    primes += QString::number(v) + u',';
                else if (v > 1)
                    composites += QString::number(v) + u',';
            }
            // Drops the trailing comma; on an empty string chop does nothing, and the
            // NoSuchNumbers choice below covers that case.
            primes.chop(1);
            composites.chop(1);
            const Answer answer = Analyse(items.join(u','));
            QCOMPARE(answer.results.primes, primes.isEmpty() ? NoSuchNumbers : primes);
            QCOMPARE(answer.results.composites, composites.isEmpty() ? NoSuchNumbers : composites);
        }
    }
};

// A core application sets the C library's locale from the environment, as the program does.
QTEST_GUILESS_MAIN(TestSeriesAnalysis)
#include "tst_workshops_analysis.moc"
