// Prime logic of the primes workshop: the divisor count against trying every divisor, the
// lists against the workshop's own step-by-step procedures, and the four answers to typed text.
#include "workshops/primes.h"

#include <QTest>

namespace {

// Tries every k from 1 to v, so v = 12 gives 6 (1, 2, 3, 4, 6, 12). For v of 0 or below the loop
// never runs and the count is 0. The cost grows with v, which keeps the checks below to a few
// thousand small values and a handful of large ones.
int NaiveCountDivisors(int32_t v) {
    int count = 0;
    for (int32_t k = 1; k <= v; ++k)
        count += (v % k == 0);
    return count;
}

// The workshop's procedures as first written: one divisor count per candidate.
std::vector<int32_t> ProcedurePrimesUpTo(int32_t n) {
    // A candidate j counts as prime when it has exactly two divisors; n below 2 gives an empty
    // list.
    std::vector<int32_t> out;
    for (int32_t j = 2; j <= n; ++j)
        if (CountDivisors(j) == 2)
            out.push_back(j);
    return out;
}

std::vector<int32_t> ProcedureFirstPrimes(int32_t k) {
    std::vector<int32_t> out;
    // Keeps going until k primes are collected, so k of 0 or below returns an empty list at once.
    // Candidate 1 is skipped, and 2 is taken without counting its divisors.
    for (int32_t candidate = 1; int32_t(out.size()) < k; ++candidate) {
        if (candidate == 1)
            continue;
        if (candidate == 2 || CountDivisors(candidate) == 2)
            out.push_back(candidate);
    }
    return out;
}

// Searches downward from the remaining cofactor for its largest prime divisor.
std::vector<int32_t> ProcedureFactorise(int32_t v) {
    std::vector<int32_t> out;
    int32_t rest = v;
    int32_t c = v;
    // Trace for 12: c counts down from 12 to 3, the first prime that divides the rest. The rest
    // becomes 4, and c restarts at 4 and falls to 2, which divides twice. The result is 3, 2, 2,
    // largest first. Any v of 1 or below gives an empty list.
    while (c > 1) {
        if (CountDivisors(c) == 2 && rest % c == 0) {
            rest /= c;
            out.push_back(c);
            // Restarting at the new rest lets the same prime be found again, so repeated factors
            // each appear once per power.
            c = rest;
        } else {
            --c;
        }
    }
    return out;
}

// Marks a rejected answer, so that accepted and rejected results fit in one QStringList column.
const QString kRejected = QStringLiteral("<rejected>");

// A nullopt result becomes the single kRejected line; an accepted result passes through unchanged.
QStringList Shown(const std::optional<QStringList>& lines) { return lines ? *lines : QStringList{kRejected}; }

} // namespace

class TestPrimes : public QObject {
    Q_OBJECT
private slots:
    void countDivisorsMatchesTryingEveryDivisor() {
        // Starting at -20 covers negatives and zero, where both counts must be 0.
        for (int32_t v = -20; v <= 3000; ++v)
            QCOMPARE(CountDivisors(v), NaiveCountDivisors(v));
        // 999,983 and 999,999 are mode 1's largest prime and composite inputs, 48,611 is the
        // 5000th prime, and 49,152 is 3 * 2^14.
        for (int32_t v : {999'983, 999'999, 1'000'000, 49'152, 50'000, 48'611})
            QCOMPARE(CountDivisors(v), NaiveCountDivisors(v));
    }

    void countDivisorsAtTheEndsOfTheRange_data() {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("count");
        QTest::newRow("largest int, prime") << 2147483647 << 2;
        QTest::newRow("largest int - 1") << 2147483646 << 192;
        QTest::newRow("largest square below 2^31") << 2147395600 << 135;
        QTest::newRow("highly composite") << 735134400 << 1344;
        QTest::newRow("smallest int") << int(INT32_MIN) << 0;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("one") << 1 << 1;
    }
    void countDivisorsAtTheEndsOfTheRange() {
        QFETCH(int, v);
        QFETCH(int, count);
        QCOMPARE(CountDivisors(v), count);
    }

    void listsMatchTheStepByStepProcedures() {
        // Counts of -1, 0 and 1 must give an empty list in both versions.
        for (int32_t n : {-1, 0, 1, 2, 3, 4, 10, 97, 100, 1000, 5000})
            QCOMPARE(PrimesUpTo(n), ProcedurePrimesUpTo(n));
        for (int32_t k : {0, 1, 2, 3, 5, 6, 7, 100, 1000, 5000})
            QCOMPARE(FirstPrimes(k), ProcedureFirstPrimes(k));
        for (int32_t v = -3; v <= 3000; ++v)
            QCOMPARE(Factorise(v), ProcedureFactorise(v));
        // Values near mode 4's limit of 50,000, and ones made of many repeated factors such as
        // 32,768 = 2^15.
        for (int32_t v : {49'152, 50'000, 49'999, 32'768, 48'611, 46'189, 2 * 24'989})
            QCOMPARE(Factorise(v), ProcedureFactorise(v));
    }

    void answers_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("lines");
        const QStringList rejected{kRejected};
        // Mode 1 answers this sentence for numbers outside 1 < n < 1,000,000, but rejects zero and
        // negatives outright.
        const QStringList outOfRange{"Введите число больше 1 и меньше 1 000 000"};
        // Mode 1: is the number prime.
        QTest::newRow("1: 7") << 1 << "7" << QStringList{"ДА"};
        QTest::newRow("1: 9") << 1 << "9" << QStringList{"НЕТ"};
        QTest::newRow("1: 2") << 1 << "2" << QStringList{"ДА"};
        QTest::newRow("1: 4") << 1 << "4" << QStringList{"НЕТ"};
        QTest::newRow("1: 999983") << 1 << "999983" << QStringList{"ДА"};
        QTest::newRow("1: 999999") << 1 << "999999" << QStringList{"НЕТ"};
        QTest::newRow("1: leading blank") << 1 << " 7" << QStringList{"ДА"};
        // "$61" and "0x61" are both hexadecimal for 97, which is prime.
        QTest::newRow("1: hexadecimal") << 1 << "$61" << QStringList{"ДА"};
        QTest::newRow("1: 0x prefix") << 1 << "0x61" << QStringList{"ДА"};
        QTest::newRow("1: one") << 1 << "1" << outOfRange;
        QTest::newRow("1: million") << 1 << "1000000" << outOfRange;
        QTest::newRow("1: largest int") << 1 << "2147483647" << outOfRange;
        QTest::newRow("1: zero") << 1 << "0" << rejected;
        QTest::newRow("1: negative") << 1 << "-7" << rejected;
        // Eight hexadecimal F digits read as -1, so the text is rejected like any negative, not
        // given the range message.
        QTest::newRow("1: hex all bits is -1") << 1 << "$FFFFFFFF" << rejected;
        QTest::newRow("1: letters") << 1 << "abc" << rejected;
        QTest::newRow("1: trailing blank") << 1 << "7 " << rejected;
        QTest::newRow("1: empty") << 1 << "" << rejected;
        QTest::newRow("1: only blanks") << 1 << "     " << rejected;
        QTest::newRow("1: sign alone") << 1 << "+" << rejected;
        QTest::newRow("1: minus alone") << 1 << "-" << rejected;
        // One past the largest int cannot be read at all and is rejected, unlike 2147483647, which
        // gets the range message.
        QTest::newRow("1: beyond int") << 1 << "2147483648" << rejected;
        QTest::newRow("1: Arabic-Indic digits") << 1 << QString::fromUtf8("٩٧") << rejected;
        QTest::newRow("1: full-width digits") << 1 << QString::fromUtf8("９７") << rejected;
        QTest::newRow("1: Unicode minus") << 1 << QString::fromUtf8("−7") << rejected;
        // A space before the number is skipped, but a tab is not.
        QTest::newRow("1: tab before") << 1 << "\t7" << rejected;
        // The text has three characters with a NUL in the middle; it must be rejected, not read as
        // 9.
        QTest::newRow("1: NUL inside") << 1
                                       << QString::fromLatin1("9\0"
                                                              "7",
                                                              3)
                                       << rejected;
        QTest::newRow("1: huge text") << 1 << QString(200'000, u'9') << rejected;
        // Leading zeros put no cap on length: 100,000 zeros before 97 still read as 97, while
        // 200,000 nines are rejected.
        QTest::newRow("1: many leading zeros") << 1 << QString(100'000, u'0') + "97" << QStringList{"ДА"};
        // Mode 2: primes from 1 to N.
        QTest::newRow("2: 10") << 2 << "10" << QStringList{"2", "3", "5", "7"};
        QTest::newRow("2: 2") << 2 << "2" << QStringList{"2"};
        // In mode 2, 1 gets its own message, while 0, negatives, empty text and anything above
        // 5000 are rejected.
        QTest::newRow("2: 1") << 2 << "1" << QStringList{"Введите число больше 1"};
        QTest::newRow("2: 5001") << 2 << "5001" << rejected;
        QTest::newRow("2: 50000") << 2 << "50000" << rejected;
        QTest::newRow("2: 0") << 2 << "0" << rejected;
        QTest::newRow("2: negative") << 2 << "-10" << rejected;
        QTest::newRow("2: empty") << 2 << "" << rejected;
        // Mode 3: the first K primes.
        QTest::newRow("3: 1") << 3 << "1" << QStringList{"1) 2"};
        QTest::newRow("3: 5") << 3 << "5" << QStringList{"1) 2", "2) 3", "3) 5", "4) 7", "5) 11"};
        QTest::newRow("3: 0") << 3 << "0" << rejected;
        QTest::newRow("3: 5001") << 3 << "5001" << rejected;
        QTest::newRow("3: letters") << 3 << "x" << rejected;
        // Mode 4: factorisation, largest factor first, with repetition.
        QTest::newRow("4: 12") << 4 << "12" << QStringList{"3", "2", "2"};
        QTest::newRow("4: 97") << 4 << "97" << QStringList{"97"};
        QTest::newRow("4: 2") << 4 << "2" << QStringList{"2"};
        // 50,000 = 5^5 * 2^4: five 5s, then four 2s, largest first.
        QTest::newRow("4: 50000") << 4 << "50000" << QStringList{"5", "5", "5", "5", "5", "2", "2", "2", "2"};
        QTest::newRow("4: 49997 = 173 * 17 * 17") << 4 << "49997" << QStringList{"173", "17", "17"};
        QTest::newRow("4: 49999 is prime") << 4 << "49999" << QStringList{"49999"};
        QTest::newRow("4: 1") << 4 << "1" << rejected;
        // 50,001 is rejected, so mode 4 accepts 2 up to 50,000.
        QTest::newRow("4: 50001") << 4 << "50001" << rejected;
        QTest::newRow("4: x") << 4 << "x" << rejected;
        QTest::newRow("4: negative") << 4 << "-12" << rejected;
    }
    void answers() {
        QFETCH(int, mode);
        QFETCH(QString, input);
        QFETCH(QStringList, lines);
        // The mode column picks which workshop answer is checked against the expected lines.
        switch (mode) {
        case 1:
            QCOMPARE(Shown(PrimesWorkshop::Determine(input)), lines);
            break;
        case 2:
            QCOMPARE(Shown(PrimesWorkshop::PrimesUpToN(input)), lines);
            break;
        case 3:
            QCOMPARE(Shown(PrimesWorkshop::FirstKPrimes(input)), lines);
            break;
        case 4:
            QCOMPARE(Shown(PrimesWorkshop::Factors(input)), lines);
            break;
        }
    }

    void largestInputs() {
        // Dereferenced directly because 5000 is an accepted input. There are 669 primes below
        // 5000, and the last is 4999.
        const QStringList upTo = *PrimesWorkshop::PrimesUpToN(u"5000");
        QCOMPARE(upTo.size(), 669);
        QCOMPARE(upTo.last(), "4999");
        const QStringList first = *PrimesWorkshop::FirstKPrimes(u"5000");
        QCOMPARE(first.size(), 5000);
        QCOMPARE(first.last(), "5000) 48611");
        // 49,152 = 3 * 2^14 gives 15 factors, with the 3 first because the largest comes first.
        const QStringList factors = *PrimesWorkshop::Factors(u"49152"); // 3 * 2^14
        QCOMPARE(factors.size(), 15);
        QCOMPARE(factors.first(), "3");
        QCOMPARE(factors.count("2"), 14);
    }
};

QTEST_APPLESS_MAIN(TestPrimes)
#include "tst_workshops_primes.moc"
