// Every picture the windows load is a real file of the expected format and pixel size,
// read through the same reader the picture control uses; every picture control of every
// window shows a picture; every window carries the icon.
#include "Fixture.h"

#include "toolkit/Form.h"
#include "toolkit/Image.h"

#include <QDirIterator>
#include <QImageReader>
#include <QSet>

namespace {

struct Expected {
    const char* name;
    const char* format;
    int width;
    int height;
};

const Expected kPictures[] = {
    {"header.jpg", "jpeg", 600, 150},     {"cubes.jpg", "jpeg", 226, 206},
    {"hint.jpg", "jpeg", 400, 50},        {"symbol_pi.jpg", "jpeg", 50, 50},
    {"symbol_e.jpg", "jpeg", 50, 50},     {"symbol_phi.jpg", "jpeg", 50, 50},
    {"polyhedron.jpg", "jpeg", 250, 282}, {"answer.jpg", "jpeg", 200, 100},
    {"dice.jpg", "jpeg", 170, 113},       {"magnifier.jpg", "jpeg", 350, 200},
    {"fractal.jpg", "jpeg", 953, 839},    {"walking_primes.gif", "gif", 605, 228},
    {"digits.jpg", "jpeg", 300, 231},     {"mandelbrot.jpg", "jpeg", 250, 188},
    {"wheel.gif", "gif", 720, 228},       {"pi_monument.jpg", "jpeg", 220, 165},
    {"napier.jpg", "jpeg", 419, 519},     {"formula.png", "png", 161, 47},
    {"star.png", "png", 200, 200},        {"icon16.png", "png", 16, 16},
    {"icon32.png", "png", 32, 32},        {"icon48.png", "png", 48, 48},
};

QString PathOf(const char* name) { return QStringLiteral(":/pictures/") + QLatin1String(name); }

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
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        for (const Expected& e : kPictures)
            QTest::newRow(e.name) << PathOf(e.name) << QByteArray(e.format) << QSize(e.width, e.height);
    }
    void formatAndSize() {
        QFETCH(QString, path);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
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
            listed << QLatin1String(e.name);
        for (QDirIterator it(QStringLiteral(":/pictures")); it.hasNext();)
            present << QFileInfo(it.next()).fileName();
        QCOMPARE(present, listed);
    }

    // The rolled-out wheel is an animation of 45 frames; the page shows the first.
    void wheelIsAnimated() {
        QImageReader reader(PathOf("wheel.gif"));
        QVERIFY(reader.supportsAnimation());
        QCOMPARE(reader.imageCount(), 45);
    }

    void starHasTransparentBackground() {
        const QImage star(PathOf("star.png"));
        QVERIFY(star.hasAlphaChannel());
        QCOMPARE(star.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(star.pixelColor(100, 100).alpha(), 0);  // inside the inner pentagon
        QVERIFY(star.pixelColor(100, 14).alpha() > 200); // the top point
    }

    // The controls clip these pictures: what matters must lie in the part that is shown.
    void contentLiesInTheShownPart_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QRect>("shown");
        QTest::addColumn<QRect>("cutOff");
        // The header's control starts 8 rows above the window and is 473 x 73.
        QTest::newRow("header") << PathOf("header.jpg") << QRect(0, 8, 473, 65) << QRect(473, 0, 127, 150);
        QTest::newRow("header below") << PathOf("header.jpg") << QRect(0, 8, 473, 65) << QRect(0, 73, 600, 77);
        for (const char* name : {"symbol_pi.jpg", "symbol_e.jpg", "symbol_phi.jpg"})
            QTest::newRow(name) << PathOf(name) << QRect(0, 0, 33, 33) << QRect(33, 0, 17, 50);
    }
    void contentLiesInTheShownPart() {
        QFETCH(QString, path);
        QFETCH(QRect, shown);
        QFETCH(QRect, cutOff);
        const QImage image(path);
        QVERIFY(InkedPixels(image, shown) > shown.width() * shown.height() / 20);
        QCOMPARE(InkedPixels(image, cutOff), 0);
    }

    void iconIsABluePlusAboveABar() {
        const QImage icon(PathOf("icon16.png"));
        const auto isBlue = [&](int x, int y) {
            const QColor c = icon.pixelColor(x, y);
            return c.blue() > 150 && c.red() < 100 && c.green() < 130;
        };
        QVERIFY(isBlue(8, 2));   // upright of the plus
        QVERIFY(isBlue(3, 6));   // its crossbar
        QVERIFY(isBlue(8, 13));  // the bar beneath
        QVERIFY(!isBlue(8, 12)); // a white gap between them
        QCOMPARE(icon.pixelColor(0, 0), QColor(Qt::white));
    }

    void everyPictureControlShowsItsPicture() {
        const QList<TImage*> images = Application->MainForm()->findChildren<TImage*>();
        QVERIFY(!images.isEmpty());
        for (const TImage* image : images) {
            const QString where = image->window()->objectName() + "." + image->objectName();
            QVERIFY2(!image->image().isNull(), qPrintable(where + " shows nothing: " + image->picture()));
        }
    }

    void everyWindowHasTheIcon() {
        const QList<int> sizes{16, 32, 48};
        QList<QWidget*> windows{Application->MainForm()};
        for (QWidget* w : Application->MainForm()->findChildren<TForm*>())
            windows << w;
        for (QWidget* w : windows) {
            QList<int> available;
            for (const QSize& s : w->windowIcon().availableSizes())
                available << s.width();
            QVERIFY2(available == sizes, qPrintable(w->objectName()));
        }
    }
};

ARIFMORA_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
