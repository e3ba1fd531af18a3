// Pictures on a dense screen: CTest runs this program with QT_SCALE_FACTOR=2 (and once with
// 1). At either ratio every picture control of every window draws from the file made for
// that ratio, pixel for pixel, and, where the picture carries words, from the file of the
// default locale's language, while every window and picture control keeps its size and place
// in logical pixels.
#include "Fixture.h"

#include "toolkit/Form.h"
#include "toolkit/Image.h"

#include <QLocale>
#include <QScopeGuard>
#include <QScreen>

namespace {

struct Placed {
    const char* window;
    const char* control;
    QRect geometry; // logical pixels, within the control's parent
    QRect drawn;    // where the picture lies inside the control
};

// clang-format off
const Placed kPictures[] = {
    {"TGeneralFORM",        "Shapka",  {8, -8, 473, 73},      {0, 0, 600, 150}},
    {"TGeneralFORM",        "Image1",  {672, 164, 226, 206},  {0, 0, 226, 206}},
    {"TGeneralFORM",        "Image2",  {232, 104, 400, 50},   {0, 0, 400, 50}},
    {"TGeneralFORM",        "Image9",  {10, 21, 33, 33},      {0, 0, 50, 50}},
    {"TGeneralFORM",        "Image10", {8, 55, 33, 33},       {0, 0, 50, 50}},
    {"TGeneralFORM",        "Image6",  {9, 86, 33, 33},       {0, 0, 50, 50}},
    {"TPrimesForm",         "Image1",  {368, 72, 250, 282},   {0, 0, 250, 282}},
    {"TPrimesForm",         "Image2",  {152, 256, 200, 100},  {0, 0, 200, 100}},
    {"TFibonachiForm",      "Image1",  {304, 120, 177, 113},  {0, 0, 170, 113}},
    {"TAnaliz",             "Image1",  {152, 32, 568, 281},   {109, 40, 350, 200}},
    {"TFractalForm",        "Image1",  {32, -8, 329, 241},    {28, 0, 273, 241}},
    {"TPrimesTheoryForm",   "Image1",  {8, 155, 665, 188},    {0, 0, 605, 228}},
    {"TСompositeNumForm",   "Image1",  {432, 196, 178, 130},  {0, 0, 168, 130}},
    {"TFractalTheoryForm",  "Image1",  {32, 88, 249, 185},    {0, 0, 250, 188}},
    {"TPiForm",             "Image2",  {8, 193, 334, 105},    {0, 0, 331, 105}},
    {"TPiForm",             "Image1",  {676, 136, 224, 172},  {0, 0, 220, 165}},
    {"TEForm",              "Image1",  {743, 134, 161, 209},  {0, 0, 161, 199}},
    {"TGoldForm",           "Image2",  {73, 184, 185, 49},    {0, 0, 161, 47}},
    {"TGoldForm",           "Image1",  {648, 152, 137, 137},  {0, 0, 137, 137}},
};
// clang-format on

// The ratio CTest asked for; the screen must have taken it, or the test proves nothing.
int RequestedRatio() {
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1 : factor.toInt();
}

// Every window, each shown so that it lives on the screen as the pupil would see it.
QList<TForm*> ShownWindows() {
    const QList<TForm*> windows = Application->Forms();
    for (TForm* w : windows)
        w->show();
    QCoreApplication::processEvents();
    return windows;
}

// The control of that name on that window itself (the main window also holds the others).
TImage* Find(const QList<TForm*>& windows, const Placed& p) {
    for (TForm* w : windows)
        if (w->objectName() == QString::fromUtf8(p.window))
            for (TImage* image : w->findChildren<TImage*>(QLatin1String(p.control)))
                if (image->window() == w)
                    return image;
    return nullptr;
}

// Pixels of the control's picture, as it draws it, that differ from `expected`.
int DifferingPixels(TImage* image, const QImage& expected, int ratio) {
    const QRect drawn = image->pictureRect();
    const QImage grabbed = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (grabbed.size() != image->size() * ratio)
        return -1;
    const QRect visible = drawn.intersected(image->rect());
    int differing = 0;
    for (int y = visible.top() * ratio; y < (visible.bottom() + 1) * ratio; ++y)
        for (int x = visible.left() * ratio; x < (visible.right() + 1) * ratio; ++x) {
            const QRgb a = grabbed.pixel(x, y);
            const QRgb b = expected.pixel(x - drawn.left() * ratio, y - drawn.top() * ratio);
            // Transparent pixels of a PNG show the window's background instead.
            if (qAlpha(b) == 255 && qAbs(qGray(a) - qGray(b)) > 8)
                ++differing;
        }
    return differing;
}

// The file the generator wrote for a picture at a ratio, in a language's folder ("" or "en/").
QImage SourceFile(const QString& folder, const QString& name, int ratio) {
    QString file = name;
    if (ratio > 1)
        file.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(ratio));
    return QImage(QStringLiteral(ARIFMORA_SOURCE_DIR "/resources/pictures/") + folder + file);
}

} // namespace

class TestPicturesHiDpi : public QObject {
    Q_OBJECT
private slots:
    void screenHasTheRequestedRatio() {
        QCOMPARE(qRound(QGuiApplication::primaryScreen()->devicePixelRatio()), RequestedRatio());
        QCOMPARE(qRound(Application->MainForm()->devicePixelRatioF()), RequestedRatio());
    }

    // The table names every picture control there is, so none goes unchecked.
    void everyPictureControlIsListed() {
        ShownWindows();
        qsizetype pictures = 0;
        for (const TForm* w : Application->Forms())
            pictures += w->findChildren<TImage*>().size();
        QCOMPARE(pictures, qsizetype(std::size(kPictures)));
    }

    void logicalGeometryIsKept_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kPictures)); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1.%2").arg(QString::fromUtf8(kPictures[i].window),
                                                                 QLatin1String(kPictures[i].control))))
                << i;
    }
    void logicalGeometryIsKept() {
        QFETCH(int, row);
        const Placed& p = kPictures[row];
        TImage* image = Find(ShownWindows(), p);
        QVERIFY(image);
        QCOMPARE(image->geometry(), p.geometry);
        QCOMPARE(image->pictureRect(), p.drawn);
    }

    // The decoded picture is the file for the ratio, twice the pixels at ratio 2, and what
    // the control shows is that file's pixels, not the ordinary file scaled up.
    void drawnFromTheFileForTheRatio_data() { logicalGeometryIsKept_data(); }
    void drawnFromTheFileForTheRatio() {
        QFETCH(int, row);
        const int ratio = RequestedRatio();
        TImage* image = Find(ShownWindows(), kPictures[row]);
        QVERIFY(image);
        const QImage& shown = image->image();
        QCOMPARE(shown.devicePixelRatio(), qreal(ratio));
        QCOMPARE(shown.size(), image->pictureSize() * ratio);

        if (image->pictureRect().size() != image->pictureSize())
            return; // scaled down to fit: its pixels are the file's only after smoothing
        QCOMPARE(DifferingPixels(image, shown, ratio), 0);
    }

    // A picture that carries words is drawn from the English file while the default locale is
    // English, whatever its country, and from the designed Russian one otherwise, a language
    // without pictures of its own included; at either ratio, and the language may change after
    // the picture was first shown.
    void languageChoosesTheFile_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("folder");
        const QList<std::pair<QLocale, QString>> languages{
            {QLocale(QLocale::Russian), QString()},
            {QLocale(QLocale::English), QStringLiteral("en/")},
            {QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("en/")},
            {QLocale::c(), QString()},
            {QLocale(QLocale::German), QString()},
        };
        const QList<std::pair<const char*, const char*>> worded{
            {"TGeneralFORM", "Shapka"}, {"TGeneralFORM", "Image2"}, {"TPrimesForm", "Image2"},
            {"TPiForm", "Image2"},      {"TPiForm", "Image1"},      {"TEForm", "Image1"},
        };
        for (const auto& [window, control] : worded) {
            int row = 0;
            while (qstrcmp(kPictures[row].window, window) != 0 || qstrcmp(kPictures[row].control, control) != 0)
                ++row;
            for (const auto& [locale, folder] : languages)
                QTest::addRow("%s.%s %s", window, control, qPrintable(locale.name())) << row << locale << folder;
        }
    }
    void languageChoosesTheFile() {
        QFETCH(int, row);
        QFETCH(QLocale, locale);
        QFETCH(QString, folder);
        const int ratio = RequestedRatio();
        TImage* image = Find(ShownWindows(), kPictures[row]);
        QVERIFY(image);
        const QString name = image->picture().section(QLatin1Char('/'), -1);
        const QImage expected = SourceFile(folder, name, ratio).convertToFormat(QImage::Format_RGB32);
        const QImage other = SourceFile(folder.isEmpty() ? QStringLiteral("en/") : QString(), name, ratio)
                                 .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(expected.size(), image->pictureSize() * ratio);
        QVERIFY(other != expected); // else the check below would prove nothing

        const QLocale before;
        QLocale::setDefault(locale);
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        const QImage& shown = image->image();
        QCOMPARE(shown.devicePixelRatio(), qreal(ratio));
        QVERIFY(shown.convertToFormat(QImage::Format_RGB32) == expected);
        if (image->pictureRect().size() == image->pictureSize())
            QCOMPARE(DifferingPixels(image, expected, ratio), 0);
    }

    // The windows' client areas keep their designed logical sizes.
    void windowSizesAreKept() {
        // clang-format off
        const QHash<QString, QSize> sizes{
            {"TGeneralFORM", {912, 412}},       {"TPrimesTheoryForm", {770, 370}}, {"TPrimesForm", {624, 361}},
            {"TFibonachiForm", {583, 270}},     {"TAnaliz", {711, 318}},           {"TFractalHelp", {449, 205}},
            {"TFractalTheoryForm", {912, 431}}, {"TFractalForm", {985, 603}},      {"TFiguredNumberForm", {827, 382}},
            {"TPiForm", {908, 441}},            {"TСompositeNumForm", {686, 365}}, {"TEForm", {922, 426}},
            {"TGoldForm", {852, 414}},          {"TForm666", {816, 295}},
        };
        // clang-format on
        const QList<TForm*> windows = ShownWindows();
        QCOMPARE(windows.size(), sizes.size());
        for (TForm* w : windows)
            QCOMPARE(w->size(), sizes.value(w->objectName()));
    }
};

ARIFMORA_TEST_MAIN(TestPicturesHiDpi)
#include "tst_pictures_hidpi.moc"
