// picgen OUTDIR [NAME...]: draws the program's pictures and writes them into OUTDIR under
// the names the windows load (all of them, or only the NAMEs given, e.g. "cubes.jpg").
// Animated GIFs are put together by ImageMagick's convert from PNG frames.
#include "picgen.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

using namespace picgen;

namespace {

QTextStream err(stderr);

// True if some pixel is not fully opaque; only such pictures keep an alpha channel.
bool HasTransparency(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}

bool WriteStill(const QImage& image, const QString& path) {
    if (path.endsWith(QLatin1String(".jpg"))) {
        // JPEG has no alpha: flatten onto white first.
        QImage rgb(image.size(), QImage::Format_RGB32);
        rgb.fill(Qt::white);
        QPainter(&rgb).drawImage(0, 0, image);
        return rgb.save(path, "JPG", 85);
    }
    if (HasTransparency(image))
        return image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG");
    return image.convertToFormat(QImage::Format_RGB32).save(path, "PNG");
}

bool WriteGif(const Frames& frames, const QString& path) {
    QTemporaryDir dir;
    QStringList args{QStringLiteral("-loop"), QStringLiteral("0")};
    for (int i = 0; i < frames.images.size(); ++i) {
        const QString file = dir.filePath(QStringLiteral("frame%1.png").arg(i, 3, 10, QLatin1Char('0')));
        if (!frames.images[i].convertToFormat(QImage::Format_RGB32).save(file, "PNG"))
            return false;
        args << QStringLiteral("-delay") << QString::number(i == 0 ? frames.firstDelayCs : frames.delayCs) << file;
    }
    // One palette for all frames keeps the still first frame and the motion free of flicker.
    args << QStringLiteral("+dither") << QStringLiteral("-layers") << QStringLiteral("OptimizePlus") << path;
    return QProcess::execute(QStringLiteral("convert"), args) == 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        err << "usage: picgen OUTDIR [NAME...]\n";
        return 2;
    }
    const QDir out(args[1]);
    const QStringList only = args.mid(2);

    const QList<std::pair<QString, std::function<QImage()>>> stills{
        {"header.jpg", Header},
        {"cubes.jpg", Cubes},
        {"hint.jpg", Hint},
        {"symbol_pi.jpg",
         [] {
             return Symbol(QChar(0x03C0), QColor(70, 140, 230), QColor(25, 70, 170), {2, 2});
         }},
        {"symbol_e.jpg",
         [] {
             return Symbol(QChar('e'), QColor(80, 190, 120), QColor(20, 120, 70), {4, 0});
         }},
        {"symbol_phi.jpg",
         [] {
             return Symbol(QChar(0x03C6), QColor(245, 170, 60), QColor(205, 100, 20), {3, 0});
         }},
        {"icon16.png", [] { return Icon(16); }},
        {"icon32.png", [] { return Icon(32); }},
        {"icon48.png", [] { return Icon(48); }},
        {"polyhedron.jpg", Polyhedron},
        {"answer.jpg", Answer},
        {"dice.jpg", Dice},
        {"magnifier.jpg", Magnifier},
        {"fractal.jpg", Fractal},
        {"digits.jpg", Digits},
        {"mandelbrot.jpg", Mandelbrot},
        {"pi_monument.jpg", PiMonument},
        {"napier.jpg", Napier},
        {"formula.png", Formula},
        {"star.png", Star},
    };
    const QList<std::pair<QString, std::function<Frames()>>> animations{
        {"walking_primes.gif", WalkingPrimes},
        {"wheel.gif", Wheel},
    };

    int failures = 0;
    for (const auto& [name, draw] : stills) {
        if (!only.isEmpty() && !only.contains(name))
            continue;
        if (!WriteStill(draw(), out.filePath(name))) {
            err << "cannot write " << name << "\n";
            ++failures;
        }
    }
    for (const auto& [name, draw] : animations) {
        if (!only.isEmpty() && !only.contains(name))
            continue;
        if (!WriteGif(draw(), out.filePath(name))) {
            err << "cannot write " << name << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
