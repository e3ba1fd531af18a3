// picgen RESOURCES [NAME...]: draws the program's pictures and icon and writes them under
// RESOURCES: every picture into pictures/ under the name the windows load, once for ordinary
// screens (cubes.jpg) and once for screens of device pixel ratio 2 (cubes@2x.jpg, the name
// Qt looks for); a picture that carries words is drawn again with each other language's words
// into a folder of that language (pictures/en/hint.jpg); the icon into icons/hicolor/ in the
// icon theme's layout, at every size a desktop asks for and as SVG. NAMEs choose what to draw:
// a picture's file name (all of its files) or "icon"; no NAME draws everything. Each NAME is
// drawn in a process of its own. Animated GIFs are put together by ImageMagick's convert from
// PNG frames.
#include "picgen.h"

#include <QDir>
#include <QFile>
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
        rgb.setDevicePixelRatio(image.devicePixelRatio());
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

// The file for a screen of device pixel ratio `scale`: "cubes@2x.jpg" beside "cubes.jpg".
QString ScaledName(const QString& name, int scale) {
    if (scale == 1)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QStringLiteral("@%1x").arg(scale) + name.mid(dot);
}

// A picture of the program: its file name, and how it is drawn at a scale in a language.
template <typename Image> struct Picture {
    QString name;
    std::function<Image(int scale, const Words& words)> draw;
    bool carriesWords = false;

    template <typename Draw>
    Picture(const char* name, std::pair<Draw, bool> how)
        : name(QString::fromLatin1(name)), draw(how.first), carriesWords(how.second) {}
};

// A picture drawn with the words of each language in turn.
template <typename Draw> std::pair<Draw, bool> Worded(Draw draw) { return {draw, true}; }

// A picture without words: the same file serves every language.
template <typename Draw> auto Plain(Draw draw) {
    const auto ignoringWords = [draw](int scale, const Words&) { return draw(scale); };
    return std::pair<decltype(ignoringWords), bool>{ignoringWords, false};
}

bool WriteFile(const QByteArray& data, const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        err << "usage: picgen RESOURCES [NAME...]\n";
        return 2;
    }
    const QDir pictures(args[1] + QStringLiteral("/pictures"));
    const QDir icons(args[1] + QStringLiteral("/icons/hicolor"));
    const QStringList only = args.mid(2);
    const auto wanted = [&](const QString& name) { return only.contains(name); };

    const QList<Picture<QImage>> stills{
        {"header.jpg", Worded(Header)},
        {"cubes.jpg", Plain(Cubes)},
        {"hint.jpg", Worded(Hint)},
        {"symbol_pi.jpg", Plain([](int scale) {
             return Symbol(scale, QChar(0x03C0), QColor(70, 140, 230), QColor(25, 70, 170), {2, 2});
         })},
        {"symbol_e.jpg", Plain([](int scale) {
             return Symbol(scale, QChar('e'), QColor(80, 190, 120), QColor(20, 120, 70), {4, 0});
         })},
        {"symbol_phi.jpg", Plain([](int scale) {
             return Symbol(scale, QChar(0x03C6), QColor(245, 170, 60), QColor(205, 100, 20), {3, 0});
         })},
        {"polyhedron.jpg", Plain(Polyhedron)},
        {"answer.jpg", Worded(Answer)},
        {"dice.jpg", Plain(Dice)},
        {"magnifier.jpg", Plain(Magnifier)},
        {"fractal.jpg", Plain(Fractal)},
        {"digits.jpg", Plain(Digits)},
        {"mandelbrot.jpg", Plain(Mandelbrot)},
        {"pi_monument.jpg", Worded(PiMonument)},
        {"napier.jpg", Worded(Napier)},
        {"formula.png", Plain(Formula)},
        {"star.png", Plain(Star)},
    };
    const QList<Picture<Frames>> animations{
        {"walking_primes.gif", Plain(WalkingPrimes)},
        {"wheel.gif", Worded(Wheel)},
    };

    QStringList names{QStringLiteral("icon")};
    for (const auto& still : stills)
        names << still.name;
    for (const auto& animation : animations)
        names << animation.name;
    for (const QString& name : only)
        if (!names.contains(name)) {
            err << "no picture is called " << name << "\n";
            return 2;
        }

    int failures = 0;
    if (only.size() != 1) {
        // Each picture is drawn by a process of its own: Qt keeps caches from one drawing to
        // the next that shift a few pixels of a later one, and a picture redrawn alone must
        // come out as it does here.
        for (const QString& name : only.isEmpty() ? names : only)
            if (QProcess::execute(QCoreApplication::applicationFilePath(), {args[1], name}) != 0)
                ++failures;
        return failures == 0 ? 0 : 1;
    }
    const auto check = [&](bool written, const QString& path) {
        if (!written) {
            err << "cannot write " << path << "\n";
            ++failures;
        }
    };
    // The designed language first, in the order its files were always drawn in.
    for (const Language& language : Languages()) {
        const QDir folder(pictures.filePath(language.folder));
        pictures.mkpath(language.folder.isEmpty() ? QStringLiteral(".") : language.folder);
        const auto drawn = [&](const auto& picture) {
            return wanted(picture.name) && (language.folder.isEmpty() || picture.carriesWords);
        };
        for (const int scale : {1, 2}) {
            for (const auto& still : stills)
                if (drawn(still)) {
                    const QString path = folder.filePath(ScaledName(still.name, scale));
                    check(WriteStill(still.draw(scale, language.words), path), path);
                }
            for (const auto& animation : animations)
                if (drawn(animation)) {
                    const QString path = folder.filePath(ScaledName(animation.name, scale));
                    check(WriteGif(animation.draw(scale, language.words), path), path);
                }
        }
    }
    if (wanted(QStringLiteral("icon"))) {
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString dir = QStringLiteral("%1x%1/apps").arg(size);
            icons.mkpath(dir);
            const QString path = icons.filePath(dir + QStringLiteral("/arifmora.png"));
            check(WriteStill(Icon(size), path), path);
        }
        icons.mkpath(QStringLiteral("scalable/apps"));
        const QString path = icons.filePath(QStringLiteral("scalable/apps/arifmora.svg"));
        check(WriteFile(IconSvg(), path), path);
    }
    return failures == 0 ? 0 : 1;
}
