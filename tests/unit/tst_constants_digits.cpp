// The boxes of decimals on the pi and e pages hold the true first 1000 decimals, cut (not
// rounded) after the thousandth. Both constants are computed here from scratch, with a
// small fixed-point big number, and compared with the texts stored in the page designs.
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QXmlStreamReader>

#include <cstdint>
#include <vector>

namespace {

// A non-negative number below 2^32 with a fixed number of decimals, kept as base-10^9 limbs:
// limb 0 is the integer part, every further limb holds nine decimals.
class Fixed {
public:
    static constexpr uint32_t Base = 1000000000;

    Fixed(int decimals, uint32_t integer) : m_limbs(1 + (decimals + 8) / 9, 0) { m_limbs[0] = integer; }

    bool IsZero() const {
        for (uint32_t limb : m_limbs)
            if (limb)
                return false;
        return true;
    }
    Fixed& operator/=(uint32_t divisor) {
        uint64_t remainder = 0;
        for (uint32_t& limb : m_limbs) {
            const uint64_t current = remainder * Base + limb;
            limb = uint32_t(current / divisor);
            remainder = current % divisor;
        }
        return *this;
    }
    Fixed& operator*=(uint32_t factor) {
        uint64_t carry = 0;
        for (size_t i = m_limbs.size(); i-- > 1;) {
            const uint64_t current = uint64_t(m_limbs[i]) * factor + carry;
            m_limbs[i] = uint32_t(current % Base);
            carry = current / Base;
        }
        m_limbs[0] = uint32_t(m_limbs[0] * uint64_t(factor) + carry);
        return *this;
    }
    Fixed& operator+=(const Fixed& other) {
        uint32_t carry = 0;
        for (size_t i = m_limbs.size(); i-- > 1;) {
            uint32_t sum = m_limbs[i] + other.m_limbs[i] + carry;
            carry = sum >= Base;
            m_limbs[i] = carry ? sum - Base : sum;
        }
        m_limbs[0] += other.m_limbs[0] + carry;
        return *this;
    }
    Fixed& operator-=(const Fixed& other) {
        uint32_t borrow = 0;
        for (size_t i = m_limbs.size(); i-- > 1;) {
            const uint32_t subtrahend = other.m_limbs[i] + borrow;
            borrow = m_limbs[i] < subtrahend;
            m_limbs[i] = borrow ? m_limbs[i] + Base - subtrahend : m_limbs[i] - subtrahend;
        }
        m_limbs[0] -= other.m_limbs[0] + borrow;
        return *this;
    }
    QString IntegerPart() const { return QString::number(m_limbs[0]); }
    QString Decimals(int count) const {
        QString digits;
        for (size_t i = 1; i < m_limbs.size(); ++i)
            digits += QString::number(m_limbs[i]).rightJustified(9, u'0');
        return digits.left(count);
    }

private:
    std::vector<uint32_t> m_limbs;
};

constexpr int Digits = 1010;
constexpr int Guard = 20; // digits computed beyond those compared, to absorb truncation errors

// arctan(1/x) = 1/x - 1/(3x^3) + 1/(5x^5) - ...
Fixed ArctanOfInverse(uint32_t x) {
    Fixed sum(Digits + Guard, 0);
    Fixed power(Digits + Guard, 1);
    power /= x;
    for (uint32_t k = 0; !power.IsZero(); ++k) {
        Fixed term = power;
        term /= 2 * k + 1;
        if (k % 2)
            sum -= term;
        else
            sum += term;
        power /= x * x;
    }
    return sum;
}

// Machin: pi = 16 arctan(1/5) - 4 arctan(1/239).
Fixed ComputePi() {
    Fixed pi = ArctanOfInverse(5);
    pi *= 16;
    Fixed second = ArctanOfInverse(239);
    second *= 4;
    pi -= second;
    return pi;
}

// e = 1/0! + 1/1! + 1/2! + ...
Fixed ComputeE() {
    Fixed sum(Digits + Guard, 0);
    Fixed term(Digits + Guard, 1);
    for (uint32_t k = 1; !term.IsZero(); ++k) {
        sum += term;
        term /= k;
    }
    return sum;
}

// "3,1415926535 8979323846 ...": the integer digit, a comma, 100 groups of ten decimals.
QString DecimalsBox(const Fixed& value) {
    const QString digits = value.Decimals(1000);
    QStringList groups;
    for (int i = 0; i < 1000; i += 10)
        groups << digits.mid(i, 10);
    return value.IntegerPart() + u',' + groups.join(u' ');
}

// The designed text of a box in a page design of the source tree.
QString DesignedText(const QString& uiFile, const QString& widget) {
    QFile file(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../pages/") + uiFile);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(cannot read %1)").arg(file.fileName());
    QXmlStreamReader xml(&file);
    bool inWidget = false;
    bool inText = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"widget")
            inWidget = xml.attributes().value(QStringLiteral("name")) == widget;
        else if (xml.name() == u"property")
            inText = inWidget && xml.attributes().value(QStringLiteral("name")) == u"text";
        else if (xml.name() == u"string" && inText)
            return xml.readElementText();
    }
    return QStringLiteral("(no text for %1 in %2)").arg(widget, uiFile);
}

} // namespace

class TestConstantsDigits : public QObject {
    Q_OBJECT
private slots:
    // The computation itself, against digits everyone knows.
    void computationIsRight() {
        QCOMPARE(ComputePi().IntegerPart() + ComputePi().Decimals(20), QStringLiteral("314159265358979323846"));
        QCOMPARE(ComputeE().IntegerPart() + ComputeE().Decimals(20), QStringLiteral("271828182845904523536"));
    }

    void boxHoldsTheFirstThousandDecimals_data() {
        QTest::addColumn<QString>("uiFile");
        QTest::addColumn<bool>("pi");
        QTest::newRow("pi") << "PiForm.ui" << true;
        QTest::newRow("e") << "EForm.ui" << false;
    }
    void boxHoldsTheFirstThousandDecimals() {
        QFETCH(QString, uiFile);
        QFETCH(bool, pi);
        const Fixed value = pi ? ComputePi() : ComputeE();
        // Decimals 1001 to 1010 decide nothing about the cut only if they are not all nines.
        QVERIFY(value.Decimals(Digits).mid(1000) != QString(10, u'9'));
        const QString stored = DesignedText(uiFile, QStringLiteral("Edit1"));
        QCOMPARE(stored.size(), 1101);
        QCOMPARE(stored, DecimalsBox(value));
    }
};

QTEST_APPLESS_MAIN(TestConstantsDigits)
#include "tst_constants_digits.moc"
