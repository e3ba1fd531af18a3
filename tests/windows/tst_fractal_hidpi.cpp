// The fractal window on a screen of pixel ratio 2 (QT_SCALE_FACTOR=2): the window and its
// controls keep their logical geometry, the surface keeps one image pixel per screen pixel,
// lines and outlines are one screen pixel wide, and the screen and a saved file show the
// drawing at that full resolution.
#include "Fixture.h"

#include "fractals/FractalForm.h"

#include <QTemporaryDir>

namespace {

constexpr QRgb White = 0xFFFFFFFF, Black = 0xFF000000;

TFractalForm* openWindow() {
    GeneralFORM->Run([] {
        GeneralFORM->Button2Click();
        GeneralFORM->Button4Click();
    });
    Fixture::Click(GeneralFORM->Frakt);
    return FractalForm;
}

int paintedInRow(const QImage& image, int y, int fromX, int toX) {
    int n = 0;
    for (int x = fromX; x <= toX; ++x)
        n += image.pixel(x, y) != White;
    return n;
}

} // namespace

class TestFractalHiDpi : public QObject {
    Q_OBJECT
private slots:
    void init();
    void geometryStaysLogical();
    void linesAreOneScreenPixelWide();
    void squareOutlineIsOneScreenPixelWide();
    void screenAndFileShowFullResolution();
};

void TestFractalHiDpi::init() {
    Drawing::StopRequested = false;
    openWindow();
    Fixture::FlushDeletes();
    Fixture::TakeMessages();
}

void TestFractalHiDpi::geometryStaysLogical() {
    TFractalForm* f = FractalForm;
    QCOMPARE(f->devicePixelRatioF(), 2.0);
    QCOMPARE(f->size(), QSize(985, 603));
    QCOMPARE(f->pb1->geometry(), QRect(400, 8, 577, 577));
    QCOMPARE(f->btn2->geometry(), QRect(288, 552, 89, 25));
    QCOMPARE(f->pb1->image().size(), QSize(1154, 1154));
    QCOMPARE(f->pb1->image().devicePixelRatio(), 2.0);
}

// Triangle of depth 1: the top side runs along row 10 from 10 to 569, the slanted sides
// meet at (320, 500). At ratio 2 the top side is the one row 20, and every row between
// has exactly one pixel of each slanted side.
void TestFractalHiDpi::linesAreOneScreenPixelWide() {
    TFractalForm* f = FractalForm;
    Fixture::Click(f->rb2);
    f->trckbr1->setValue(100);
    f->edt4->setText("1");
    Fixture::Click(f->SerpinskyButton);
    QVERIFY(Fixture::DrawingsEnded());
    const QImage& image = f->pb1->image();
    QCOMPARE(paintedInRow(image, 20, 0, 1153), 1138 - 20 + 1);
    QCOMPARE(image.pixel(20, 20), Black);
    QCOMPARE(image.pixel(1138, 20), Black);
    QCOMPARE(paintedInRow(image, 19, 0, 1153), 0);
    for (int y = 21; y < 1000; ++y)
        QCOMPARE(paintedInRow(image, y, 0, 1153), 2);
    QCOMPARE(paintedInRow(image, 1000, 0, 1153), 1);
    QCOMPARE(image.pixel(640, 1000), Black); // the apex
    QCOMPARE(paintedInRow(image, 1001, 0, 1153), 0);
}

// Square at (320, 240) with half side 120 covers 200..439 × 120..359 logical pixels, so
// 400..879 × 240..719 screen pixels: outline one screen pixel, fill inside.
void TestFractalHiDpi::squareOutlineIsOneScreenPixelWide() {
    TFractalForm* f = FractalForm;
    Fixture::Click(f->rb1);
    f->clrbx1->setSelected(Qt::red);
    f->clrbx2->setSelected(Qt::yellow);
    f->edt1->setText("320");
    f->edt2->setText("240");
    f->edt3->setText("120");
    Fixture::Click(f->KvadratButton);
    f->Run([f] { f->Draw(); });
    const QImage& image = f->pb1->image();
    const QRgb red = qRgb(255, 0, 0), yellow = qRgb(255, 255, 0);
    QCOMPARE(image.pixel(399, 480), White);
    QCOMPARE(image.pixel(400, 480), red);
    QCOMPARE(image.pixel(401, 480), yellow);
    QCOMPARE(image.pixel(878, 480), yellow);
    QCOMPARE(image.pixel(879, 480), red);
    QCOMPARE(image.pixel(880, 480), White);
    QCOMPARE(image.pixel(640, 239), White);
    QCOMPARE(image.pixel(640, 240), red);
    QCOMPARE(image.pixel(640, 241), yellow);
    QCOMPARE(image.pixel(640, 719), red);
    QCOMPARE(image.pixel(640, 720), White);
    Drawing::StopRequested = true;
}

// What the screen gets is the image itself, not an enlargement of a smaller one; a saved
// file has the same pixels.
void TestFractalHiDpi::screenAndFileShowFullResolution() {
    TFractalForm* f = FractalForm;
    Fixture::Click(f->rb3);
    f->trckbr1->setValue(100);
    f->edt1->setText("500");
    f->edt2->setText("500");
    f->edt3->setText("10");
    Fixture::Click(f->DragonButton);
    QVERIFY(Fixture::DrawingsEnded());
    QImage image = f->pb1->image().convertToFormat(QImage::Format_RGB32);
    const QPixmap shown = f->pb1->grab();
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32), image);
    image.setDevicePixelRatio(1); // a file keeps pixels only

    QTemporaryDir dir;
    SetSaveNameSource([&](const QString&, const QString&) { return dir.filePath("dragon"); });
    f->SaveDrawing->trigger();
    SetSaveNameSource({});
    QVERIFY(Fixture::TakeMessages().isEmpty());
    QImage saved(dir.filePath("dragon.png"));
    QCOMPARE(saved.size(), QSize(1154, 1154));
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), image);
}

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    Fixture::UseOffscreenScreen();
    TApplication application(argc, argv);
    Fixture::Start();
    TestFractalHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fractal_hidpi.moc"
