// Shared helpers of the picture generator: every picture is drawn from code here, at its
// final pixel size, so that the committed files can be reproduced at any time.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace picgen {

// A picture of one or more frames; a single frame is written as it is, several frames
// become an animated GIF (first frame first).
struct Frames {
    QList<QImage> images;
    int delayCs = 8;      // delay of every frame, hundredths of a second
    int firstDelayCs = 8; // delay of the first frame
};

// A white canvas of the given size, ready for antialiased drawing.
QImage Canvas(int width, int height, QColor background = Qt::white);

// A font by family and pixel size.
QFont Font(const QString& family, int pixelSize, bool bold = false, bool italic = false);

// Blurs an image in place (three box passes, close to a Gaussian of about radius r).
void Blur(QImage& image, int radius);

// Draws text with a soft shadow offset by (dx, dy).
void DrawShadowedText(QPainter& painter, const QPointF& baseline, const QString& text, const QFont& font,
                      const QBrush& fill, QColor shadow, QPointF offset, int blurRadius);

// Arrow head at `tip`, pointing along the direction from `from` to `tip`.
void ArrowHead(QPainter& painter, QPointF from, QPointF tip, double length, double halfWidth);

// Linear interpolation between two colours, t in [0, 1].
QColor Mix(QColor a, QColor b, double t);

// Main menu.
QImage Header();
QImage Cubes();
QImage Hint();
QImage Symbol(QChar symbol, QColor top, QColor bottom, QPoint tile);
QImage Icon(int size);
// Workshops.
QImage Polyhedron();
QImage Answer();
QImage Dice();
QImage Magnifier();
// Fractals and reference pages.
QImage Fractal();
Frames WalkingPrimes();
QImage Digits();
QImage Mandelbrot();
// Constants pages.
Frames Wheel();
QImage PiMonument();
QImage Napier();
QImage Formula();
QImage Star();

} // namespace picgen
