// The Fibonacci workshop's series (1, 2, 3, 5, 8, ...) and the positions it accepts.
#include "workshops/fibonacci.h"

#include <QTest>

class TestFibonacci : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a count n and the terms FirstNumbers should return; zero, negative and
    // smallest-int counts all give an empty list rather than failing.
    void firstNumbers_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("five") << 5 << QList<int>{1, 2, 3, 5, 8};
        QTest::newRow("one") << 1 << QList<int>{1};
        QTest::newRow("two") << 2 << QList<int>{1, 2};
        QTest::newRow("zero") << 0 << QList<int>{};
        QTest::newRow("negative") << -3 << QList<int>{};
        QTest::newRow("smallest int") << int(INT32_MIN) << QList<int>{};
    }
    void firstNumbers() {
        QFETCH(int, n);
        QFETCH(QList<int>, numbers);
        const std::vector<int32_t> got = Fibonacci::FirstNumbers(n);
        // The std::vector of int32_t is copied into a QList<int> so that it compares with the data
        // column and QCOMPARE can print both lists on a mismatch.
        QCOMPARE(QList<int>(got.begin(), got.end()), numbers);
    }

    void everyTermIsTheSumOfTheTwoBefore() {
        const std::vector<int32_t> s = Fibonacci::FirstNumbers(40);
        QCOMPARE(s.size(), size_t(40));
        // The 40th term of this series, which starts 1, 2, is 165,580,141, well inside the int32_t
        // range.
        QCOMPARE(s.back(), 165'580'141);
        // Starts at index 2 because the first two terms have no two earlier terms to add.
        for (size_t k = 2; k < s.size(); ++k)
            QCOMPARE(s[k], s[k - 1] + s[k - 2]);
        // The number at a position is the same term the list shows there.
        for (int32_t n = 1; n <= 40; ++n)
            QCOMPARE(Fibonacci::NumberAt(n), s[size_t(n - 1)]);
    }

    void numberAt_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("number");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("5") << 5 << 8;
        QTest::newRow("40") << 40 << 165580141;
        // Positions of zero and below give the first term, 1, rather than an empty or failing
        // answer.
        QTest::newRow("0 gives 1") << 0 << 1;
        QTest::newRow("-5 gives 1") << -5 << 1;
        QTest::newRow("smallest int gives 1") << int(INT32_MIN) << 1;
    }
    void numberAt() {
        QFETCH(int, n);
        QFETCH(int, number);
        QCOMPARE(Fibonacci::NumberAt(n), number);
    }

    void readPosition_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("position");
        QTest::newRow("40") << "40" << true << 40;
        QTest::newRow("zero") << "0" << true << 0;
        QTest::newRow("negative") << "-3" << true << -3;
        // Only the upper bound is checked: the smallest int is read back exactly and accepted.
        QTest::newRow("smallest int") << "-2147483648" << true << int(INT32_MIN);
        // "$28" is hexadecimal for 40 and "$29" for 41, so the limit of 40 holds whichever base
        // the text uses.
        QTest::newRow("hex 40") << "$28" << true << 40;
        QTest::newRow("leading blanks") << "  7" << true << 7;
        QTest::newRow("41") << "41" << false << 0;
        QTest::newRow("hex 41") << "$29" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("only blanks") << "   " << false << 0;
        QTest::newRow("sign alone") << "-" << false << 0;
        // Leading blanks are skipped, but a trailing blank makes the whole text fail.
        QTest::newRow("trailing blank") << "7 " << false << 0;
        // Only ASCII digits and the ASCII hyphen-minus are read; look-alike Unicode characters are
        // rejected.
        QTest::newRow("full-width digit") << QString::fromUtf8("７") << false << 0;
        QTest::newRow("Unicode minus") << QString::fromUtf8("−3") << false << 0;
        QTest::newRow("huge text") << QString(100'000, u'1') << false << 0;
    }
    void readPosition() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(int, position);
        const auto n = Fibonacci::ReadPosition(text);
        QCOMPARE(n.has_value(), accepted);
        // The position column is read only for accepted rows; the 0 in rejected rows is never
        // compared.
        if (accepted)
            QCOMPARE(*n, position);
    }
};

QTEST_APPLESS_MAIN(TestFibonacci)
#include "tst_workshops_fibonacci.moc"
