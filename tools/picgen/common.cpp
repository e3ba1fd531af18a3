/*
 * Shared drawing helpers for the picture generator: canvases and overlay layers, fonts, a blur,
 * text with a soft shadow, arrow heads and colour mixing. Canvas and Layer allocate device pixels
 * but carry a pixel ratio, so callers draw in logical units. A layer made with Layer matches its
 * canvas exactly, so it can be drawn, blurred and painted back at (0, 0). DrawShadowedText renders
 * its shadow into a layer of its own and blurs it before filling the text on top.
 */
#include "picgen.h"

#include <QPainterPath>
#include <QtMath>

namespace picgen {

QImage Canvas(int width, int height, int scale, QColor background) {
    // Logical size times scale: 720 × 228 at scale 2 gives 1440 × 456 device pixels, while
    // painters keep using logical coordinates.
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(background);
    return image;
}

QImage Layer(const QImage& like) {
    QImage layer(like.size(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(like.devicePixelRatio());
    layer.fill(Qt::transparent);
    return layer;
}

QFont Font(const QString& family, int pixelSize, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// One horizontal and one vertical running-sum pass over premultiplied ARGB.
static void BoxPass(QImage& image, int radius) {
    const int w = image.width(), h = image.height();
    // Each pass reads from a copy, so every sum uses unblurred neighbours rather than values
    // already written; qBound repeats the edge pixels.
    QImage source = image.copy();
    const int span = 2 * radius + 1;
    for (int y = 0; y < h; ++y) {
        auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            for (int k = -radius; k <= radius; ++k) {
                QRgb p = in[qBound(0, x + k, w - 1)];
                a += qAlpha(p), r += qRed(p), g += qGreen(p), b += qBlue(p);
            }
            // Averaging premultiplied values keeps colour from bleeding out of transparent pixels;
            // the integer division truncates.
            out[x] = qRgba(r / span, g / span, b / span, a / span);
        }
    }
    source = image.copy();
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            for (int k = -radius; k <= radius; ++k) {
                QRgb p = reinterpret_cast<const QRgb*>(source.constScanLine(qBound(0, y + k, h - 1)))[x];
                a += qAlpha(p), r += qRed(p), g += qGreen(p), b += qBlue(p);
            }
            out[x] = qRgba(r / span, g / span, b / span, a / span);
        }
    }
}

void Blur(QImage& image, int radius) {
    // The radius is given in logical pixels: 3 at ratio 2 becomes 6, giving a step of 3, so each
    // pass averages 7 pixels.
    radius = qRound(radius * image.devicePixelRatio());
    if (radius <= 0)
        return;
    // Three box passes approximate a Gaussian; halving the radius keeps their combined spread near
    // the one requested.
    const int step = qMax(1, radius / 2);
    for (int i = 0; i < 3; ++i)
        BoxPass(image, step);
}

void DrawShadowedText(QPainter& painter, const QPointF& baseline, const QString& text, const QFont& font,
                      const QBrush& fill, QColor shadow, QPointF offset, int blurRadius) {
    QPainterPath path;
    path.addText(baseline, font, text);
    const QRect box =
        path.boundingRect().toAlignedRect().adjusted(-3 * blurRadius, -3 * blurRadius, 3 * blurRadius, 3 * blurRadius);
    const qreal scale = painter.device()->devicePixelRatioF();
    QImage layer(box.size() * scale, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(scale);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        // Moves the path's coordinates into the layer, whose origin is the box's top-left corner.
        p.translate(-box.topLeft());
        p.fillPath(path, shadow);
    }
    Blur(layer, blurRadius);
    // Only the shadow is moved by offset; the text is filled unshifted over it.
    painter.drawImage(box.topLeft() + offset, layer);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, fill);
    painter.restore();
}

void ArrowHead(QPainter& painter, QPointF from, QPointF tip, double length, double halfWidth) {
    QPointF d = tip - from;
    const double n = std::hypot(d.x(), d.y());
    // from and tip must differ, since d is divided by their distance.
    d /= n;
    const QPointF side(-d.y(), d.x());
    const QPointF base = tip - d * length;
    painter.drawPolygon(QPolygonF{tip, base + side * halfWidth, base - side * halfWidth});
}

QColor Mix(QColor a, QColor b, double t) {
    // A t of 0 gives a and 1 gives b; 0.25 moves each channel, alpha included, a quarter of the
    // way toward b.
    t = qBound(0.0, t, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

} // namespace picgen
