// Reading and writing the pupil's numbers. Every case runs in the C locale and in the Russian
// one, whose decimal point is a comma, as on a pupil's desktop.
#include "common/errors.h"
#include "common/numbers.h"

#include <QTest>
#include <cfloat>
#include <clocale>
#include <cmath>

using namespace Qt::StringLiterals;

// QtTest object: each private slot is a test function, a slot ending in _data fills the rows of
// the slot it prefixes, and initTestCase_data, init and cleanupTestCase are called by the
// framework around the tests rather than as tests.
class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data();
    void init();
    void cleanupTestCase();
    void parseInteger_data();
    void parseInteger();
    void toInteger();
    void toFloat_data();
    void toFloat();
    void toFloatRejects_data();
    void toFloatRejects();
    void formatDisplay_data();
    void formatDisplay();
    void formatDisplayReadsBack();
    void pointSeparator_data();
    void pointSeparator();
    void conversionMessages_data();
    void conversionMessages();
};

// Global data: QtTest runs every test function once for each row here. init reads the current
// row's locale before each run, so both locales are held to the same expected texts, comma
// separator included.
void TestNumbers::initTestCase_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("C") << QByteArray("C.UTF-8");
    QTest::newRow("ru_RU") << QByteArray("ru_RU.UTF-8");
}

void TestNumbers::init() {
    // std::setlocale returns null when the locale isn't installed. Failing here keeps a run from
    // quietly going on in the previous row's locale and letting the Russian row pass in C.
    QFETCH_GLOBAL(QByteArray, locale);
    QVERIFY2(std::setlocale(LC_ALL, locale.constData()),
             qPrintable("locale " + locale + " is missing; tools/deps.sh test generates it"));
}

// Puts the C library back to the C locale once all rows are done, so whatever runs after the tests
// in this process doesn't inherit the Russian one.
void TestNumbers::cleanupTestCase() { std::setlocale(LC_ALL, "C"); }

// errorPos is 0 on success. Otherwise it counts from 1 to the first character that cannot be
// taken, or is the length plus one when the text ends too soon: "42 " fails at 3 on the blank, "-"
// at 2 past its end, "" at 1.
void TestNumbers::parseInteger_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("errorPos");

    QTest::newRow("plain") << "42" << 42 << 0;
    QTest::newRow("leading blank") << " 42" << 42 << 0;
    QTest::newRow("plus") << "+42" << 42 << 0;
    QTest::newRow("minus with zeros") << "-0042" << -42 << 0;
    QTest::newRow("dollar hex") << "$2A" << 42 << 0;
    QTest::newRow("0x hex lower digits") << "0xff" << 255 << 0;
    QTest::newRow("X hex") << "X1f" << 31 << 0;
    // Hex reads all 32 bits as a two's-complement int, so $FFFFFFFF is -1 and $80000000 is
    // INT32_MIN, while the decimal 2147483648 below is out of range.
    QTest::newRow("hex all bits is -1") << "$FFFFFFFF" << -1 << 0;
    QTest::newRow("hex top bit") << "$80000000" << INT32_MIN << 0;
    QTest::newRow("negative hex") << "-$10" << -16 << 0;
    QTest::newRow("hex leading zeros") << "$000000001" << 1 << 0;
    QTest::newRow("max") << "2147483647" << INT32_MAX << 0;
    QTest::newRow("min") << "-2147483648" << INT32_MIN << 0;
    QTest::newRow("zero") << "0" << 0 << 0;
    QTest::newRow("blanks then sign") << "   -7" << -7 << 0;

    QTest::newRow("trailing blank") << "42 " << 0 << 3;
    QTest::newRow("inner blank") << "4 2" << 0 << 2;
    QTest::newRow("point") << "4.2" << 0 << 2;
    QTest::newRow("comma") << "4,2" << 0 << 2;
    QTest::newRow("sign alone") << "-" << 0 << 2;
    QTest::newRow("empty") << "" << 0 << 1;
    QTest::newRow("blanks only") << "   " << 0 << 4;
    // Overflow is reported at the digit that crosses the range: 214748364 times 10 plus 8 passes
    // INT32_MAX at the tenth digit. The minus sign moves it to 11, and a hundred thousand nines
    // also stop at 10 instead of being read to the end.
    QTest::newRow("past max") << "2147483648" << 0 << 10;
    QTest::newRow("past min") << "-2147483649" << 0 << 11;
    QTest::newRow("very long") << QString(100000, u'9') << 0 << 10;
    QTest::newRow("two signs") << "+-1" << 0 << 2;
    QTest::newRow("blank after sign") << "- 1" << 0 << 2;
    QTest::newRow("prefix without digits") << "0x" << 0 << 3;
    QTest::newRow("dollar alone") << "$" << 0 << 2;
    QTest::newRow("bad hex digit") << "$1G" << 0 << 3;
    // Nine hex digits need more than 32 bits; the ninth digit is position 10 because the dollar
    // sign takes position 1.
    QTest::newRow("hex past 32 bits") << "$100000000" << 0 << 10;
    QTest::newRow("letters") << "abc" << 0 << 1;
    // Only the ASCII space counts as a leading blank, and only ASCII digits and signs are taken. A
    // tab, non-ASCII digits and the Unicode minus therefore fail at the first character, and a NUL
    // is an ordinary bad character at 2, not an end of text.
    QTest::newRow("tab is not a blank") << "\t1" << 0 << 1;
    QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0663") << 0 << 1;
    QTest::newRow("full-width digit") << QString::fromUtf8("\uFF17") << 0 << 1;
    QTest::newRow("unicode minus") << QString::fromUtf8("\u22127") << 0 << 1;
    QTest::newRow("control character") << QStringLiteral("7") + QChar(0) << 0 << 2;
}

void TestNumbers::parseInteger() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, errorPos);
    const ParsedInteger parsed = ParseInteger(text);
    // The value column is compared only for rows that parse.
    QCOMPARE(parsed.errorPos, errorPos);
    if (errorPos == 0)
        QCOMPARE(parsed.value, value);
}

// A leading zero still reads as decimal, not octal, and $ as hex. A failure throws EConvertError
// whose message quotes the text as given, so an empty string gives '' and grouping blanks or a
// decimal comma are refused.
void TestNumbers::toInteger() {
    QCOMPARE(ToInteger(u"087654321"), 87654321);
    QCOMPARE(ToInteger(u"$5397FB1"), 0x5397FB1);
    for (const QString& text : {QString(), QStringLiteral("87 654 321"), QStringLiteral("1,5")}) {
        try {
            ToInteger(text);
            QFAIL("no error");
        } catch (const EConvertError& e) {
            QCOMPARE(e.message(), "'" + text + "' is not a valid integer value");
        }
    }
}

// The same rows pass in the C and Russian locales, so ToFloat takes a comma as its separator
// whatever the C library's locale says. Unlike ParseInteger, it also allows blanks after the
// number.
void TestNumbers::toFloat_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("integer") << "1500000" << 1500000.0;
    QTest::newRow("comma fraction") << "1500000,0" << 1500000.0;
    QTest::newRow("trailing comma") << "0," << 0.0;
    QTest::newRow("leading comma") << ",5" << 0.5;
    QTest::newRow("blanks around") << "  -2,5  " << -2.5;
    QTest::newRow("plus") << "+3" << 3.0;
    QTest::newRow("exponent") << "3,125E-5" << 3.125e-5;
    QTest::newRow("exponent plus") << "1E+15" << 1e15;
    QTest::newRow("huge exponent") << "1E28" << 1e28;
    // An exponent too small to represent reads as zero, while one too large, such as 1E5000 in the
    // rejected rows, is an error.
    QTest::newRow("underflow is zero") << "1E-6000" << 0.0;
}

void TestNumbers::toFloat() {
    QFETCH(QString, text);
    QFETCH(double, value);
    // Cast to double so the comparison is made in the precision of the expected column.
    QCOMPARE(double(ToFloat(text)), value);
}

void TestNumbers::toFloatRejects_data() {
    QTest::addColumn<QString>("text");
    // Refused: a point as separator, more than one comma, an exponent without digits or with a
    // lowercase e, inner blanks, a separator after the exponent, hex, an overflowing exponent, inf
    // and nan, and doubled signs. Rows are named by their text, and the empty one by a word since
    // it has none.
    for (const char* text : {"", " ", ",", "-", "1.5", "1,2,3", "1E", "E5", "1e5", "1E+", "1 000", "Делить на 0 нельзя",
                             "1E28,", "$10", "1E5000", "inf", "nan", "--1"})
        QTest::newRow(text[0] ? text : "empty") << QString::fromUtf8(text);
}

void TestNumbers::toFloatRejects() {
    QFETCH(QString, text);
    try {
        ToFloat(text);
        QFAIL("no error");
    } catch (const EConvertError& e) {
        QCOMPARE(e.message(), "'" + text + "' is not a valid floating point value");
    }
}

// Expected texts keep at most 15 significant digits and drop trailing zeros. Magnitudes from
// 0,0001 up to 999999999999999 are written in fixed notation, others as a mantissa with E and an
// exponent without plus sign or leading zeros, and negative zero prints as 0.
void TestNumbers::formatDisplay_data() {
    QTest::addColumn<long double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0L << "0";
    QTest::newRow("negative zero") << -0.0L << "0";
    QTest::newRow("integer") << 5.0L << "5";
    QTest::newRow("negative") << -31.415926535L << "-31,415926535";
    QTest::newRow("fraction") << 90.25L << "90,25";
    QTest::newRow("one third") << 1.0L / 3 << "0,333333333333333";
    QTest::newRow("two thirds") << (long double)(2.0 / 3) << "0,666666666666667";
    // 0.1 + 0.2 in double is 0.30000000000000004; cut to 15 digits it is 0,3.
    QTest::newRow("0.1 + 0.2 in double") << (long double)(0.1 + 0.2) << "0,3";
    QTest::newRow("smallest fixed") << 0.0001L << "0,0001";
    QTest::newRow("first scientific below") << 3.125e-5L << "3,125E-5";
    QTest::newRow("largest fixed") << 999999999999999.0L << "999999999999999";
    QTest::newRow("first scientific above") << 1e15L << "1E15";
    // Notation is chosen after rounding: 999999999999999.5 rounds to 1E15 and moves to scientific,
    // while 99999999999999.96 rounds to 100000000000000 and stays fixed.
    QTest::newRow("rounds up to a new power") << 999999999999999.5L << "1E15";
    QTest::newRow("rounds up in fixed range") << 99999999999999.96L << "100000000000000";
    QTest::newRow("square of 1E14") << 1e28L << "1E28";
    QTest::newRow("sixteen digits") << 1234567890123456.0L << "1,23456789012346E15";
    QTest::newRow("pi area") << 3141586370317.83L << "3141586370317,83";
    QTest::newRow("big area") << 1.44880389157401e19L << "1,44880389157401E19";
    // These exponents near 4932 lie far beyond double's range, so the expected texts show the
    // formatting keeps the long double's range; going through double would turn them into infinity
    // or zero.
    QTest::newRow("largest finite") << LDBL_MAX << "1,18973149535723E4932";
    QTest::newRow("smallest normal") << LDBL_MIN << "3,36210314311209E-4932";
    QTest::newRow("smallest denormal") << LDBL_TRUE_MIN << "3,64519953188247E-4951";
    QTest::newRow("negative small") << -0.00012L << "-0,00012";
}

void TestNumbers::formatDisplay() {
    QFETCH(long double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatDisplay(value), text);
}

// Reading back what was written gives the value rounded to 15 significant digits.
void TestNumbers::formatDisplayReadsBack() {
    // The values cover a repeating fraction, a tiny negative, a large exponent, the fixed-notation
    // lower bound and a value past 1E15 that is written in scientific notation.
    for (long double v : {1.0L / 7, -2.5e-300L, 6.02214076e23L, 123456.789L, 1e-4L, 7e15L}) {
        const long double back = ToFloat(FormatDisplay(v));
        // Rounding to 15 significant digits moves a value by at most half a unit in the 15th
        // digit, about 5e-15 of its size, so a relative bound of 1e-14 holds. The failure message
        // shows the written text.
        QVERIFY2(std::fabs(back - v) <= std::fabs(v) * 1e-14L, qPrintable(FormatDisplay(v)));
    }
}

// With a point as separator (an English interface) the same rules read and write a point, and a
// comma is no longer a separator.
void TestNumbers::pointSeparator_data() {
    QTest::addColumn<long double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("fraction") << 2.5L << "2.5";
    QTest::newRow("one third") << 1.0L / 3 << "0.333333333333333";
    QTest::newRow("below one") << 0.0001L << "0.0001";
    QTest::newRow("scientific") << 3.125e-5L << "3.125E-5";
    QTest::newRow("scientific, no fraction") << 1e28L << "1E28";
    QTest::newRow("integer") << -7.0L << "-7";
}

// Each row is checked four ways: written with a point, written by default with a comma, both texts
// read to the same value, and the comma text refused under a point. Rows like 1E28 and -7 have no
// separator, so the last check is skipped for them.
void TestNumbers::pointSeparator() {
    QFETCH(long double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatDisplay(value, u'.'), text);
    QString withComma = text;
    withComma.replace(u'.', u',');
    QCOMPARE(FormatDisplay(value), withComma);
    QCOMPARE(ToFloat(text, u'.'), ToFloat(withComma));
    if (withComma != text)
        QVERIFY_THROWS_EXCEPTION(EConvertError, ToFloat(withComma, u'.'));
}

// The message quotes the text whole, a NUL included, up to a length a message box shows at
// once; a longer text by its beginning and an ellipsis.
void TestNumbers::conversionMessages_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    const QString nul = QStringLiteral("12") + QChar(0) + QStringLiteral("34");
    QTest::newRow("NUL inside") << nul << nul;
    QTest::newRow("longest quoted whole") << QString(60, u'x') << QString(60, u'x');
    QTest::newRow("one more") << QString(61, u'x') << QString(60, u'x') + u'…';
    QTest::newRow("a megabyte of digits") << QString(1'000'000, u'1') << QString(60, u'1') + u'…';
    QTest::newRow("a million Cyrillic letters") << QString(1'000'000, u'ж') << QString(60, u'ж') + u'…';
    const QString smile = QString::fromUtf8("\U0001F600");
    // Each emoji is two UTF-16 units, so 59 letters and one emoji make 61. A cut at 60 would split
    // the first emoji, so the whole emoji goes and only the 59 letters stay before the ellipsis.
    QTest::newRow("no half character") << QString(59, u'a') + smile + smile << QString(59, u'a') + u'…';
    // Right-to-left letters and directional controls are kept to the quote by an isolate
    // (U+2068 ... U+2069) after a left-to-right mark, so that the message reads as it does for
    // any other text.
    QTest::newRow("digits around Hebrew") << u"12שלום34"_s << u"\u200E\u206812שלום34\u2069"_s;
    QTest::newRow("Arabic") << u"١٢ سبعة"_s << u"\u200E\u2068١٢ سبعة\u2069"_s;
    QTest::newRow("a right-to-left mark") << u"12\u200F"_s << u"\u200E\u206812\u200F\u2069"_s;
    QTest::newRow("an unclosed override") << u"\u202E12"_s << u"\u200E\u2068\u202E12\u2069"_s;
    // A closing isolate mark with no opener gets an extra U+2068 placed before the text, so it
    // closes that one and not the wrapper. The unclosed override is ended by the wrapper's final
    // U+2069, which under the Unicode bidi rules closes everything opened inside the isolate.
    QTest::newRow("an isolate's end without its start")
        << u"1\u2069\u202E2"_s << u"\u200E\u2068\u20681\u2069\u202E2\u2069"_s;
    // An opener without its close gets a U+2069 added after the text, so the wrapper's own U+2069
    // still ends the wrapper.
    QTest::newRow("an isolate's start without its end") << u"1\u20672"_s << u"\u200E\u20681\u20672\u2069\u2069"_s;
    QTest::newRow("a closed isolate") << u"\u2067שלום\u20691"_s << u"\u200E\u2068\u2067שלום\u20691\u2069"_s;
    // Truncation happens inside the isolate: 60 letters and the ellipsis, then the closing mark.
    QTest::newRow("long Hebrew") << QString(100, u'ש') << u"\u200E\u2068"_s + QString(60, u'ש') + u"…\u2069"_s;
    // Digits have no strong direction, so text with Arabic-Indic digits and no right-to-left
    // letters or marks is quoted without the wrapper.
    QTest::newRow("Arabic-Indic digits alone stay as typed") << u"١٢٣"_s << u"١٢٣"_s;
}

// Both conversions quote alike, so the same input must give the same quote in the integer and the
// floating point message. Catching EError accepts any error of that base type.
void TestNumbers::conversionMessages() {
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    try {
        ToInteger(text);
        QFAIL("no error");
    } catch (const EError& e) {
        QCOMPARE(e.message(), "'" + quoted + "' is not a valid integer value");
        QVERIFY(!e.message().isRightToLeft()); // the message's own words set its direction
    }
    try {
        ToFloat(text);
        QFAIL("no error");
    } catch (const EError& e) {
        QCOMPARE(e.message(), "'" + quoted + "' is not a valid floating point value");
        QVERIFY(!e.message().isRightToLeft());
    }
}

// QTEST_APPLESS_MAIN creates no application object, so nothing sets the C library's locale from
// the environment; only init sets it.
QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
