// Every picture the windows load is a real file of the expected format and pixel size,
// read through the same reader the picture control uses, with a file of twice the pixels
// beside it for dense screens, and, for a picture that carries words, the same again in
// English; every picture control of every window shows a picture; every window carries the
// icon at every size of the icon theme.
#include "Fixture.h"

#include "toolkit/Form.h"
#include "toolkit/Image.h"

#include <QDirIterator>
#include <QImageReader>
#include <QLocale>
#include <QResource>
#include <QScopeGuard>
#include <QSet>

namespace {

struct Expected {
    const char* name;
    const char* format;
    int width;
    int height;
    bool words = false; // carries words, and so has an English file too
};

// clang-format off
const Expected kPictures[] = {
    {"header.jpg", "jpeg", 600, 150, true},      {"cubes.jpg", "jpeg", 226, 206},
    {"hint.jpg", "jpeg", 400, 50, true},         {"symbol_pi.jpg", "jpeg", 50, 50},
    {"symbol_e.jpg", "jpeg", 50, 50},            {"symbol_phi.jpg", "jpeg", 50, 50},
    {"polyhedron.jpg", "jpeg", 250, 282},        {"answer.jpg", "jpeg", 200, 100, true},
    {"dice.jpg", "jpeg", 170, 113},              {"magnifier.jpg", "jpeg", 350, 200},
    {"fractal.jpg", "jpeg", 953, 839},           {"walking_primes.gif", "gif", 605, 228},
    {"digits.jpg", "jpeg", 300, 231},            {"mandelbrot.jpg", "jpeg", 250, 188},
    {"wheel.gif", "gif", 720, 228, true},        {"pi_monument.jpg", "jpeg", 220, 165, true},
    {"napier.jpg", "jpeg", 419, 519, true},      {"formula.png", "png", 161, 47},
    {"star.png", "png", 200, 200},
};
// clang-format on

// The languages of the pictures: the designed Russian, which is also what any language
// without pictures of its own gets, and English.
const QLocale kRussian(QLocale::Russian), kEnglish(QLocale::English);

// Makes `locale` the default, which chooses the file a resource path opens, until the
// returned guard goes.
auto SpeakingIn(const QLocale& locale) {
    const QLocale before;
    QLocale::setDefault(locale);
    return qScopeGuard([before] { QLocale::setDefault(before); });
}

const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QString PathOf(const char* name) { return QStringLiteral(":/pictures/") + QLatin1String(name); }

// The file for a screen of device pixel ratio 2, as Qt names it.
QString DensePathOf(const char* name) {
    const QString path = PathOf(name);
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// Pixels in `area` that differ clearly from the image's top-left pixel.
int InkedPixels(const QImage& image, const QRect& area) {
    const QColor ground = image.pixelColor(0, 0);
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - ground.red()) + qAbs(c.green() - ground.green()) + qAbs(c.blue() - ground.blue()) > 90)
                ++count;
        }
    return count;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void formatAndSize_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        for (const Expected& e : kPictures)
            for (const QLocale& locale : {kRussian, kEnglish})
                if (locale == kRussian || e.words) {
                    const QString language = locale.bcp47Name();
                    QTest::addRow("%s %s", qPrintable(language), e.name)
                        << locale << PathOf(e.name) << QByteArray(e.format) << QSize(e.width, e.height);
                    QTest::addRow("%s %s@2x", qPrintable(language), e.name)
                        << locale << DensePathOf(e.name) << QByteArray(e.format) << QSize(2 * e.width, 2 * e.height);
                }
    }
    void formatAndSize() {
        QFETCH(QLocale, locale);
        QFETCH(QString, path);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        const auto guard = SpeakingIn(locale);
        QImageReader reader(path);
        QCOMPARE(reader.format(), format); // the content, not the file name, decides
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
    }

    // A picture added to the resources without a row above would go unchecked.
    void everyResourceIsInTheTable() {
        QSet<QString> listed, present;
        for (const Expected& e : kPictures)
            listed << QLatin1String(e.name) << QFileInfo(DensePathOf(e.name)).fileName();
        for (QDirIterator it(QStringLiteral(":/pictures")); it.hasNext();)
            present << QFileInfo(it.next()).fileName();
        QCOMPARE(present, listed);
    }

    // The pictures that carry words, and only they, have a file of their own in English: a
    // picture left out would show Russian words, one added for nothing would go unchecked.
    void englishFilesAreThoseOfThePicturesWithWords() {
        for (const Expected& e : kPictures)
            for (const QString& path : {PathOf(e.name), DensePathOf(e.name)}) {
                const QResource russian(path, kRussian), english(path, kEnglish);
                QVERIFY2(russian.isValid() && english.isValid(), qPrintable(path));
                QVERIFY2((english.data() != russian.data()) == e.words, qPrintable(path));
            }
    }

    // The rolled-out wheel is an animation of 45 frames; the page shows the first.
    void wheelIsAnimated() {
        for (const QLocale& locale : {kRussian, kEnglish}) {
            const auto guard = SpeakingIn(locale);
            for (const QString& path : {PathOf("wheel.gif"), DensePathOf("wheel.gif")}) {
                QImageReader reader(path);
                QVERIFY(reader.supportsAnimation());
                QCOMPARE(reader.imageCount(), 45);
            }
        }
    }

    void starHasTransparentBackground_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("ratio");
        QTest::newRow("1x") << PathOf("star.png") << 1;
        QTest::newRow("2x") << DensePathOf("star.png") << 2;
    }
    void starHasTransparentBackground() {
        QFETCH(QString, path);
        QFETCH(int, ratio);
        const QImage star(path);
        QVERIFY(star.hasAlphaChannel());
        QCOMPARE(star.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(star.pixelColor(100 * ratio, 100 * ratio).alpha(), 0);  // inside the inner pentagon
        QVERIFY(star.pixelColor(100 * ratio, 14 * ratio).alpha() > 200); // the top point
    }

    // The controls clip these pictures: what matters must lie in the part that is shown.
    void contentLiesInTheShownPart_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QRect>("shown");
        QTest::addColumn<QRect>("cutOff");
        // The dense screen's files are the same pictures at twice the pixels.
        for (const int k : {1, 2}) {
            const auto path = k == 1 ? PathOf : DensePathOf;
            const char* suffix = k == 1 ? "" : "@2x";
            // The header's control starts 8 rows above the window and is 473 x 73.
            const QRect headerShown(0, 8 * k, 473 * k, 65 * k);
            for (const QLocale& locale : {kRussian, kEnglish}) {
                const QByteArray language = locale.bcp47Name().toLatin1();
                QTest::addRow("%s header%s", language.constData(), suffix)
                    << locale << path("header.jpg") << headerShown << QRect(473 * k, 0, 127 * k, 150 * k);
                QTest::addRow("%s header below%s", language.constData(), suffix)
                    << locale << path("header.jpg") << headerShown << QRect(0, 73 * k, 600 * k, 77 * k);
                QTest::addRow("%s answer%s", language.constData(), suffix)
                    << locale << path("answer.jpg") << QRect(8 * k, 0, 192 * k, 100 * k) << QRect(0, 0, 8 * k, 100 * k);
            }
            for (const char* name : {"symbol_pi.jpg", "symbol_e.jpg", "symbol_phi.jpg"})
                QTest::addRow("%s%s", name, suffix)
                    << kRussian << path(name) << QRect(0, 0, 33 * k, 33 * k) << QRect(33 * k, 0, 17 * k, 50 * k);
            // Other controls lie over these pictures: the analysis window's input line and buttons
            // over the magnifier's top 50 rows; the primes workshop's input line and button over
            // the polyhedron's first 33 columns from row 128 to 176 and its close button over the
            // bottom rows from column 72 on; the memo over the answer marker's first 8 columns.
            QTest::addRow("magnifier%s", suffix) << kRussian << path("magnifier.jpg")
                                                 << QRect(0, 50 * k, 350 * k, 150 * k) << QRect(0, 0, 350 * k, 50 * k);
            QTest::addRow("polyhedron beside the input%s", suffix)
                << kRussian << path("polyhedron.jpg") << QRect(33 * k, 0, 217 * k, 256 * k)
                << QRect(0, 128 * k, 33 * k, 49 * k);
            QTest::addRow("polyhedron above the close button%s", suffix)
                << kRussian << path("polyhedron.jpg") << QRect(33 * k, 0, 217 * k, 256 * k)
                << QRect(72 * k, 256 * k, 171 * k, 26 * k);
        }
    }
    void contentLiesInTheShownPart() {
        QFETCH(QLocale, locale);
        QFETCH(QString, path);
        QFETCH(QRect, shown);
        QFETCH(QRect, cutOff);
        const auto guard = SpeakingIn(locale);
        const QImage image(path);
        QVERIFY(InkedPixels(image, shown) > shown.width() * shown.height() / 20);
        QCOMPARE(InkedPixels(image, cutOff), 0);
    }

    // At every size a light tile with transparent corners, and on it the design: a blue plus
    // sign with four equal arms above a blue bar as long as its crossbar. Up to 32 pixels the
    // strokes are fitted to the pixel grid: no pixel of them is a blend of blue and paper.
    void iconIsABluePlusAboveABar_data() {
        QTest::addColumn<int>("size");
        for (const int size : kIconSizes)
            QTest::addRow("%d", size) << size;
    }
    void iconIsABluePlusAboveABar() {
        QFETCH(int, size);
        const QImage icon =
            QImage(QStringLiteral(":/icons/arifmora%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(qAlpha(icon.pixel(0, 0)) < 128);
        QVERIFY(qAlpha(icon.pixel(size - 1, 0)) < 128);
        const QColor paper = icon.pixelColor(size / 8, size / 2);
        QVERIFY2(paper.alpha() == 255 && paper.red() > 200 && paper.green() > 200 && paper.blue() > 200,
                 qPrintable(paper.name(QColor::HexArgb)));
        const auto isBlue = [&](int x, int y) {
            const QColor c = icon.pixelColor(x, y);
            return c.alpha() == 255 && c.blue() > 120 && c.blue() - c.red() > 60; // lit or in shade
        };
        // Blue runs along a row or a column, as (first, last) pairs.
        const auto runs = [&](bool row, int at) {
            QList<QPair<int, int>> found;
            for (int i = 0; i < size; ++i)
                if (row ? isBlue(i, at) : isBlue(at, i)) {
                    if (found.isEmpty() || found.last().second != i - 1)
                        found.append({i, i});
                    else
                        found.last().second = i;
                }
            return found;
        };
        int minX = size, maxX = -1;
        for (int y = 0; y < size; ++y)
            for (const auto& run : runs(true, y))
                minX = std::min(minX, run.first), maxX = std::max(maxX, run.second);
        QVERIFY(maxX > minX);
        // Down the middle: the plus sign's upright, a gap of paper, the bar.
        const auto column = runs(false, (minX + maxX) / 2);
        QCOMPARE(column.size(), 2);
        const auto [plusTop, plusBottom] = column[0];
        const auto [barTop, barBottom] = column[1];
        // The crossbar: the widest rows of the plus sign.
        int widest = 0, crossTop = -1, crossBottom = -1;
        for (int y = plusTop; y <= plusBottom; ++y) {
            const auto row = runs(true, y);
            const int width = row.size() == 1 ? row[0].second - row[0].first + 1 : 0;
            if (width > widest)
                widest = width, crossTop = crossBottom = y;
            else if (width == widest)
                crossBottom = y;
        }
        const auto crossbar = runs(true, (crossTop + crossBottom) / 2);
        const auto upright = runs(true, (plusTop + crossTop) / 2);
        const auto barRow = runs(true, (barTop + barBottom) / 2);
        QCOMPARE(crossbar.size(), 1);
        QCOMPARE(upright.size(), 1);
        QCOMPARE(barRow.size(), 1);
        // The crossbar's own height, measured down the middle of its left arm (its widest rows
        // leave out the rounded corners of the larger sizes).
        const auto leftArm = runs(false, (crossbar[0].first + upright[0].first) / 2);
        QCOMPARE(leftArm.size(), 2); // the crossbar and the bar
        crossTop = leftArm[0].first, crossBottom = leftArm[0].second;
        // Fitted to the grid up to 32 pixels; a pixel of rounding or rim allowed above.
        const int slack = size <= 32 ? 0 : 1;
        const auto near = [&](int a, int b) { return std::abs(a - b) <= slack; };
        const int armLeft = upright[0].first - crossbar[0].first, armRight = crossbar[0].second - upright[0].second;
        const int armUp = crossTop - plusTop, armDown = plusBottom - crossBottom;
        QVERIFY2(near(armLeft, armRight), qPrintable(QStringLiteral("arms %1 and %2").arg(armLeft).arg(armRight)));
        QVERIFY2(near(armUp, armDown), qPrintable(QStringLiteral("arms %1 and %2").arg(armUp).arg(armDown)));
        QVERIFY2(near(armUp, armLeft), qPrintable(QStringLiteral("arms %1 and %2").arg(armUp).arg(armLeft)));
        QVERIFY(near(barRow[0].first, crossbar[0].first) && near(barRow[0].second, crossbar[0].second));
        QVERIFY(armLeft > 0 && armUp > 0);
        const int left = crossbar[0].first, right = crossbar[0].second;
        if (size <= 32) {
            // Every pixel of the motif's box is blue or clearly paper (or the stroke's faint shadow).
            for (int y = plusTop; y <= barBottom; ++y)
                for (int x = left; x <= right; ++x) {
                    const QColor c = icon.pixelColor(x, y);
                    QVERIFY2(isBlue(x, y) || c.red() > 170,
                             qPrintable(QStringLiteral("%1,%2 is %3").arg(x).arg(y).arg(c.name())));
                }
        }
    }

    void everyPictureControlShowsItsPicture() {
        QList<TImage*> images;
        for (TForm* w : Application->Forms())
            images << w->findChildren<TImage*>();
        QVERIFY(!images.isEmpty());
        for (const TImage* image : images) {
            const QString where = image->window()->objectName() + "." + image->objectName();
            QVERIFY2(!image->image().isNull(), qPrintable(where + " shows nothing: " + image->picture()));
        }
    }

    void everyWindowHasTheIcon() {
        const QList<int> sizes(std::begin(kIconSizes), std::end(kIconSizes));
        for (QWidget* w : Application->Forms()) {
            QList<int> available;
            for (const QSize& s : w->windowIcon().availableSizes())
                available << s.width();
            QVERIFY2(available == sizes, qPrintable(w->objectName()));
        }
    }
};

ARIFMORA_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
