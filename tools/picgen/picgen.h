// Shared helpers of the picture generator: every picture is drawn from code here, at its
// final pixel size, so that the committed files can be reproduced at any time. Each picture
// is drawn in logical pixels at a whole `scale`: 1 for ordinary screens, 2 for the file that
// high-density screens show (name@2x.jpg), twice as many pixels of the same drawing.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace picgen {

// A small deterministic generator, so that every run draws the same "random" scatter.
class Lcg {
public:
    explicit Lcg(quint32 seed) : m_state(seed) {}
    double Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / double(1 << 24);
    }
    double Between(double a, double b) { return a + (b - a) * Next(); }

private:
    quint32 m_state;
};

// A picture of one or more frames; a single frame is written as it is, several frames
// become an animated GIF (first frame first).
struct Frames {
    QList<QImage> images;
    int delayCs = 8;      // delay of every frame, hundredths of a second
    int firstDelayCs = 8; // delay of the first frame
};

// A canvas of the given logical size with `scale` device pixels to a logical pixel; a painter
// on it draws in logical pixels.
QImage Canvas(int width, int height, int scale, QColor background = Qt::white);

// A transparent layer of the same pixel size and scale as `like`.
QImage Layer(const QImage& like);

// A font by family and pixel size.
QFont Font(const QString& family, int pixelSize, bool bold = false, bool italic = false);

// Blurs an image in place (three box passes, close to a Gaussian of about radius r); the
// radius is in logical pixels.
void Blur(QImage& image, int radius);

// Draws text with a soft shadow offset by (dx, dy).
void DrawShadowedText(QPainter& painter, const QPointF& baseline, const QString& text, const QFont& font,
                      const QBrush& fill, QColor shadow, QPointF offset, int blurRadius);

// Arrow head at `tip`, pointing along the direction from `from` to `tip`.
void ArrowHead(QPainter& painter, QPointF from, QPointF tip, double length, double halfWidth);

// Linear interpolation between two colours, t in [0, 1].
QColor Mix(QColor a, QColor b, double t);

// The words some pictures carry. Such a picture is drawn once per language by the same code,
// with that language's words; the others are the same in every language.
struct Words {
    QString name;           // the program's name, large, in the header
    QStringList invitation; // the header's sentence under the name, one line each
    QString hint;           // the hint beside the menu: press the item you need
    QString hintExample;    // under it, smaller: two of the menu's buttons by their captions
    QString answer;         // the answer marker beside the primes workshop's memo
    QString museum;         // the name on the museum's frieze behind the π monument
    QString napier;         // the name under the portrait on the e page
    QString piValue;        // beside π over the number line: its value to two decimals
};

// A language of the pictures: the folder under pictures/ its files go to ("" for the
// designed Russian ones, which the program shows unless a language of its own is chosen)
// and its words.
struct Language {
    QString folder;
    Words words;
};
QList<Language> Languages();

// Main menu.
QImage Header(int scale, const Words& words);
QImage Cubes(int scale);
QImage Hint(int scale, const Words& words);
QImage Symbol(int scale, QChar symbol, QColor top, QColor bottom, QPoint tile);
// The application icon: pixel art at `size` pixels, and the same design as SVG text.
QImage Icon(int size);
QByteArray IconSvg();
// Workshops.
QImage Polyhedron(int scale);
QImage Answer(int scale, const Words& words);
QImage Dice(int scale);
QImage Magnifier(int scale);
// Fractals and reference pages.
QImage Fractal(int scale);
Frames WalkingPrimes(int scale);
QImage Digits(int scale);
QImage Mandelbrot(int scale);
// Constants pages.
Frames Wheel(int scale, const Words& words);
QImage PiMonument(int scale, const Words& words);
QImage Napier(int scale, const Words& words);
QImage Formula(int scale);
QImage Star(int scale);

} // namespace picgen
