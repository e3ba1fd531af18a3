// The application icon: the designed motif, a blue plus sign above a blue bar, on a white tile
// with depth and light, as the icons of a desktop's education programs are drawn. Every size
// of the icon theme is drawn on its own pixel grid: each edge of the tile and of the strokes
// lies on a pixel boundary and the plus sign's arms are equal, so that 16, 22, 24 and 32
// pixels stay sharp; from 48 pixels on the strokes get rounded corners, a gloss and soft
// shadows. The SVG is the same drawing on the 256-pixel grid.
#include "picgen.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace picgen {

namespace {

struct IconLayout {
    QRect tile;     // the tile, its shadow below it
    double radius;  // the tile's corners
    QRect upright;  // the plus sign's upright
    QRect crossbar; // its crossbar
    QRect bar;      // the bar beneath
    int stroke;
    int side;   // the tile's thickness, seen below its face
    bool small; // the sizes drawn without soft shadows and rounded strokes
};

IconLayout Layout(int size) {
    IconLayout l;
    l.small = size < 48;
    const int margin = size <= 16 ? 0 : qMax(1, qRound(size / 24.0));
    // Up to 24 pixels the tile's thickness is its only shadow.
    const int shadow = size <= 24 ? 0 : qMax(1, qRound(size / 32.0));
    l.side = size <= 16 ? 0 : qMax(1, qRound(size / 40.0));
    l.stroke = qMax(2, qRound(size / 8.0));
    int width = size - 2 * margin;
    // The upright stands in the middle of the tile only if both have widths of one parity.
    if ((width - l.stroke) % 2 != 0)
        --width;
    l.tile = QRect(margin, margin, width, size - 2 * margin - shadow - l.side);
    l.radius = size <= 16 ? 2.5 : std::max(3.0, width * 0.16);
    // The plus sign is as high as it is wide; with the bar beneath it the motif is taller than
    // wide, so the tile's height sets its size, with a little paper left above and below.
    const int gap = qRound(0.75 * l.stroke);
    const int room = l.tile.height() - 2 * qMax(2, qRound(l.tile.height() * 0.08));
    const int arm = std::min(qRound(width * 0.21), (room - 2 * l.stroke - gap) / 2);
    const int across = l.stroke + 2 * arm; // the crossbar's length, the plus sign's height, the bar's length
    const int height = across + gap + l.stroke;
    const int left = l.tile.left() + (width - across) / 2;
    const int top = l.tile.top() + (l.tile.height() - height) / 2;
    l.upright = QRect(left + arm, top, l.stroke, across);
    l.crossbar = QRect(left, top + arm, across, l.stroke);
    l.bar = QRect(left, top + across + gap, across, l.stroke);
    return l;
}

const QColor kTileTop(255, 255, 255), kTileBottom(218, 227, 240), kTileEdge(118, 134, 162);
const QColor kGrid(160, 192, 232, 110);
const QColor kBlueTop(74, 140, 245), kBlueBottom(18, 70, 196), kBlueEdge(14, 50, 150);

QPainterPath MotifPathOf(const QRect& part) {
    QPainterPath path;
    path.addRect(QRectF(part));
    return path;
}

QPainterPath TilePath(const IconLayout& l) {
    QPainterPath path;
    path.addRoundedRect(QRectF(l.tile), l.radius, l.radius);
    return path;
}

// The plus sign and the bar as one outline, rounded a little at the larger sizes.
QPainterPath MotifPath(const IconLayout& l) {
    const double r = l.small ? 0 : l.stroke * 0.18;
    QPainterPath plus, bar;
    QPainterPath upright, crossbar;
    upright.addRoundedRect(QRectF(l.upright), r, r);
    crossbar.addRoundedRect(QRectF(l.crossbar), r, r);
    plus = upright.united(crossbar);
    bar.addRoundedRect(QRectF(l.bar), r, r);
    QPainterPath motif = plus;
    motif.addPath(bar);
    return motif;
}

} // namespace

QImage Icon(int size) {
    const IconLayout l = Layout(size);
    QImage image = Canvas(size, size, 1, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath tile = TilePath(l);

    // The tile's shadow on the desktop: soft below the larger tiles, one faint row below the
    // small ones.
    if (l.small) {
        if (size > 24)
            p.fillPath(tile.translated(0, l.side + 1), QColor(0, 0, 0, 60));
    } else {
        QImage shadow = Layer(image);
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        s.fillPath(tile.translated(0, l.side + size / 64.0), QColor(0, 0, 0, 100));
        s.end();
        Blur(shadow, qMax(1, size / 40));
        p.drawImage(0, 0, shadow);
    }

    // The tile's thickness below its face, in shade.
    if (l.side > 0) {
        QLinearGradient side(0, l.tile.bottom() - l.radius, 0, l.tile.bottom() + 1 + l.side);
        side.setColorAt(0, QColor(170, 182, 204));
        side.setColorAt(1, QColor(138, 152, 178));
        p.fillPath(tile.translated(0, l.side), side);
    }
    // The tile: white paper lit from above, a little cooler at its foot.
    QLinearGradient paper(0, l.tile.top(), 0, l.tile.bottom() + 1);
    paper.setColorAt(0, kTileTop);
    paper.setColorAt(0.55, QColor(244, 247, 251));
    paper.setColorAt(1, kTileBottom);
    p.fillPath(tile, paper);
    // From 48 pixels on the paper is squared, as a pupil's exercise book.
    const double pitch = l.tile.width() / 9.0;
    if (!l.small) {
        p.save();
        p.setClipPath(tile);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(kGrid, qMax(1, size / 160)));
        for (int i = 1; i < 9; ++i) {
            const int x = l.tile.left() + qRound(i * pitch), y = l.tile.top() + qRound(i * pitch);
            p.drawLine(x, l.tile.top(), x, l.tile.bottom());
            if (y < l.tile.bottom())
                p.drawLine(l.tile.left(), y, l.tile.right(), y);
        }
        p.restore();
    }
    // Its outline, drawn inside the tile so that it falls on whole pixels, and a lit upper rim.
    const QRectF inner = QRectF(l.tile).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(kTileEdge, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(inner, l.radius - 0.5, l.radius - 0.5);
    if (size >= 22) {
        QLinearGradient rim(0, l.tile.top(), 0, l.tile.top() + l.tile.height() * 0.5);
        rim.setColorAt(0, QColor(255, 255, 255, 255));
        rim.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(QPen(QBrush(rim), 1));
        p.drawRoundedRect(inner.adjusted(1, 1, -1, -1), l.radius - 1.5, l.radius - 1.5);
    }

    // The motif stands a little above the paper: its shadow falls just below it.
    const QPainterPath motif = MotifPath(l);
    if (l.small) {
        p.fillPath(motif.translated(0, 1).subtracted(motif), QColor(40, 60, 100, size <= 16 ? 60 : 80));
    } else {
        QImage shadow = Layer(image);
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        s.fillPath(motif.translated(0, size / 40.0), QColor(10, 30, 80, 120));
        s.end();
        Blur(shadow, qMax(1, size / 64));
        p.drawImage(0, 0, shadow);
    }
    // Each stroke is lit from above: light along its top, deeper blue below.
    // The upright last, so that its light runs on unbroken where it crosses the crossbar.
    for (const QRect& part : {l.crossbar, l.bar, l.upright}) {
        QLinearGradient blue(0, part.top(), 0, part.bottom() + 1);
        if (part.height() > part.width()) { // the upright: one gradient down its length
            blue.setColorAt(0, kBlueTop);
            blue.setColorAt(1, kBlueBottom);
        } else {
            blue.setColorAt(0, kBlueTop.lighter(105));
            blue.setColorAt(1, kBlueBottom);
        }
        p.save();
        p.setClipPath(motif);
        p.fillRect(part, blue);
        p.restore();
    }
    if (!l.small) {
        // A rim a shade darker and a soft gloss on the upper half of each stroke.
        p.setPen(QPen(kBlueEdge, qMax(1.0, size / 128.0)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(motif);
        // Light from above catches the upper edge of each stroke.
        p.save();
        p.setClipPath(motif);
        const double lit = qMax(1.0, size / 64.0);
        for (const QRect& part : {l.crossbar, l.bar, l.upright}) {
            QLinearGradient shine(0, part.top(), 0, part.top() + 3 * lit);
            shine.setColorAt(0, QColor(255, 255, 255, 110));
            shine.setColorAt(1, QColor(255, 255, 255, 0));
            QPainterPath edge;
            edge.addRect(QRectF(part.left(), part.top(), part.width(), 3 * lit));
            if (part == l.crossbar) // where the upright passes, the crossbar has no upper edge
                edge = edge.subtracted(MotifPathOf(l.upright));
            p.fillPath(edge, shine);
        }
        p.restore();
    } else if (size >= 22) {
        // At the small sizes a single lit row along each stroke's top does the gloss's work.
        p.setPen(Qt::NoPen);
        for (const QRect& part : {l.crossbar, l.bar})
            p.fillRect(QRect(part.left(), part.top(), part.width(), 1), QColor(255, 255, 255, 40));
        p.fillRect(QRect(l.upright.left(), l.upright.top(), l.upright.width(), 1), QColor(255, 255, 255, 40));
    }
    return image;
}

QByteArray IconSvg() {
    const IconLayout l = Layout(256);
    const auto rect = [](const QRect& r, double radius, const char* fill, const char* extra = "") {
        return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\"%7/>")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .arg(radius)
            .arg(QString::fromLatin1(fill))
            .arg(QString::fromLatin1(extra));
    };
    const double r = l.stroke * 0.18;
    const auto motif = [&](const char* fill, const char* extra = "") {
        return QStringLiteral("    %1\n    %2\n    %3\n")
            .arg(rect(l.crossbar, r, fill, extra), rect(l.bar, r, fill, extra), rect(l.upright, r, fill, extra));
    };
    const auto gradient = [](const char* id, QColor top, QColor bottom) {
        return QStringLiteral("    <linearGradient id=\"%1\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                              "<stop offset=\"0\" stop-color=\"%2\"/><stop offset=\"1\" stop-color=\"%3\"/>"
                              "</linearGradient>\n")
            .arg(QString::fromLatin1(id), top.name(), bottom.name());
    };
    QString svg;
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                          "viewBox=\"0 0 256 256\">\n"
                          "  <defs>\n");
    svg += gradient("paper", kTileTop, kTileBottom);
    svg += gradient("blue", kBlueTop, kBlueBottom);
    svg += gradient("side", QColor(170, 182, 204), QColor(138, 152, 178));
    svg += QStringLiteral("    <linearGradient id=\"gloss\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                          "<stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"0.43\"/>"
                          "<stop offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"0\"/></linearGradient>\n"
                          "    <filter id=\"soft\" x=\"-10%\" y=\"-10%\" width=\"120%\" height=\"130%\">"
                          "<feGaussianBlur stdDeviation=\"4\"/></filter>\n"
                          "    <filter id=\"softer\" x=\"-10%\" y=\"-10%\" width=\"120%\" height=\"130%\">"
                          "<feGaussianBlur stdDeviation=\"2.5\"/></filter>\n"
                          "  </defs>\n");
    const QRect tile = l.tile;
    svg += QStringLiteral("  <g filter=\"url(#soft)\" opacity=\"0.4\">%1</g>\n")
               .arg(rect(tile.translated(0, l.side + 4), l.radius, "#000000"));
    svg += QStringLiteral("  %1\n").arg(rect(tile.translated(0, l.side), l.radius, "url(#side)"));
    svg += QStringLiteral("  %1\n").arg(rect(tile, l.radius, "url(#paper)"));
    QString grid;
    const double pitch = tile.width() / 9.0;
    for (int i = 1; i < 9; ++i) {
        const int x = tile.left() + qRound(i * pitch), y = tile.top() + qRound(i * pitch);
        grid += QStringLiteral("M%1 %2V%3").arg(x + 0.5).arg(tile.top()).arg(tile.bottom() + 1);
        if (y < tile.bottom())
            grid += QStringLiteral("M%1 %2H%3").arg(tile.left()).arg(y + 0.5).arg(tile.right() + 1);
    }
    svg += QStringLiteral("  <clipPath id=\"page\">%1</clipPath>\n").arg(rect(tile, l.radius, "#000000"));
    svg += QStringLiteral("  <path d=\"%1\" stroke=\"%2\" stroke-opacity=\"%3\" stroke-width=\"1\" "
                          "clip-path=\"url(#page)\"/>\n")
               .arg(grid, QColor(kGrid.rgb()).name())
               .arg(kGrid.alphaF(), 0, 'f', 2);
    svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"none\" "
                          "stroke=\"%6\" stroke-width=\"1\"/>\n")
               .arg(tile.x() + 0.5)
               .arg(tile.y() + 0.5)
               .arg(tile.width() - 1)
               .arg(tile.height() - 1)
               .arg(l.radius - 0.5)
               .arg(kTileEdge.name());
    svg += QStringLiteral("  <g filter=\"url(#softer)\" opacity=\"0.45\" transform=\"translate(0 6)\">\n%1  </g>\n")
               .arg(motif("#0a1e50"));
    // The rim first, then the strokes once more over it, so that only its outer half shows and
    // no line runs where the upright crosses the crossbar.
    svg += QStringLiteral("  <g stroke=\"%1\" stroke-width=\"3\">\n%2  </g>\n").arg(kBlueEdge.name(), motif("none"));
    svg += QStringLiteral("  <g>\n%1  </g>\n").arg(motif("url(#blue)"));
    // Light from above along the upper edge of each stroke.
    // Where the upright passes, the crossbar has no upper edge.
    const QRect& c = l.crossbar;
    for (const QRect& edge :
         {QRect(l.upright.topLeft(), QSize(l.stroke, 12)), QRect(c.left(), c.top(), l.upright.left() - c.left(), 12),
          QRect(l.upright.right() + 1, c.top(), c.right() - l.upright.right(), 12),
          QRect(l.bar.topLeft(), QSize(l.bar.width(), 12))})
        svg += QStringLiteral("  %1\n").arg(rect(edge, 0, "url(#gloss)"));
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

} // namespace picgen
