// The circle of the pi page: for radii across the accepted range, the area and the length as
// written equal the exact decimal products r*r*3,1415926535 and r*2*3,1415926535 rounded to
// 15 significant digits, which extended precision guarantees and double would not always.
#include "common/numbers.h"
#include "pages/circle.h"

#include <QRegularExpression>
#include <QTest>

namespace {

using Int = __int128;

// The exact value n / 10^10 rounded to 15 significant digits, written with a comma and
// without trailing zeros. An exact tie may go either way, since the binary value lies a
// little above or below it: `tiesUp` chooses. Only for values below 10^15, which are written
// in fixed notation.
QString Rounded(Int n, bool tiesUp) {
    const bool negative = n < 0;
    if (negative)
        n = -n;
    QString digits;
    for (Int v = n; v > 0; v /= 10)
        digits.prepend(QChar(u'0' + int(v % 10)));
    if (digits.isEmpty())
        return QStringLiteral("0");
    digits = digits.rightJustified(11, u'0'); // at least one integer digit
    int integerDigits = digits.size() - 10;
    const int firstSignificant = int(digits.indexOf(QRegularExpression(QStringLiteral("[1-9]"))));
    const int keep = firstSignificant + 15;
    if (keep < digits.size()) {
        const QString dropped = digits.mid(keep);
        const bool tie = dropped == u'5' + QString(dropped.size() - 1, u'0');
        QString kept = digits.left(keep);
        if (tie ? tiesUp : dropped[0] >= u'5') {
            int i = kept.size() - 1;
            while (i >= 0 && kept[i] == u'9')
                kept[i--] = u'0';
            if (i < 0) {
                kept.prepend(u'1');
                ++integerDigits;
            } else {
                kept[i] = QChar(kept[i].unicode() + 1);
            }
        }
        digits = kept.leftJustified(integerDigits + 10, u'0');
    }
    QString integer = digits.left(integerDigits);
    QString fraction = digits.mid(integerDigits);
    while (integer.size() > 1 && integer[0] == u'0')
        integer.remove(0, 1);
    while (!fraction.isEmpty() && fraction.endsWith(u'0'))
        fraction.chop(1);
    return (negative ? QStringLiteral("-") : QString()) + integer + (fraction.isEmpty() ? QString() : u',' + fraction);
}

const Int Pi10Digits = 31415926535; // Pi10 times 10^10

} // namespace

class TestPagesCircle : public QObject {
    Q_OBJECT
private slots:
    void resultsAreTheRoundedExactProducts() {
        QList<int32_t> radii;
        for (int32_t r = -2000; r <= 2000; ++r)
            radii << r;
        for (int32_t r = 2001; r <= MaxRadius; r += 7919)
            radii << r << -r;
        radii << 999999 << MaxRadius << -999999 << -MaxRadius << 65536 << 46341;
        const auto matches = [](const QString& written, Int exact) {
            return written == Rounded(exact, false) || written == Rounded(exact, true);
        };
        for (int32_t r : radii) {
            const Circle circle = CircleByRadius(r);
            const QString area = FormatDisplay(circle.area);
            const QString length = FormatDisplay(circle.length);
            QVERIFY2(matches(area, Int(r) * r * Pi10Digits), qPrintable(QString("r %1: area %2").arg(r).arg(area)));
            QVERIFY2(matches(length, Int(r) * 2 * Pi10Digits),
                     qPrintable(QString("r %1: length %2").arg(r).arg(length)));
        }
    }
};

// A core application sets the C library's locale from the environment, as the program does.
QTEST_GUILESS_MAIN(TestPagesCircle)
#include "tst_pages_circle.moc"
