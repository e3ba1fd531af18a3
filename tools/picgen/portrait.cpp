// The e page's portrait: the bust of a 17th-century scholar in skullcap, beard and ruff, as
// an engraved print. The light and shade are painted first as a soft grey drawing; every
// part of the picture then becomes lines of its own direction whose width follows that
// grey, as an engraver cuts them; the features are drawn over them as engraved strokes.
#include "picgen.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace picgen {

namespace {

// How each part of the picture is hatched; the region map holds one per pixel.
enum Region { Background = 1, Face, Cap, Hair, Beard, Ruff, Gown };

const QColor kPaper(245, 238, 221), kInk(38, 28, 20);
const QPointF kHead(210, 176); // between the eyes

// Ink over a pixel for a set of parallel lines at phase `s` (logical pixels across them),
// `period` apart, covering `coverage` of the space; `scale` device pixels per logical one.
double Lines(double s, double period, double coverage, double scale) {
    const double f = s / period - std::floor(s / period);
    const double d = std::abs(f - 0.5) * period * scale; // device pixels from the line's middle
    const double half = coverage * period * scale / 2;
    return qBound(0.0, half - (period * scale / 2 - d) + 0.5, 1.0);
}

// The ink of one pixel of `region` at logical (x, y) for darkness t in [0, 1].
double Engrave(int region, double t, double x, double y, double scale) {
    // The lightest tones stay bare paper, as the highlights of a print do.
    t = qBound(0.0, (t - 0.08) * 1.2, 1.0);
    if (t <= 0)
        return 0;
    const double dx = x - kHead.x(), dy = y - kHead.y();
    double s1 = y, s2 = 0, period = 3.6;
    switch (region) {
    case Face: // fine lines that curve round the face, crossed in its darker parts
        s1 = y + 0.0045 * dx * dx - 0.0012 * dy * dy;
        s2 = 0.75 * x - 0.66 * y;
        period = 2.6;
        break;
    case Cap:
        s1 = 0.72 * x + 0.69 * y;
        s2 = 0.72 * x - 0.69 * y;
        period = 2.8;
        break;
    case Hair:
        s1 = x + 2.4 * std::sin(y / 5.5);
        s2 = y;
        period = 2.8;
        break;
    case Beard: // strands that run down to the point and wave a little
        s1 = x - 0.28 * dx * (y - 230) / 90 + 2.2 * std::sin(y / 8.0 + x / 30.0);
        s2 = 0.6 * x + 0.8 * y;
        period = 3.0;
        break;
    case Ruff:
        s1 = std::atan2(dy - 120, dx) * 60;
        s2 = y;
        period = 3.2;
        break;
    case Gown:
        s1 = 0.55 * x + 0.84 * y;
        s2 = 0.92 * x - 0.4 * y;
        period = 3.2;
        break;
    default: // the background: level lines, as in the prints of the time
        period = 3.4;
        break;
    }
    double ink = Lines(s1, period, qMin(1.0, t * 1.3), scale);
    if (t > 0.45 && region != Background)
        ink = std::max(ink, Lines(s2, period, (t - 0.45) * 1.4, scale));
    return ink;
}

} // namespace

QImage Napier(int scale) {
    const int w = 419, h = 519;
    const QRectF oval(30, 14, 359, 396);
    QPainterPath ovalPath;
    ovalPath.addEllipse(oval);

    // Darkness as grey (white: none), and the region map (red channel: the region).
    QImage tone = Canvas(w, h, scale);
    QImage regions = Canvas(w, h, scale, QColor(0, 0, 0));
    QPainter t(&tone), r(&regions);
    t.setRenderHint(QPainter::Antialiasing);
    t.setClipPath(ovalPath);
    r.setClipPath(ovalPath);
    // A soft patch of darkness: drawn on a layer of its own and blurred before it is laid on.
    auto shade = [&](const QPainterPath& path, double darkness, int blur, QColor colour = Qt::black) {
        QImage layer = Layer(tone);
        QPainter l(&layer);
        l.setRenderHint(QPainter::Antialiasing);
        colour.setAlphaF(darkness);
        l.fillPath(path, colour);
        l.end();
        Blur(layer, blur);
        t.drawImage(0, 0, layer);
    };
    auto light = [&](const QPainterPath& path, double amount, int blur) { shade(path, amount, blur, Qt::white); };
    auto region = [&](const QPainterPath& path, Region id) { r.fillPath(path, QColor(id, 0, 0)); };
    auto ellipse = [](QPointF c, double rx, double ry) {
        QPainterPath path;
        path.addEllipse(c, rx, ry);
        return path;
    };

    // Background: darker on the shadow side of the figure, as if lit from the left.
    {
        QPainterPath all;
        all.addRect(oval);
        region(all, Background);
        QLinearGradient back(oval.left(), 0, oval.right(), 0);
        back.setColorAt(0, QColor(0, 0, 0, 45));
        back.setColorAt(1, QColor(0, 0, 0, 95));
        t.fillPath(all, back);
    }

    // Gown over the shoulders, dark, with a lighter fold on the lit side.
    QPainterPath gown;
    gown.moveTo(36, 420);
    gown.cubicTo(44, 360, 92, 326, 150, 314);
    gown.lineTo(270, 314);
    gown.cubicTo(328, 326, 376, 360, 384, 420);
    gown.closeSubpath();
    region(gown, Gown);
    shade(gown, 0.78, 2);
    light(ellipse({118, 372}, 34, 40), 0.35, 12);
    shade(ellipse({330, 380}, 40, 50), 0.2, 12);

    // The ruff: a wide ring of pleats round the neck, white, shaded under the chin.
    const QPointF ruffCentre(210, 304);
    const QPainterPath ruffRing = ellipse(ruffCentre, 112, 40);
    region(ruffRing, Ruff);
    shade(ellipse({236, 314}, 80, 26), 0.22, 8);

    // Neck, in shadow under the head.
    QPainterPath neck;
    neck.addRect(QRectF(182, 250, 56, 50));
    region(neck, Face);
    shade(neck, 0.5, 3);

    // The face: an oval, lit from the left, with the hollows and planes that make it round.
    QPainterPath face;
    face.moveTo(160, 160);
    face.cubicTo(158, 120, 176, 104, 210, 104);
    face.cubicTo(244, 104, 262, 120, 260, 160);
    face.cubicTo(260, 205, 250, 240, 232, 258);
    face.cubicTo(222, 268, 198, 268, 188, 258);
    face.cubicTo(170, 240, 160, 205, 160, 160);
    region(face, Face);
    shade(face, 0.04, 1);
    QPainterPath shadowSide;
    shadowSide.moveTo(236, 110);
    shadowSide.cubicTo(262, 120, 266, 170, 262, 200);
    shadowSide.cubicTo(256, 240, 240, 262, 214, 268);
    shadowSide.cubicTo(238, 230, 246, 180, 236, 110);
    shade(shadowSide, 0.36, 6);
    shade(ellipse({163, 185}, 6, 30), 0.2, 4); // the turning edge on the lit side
    for (double cx : {186.0, 234.0})
        shade(ellipse({cx, 184}, 17, 10), 0.22, 5); // eye sockets
    shade(ellipse({186, 171}, 15, 4), 0.15, 3);     // under the brow ridges
    shade(ellipse({234, 171}, 15, 4), 0.22, 3);
    QPainterPath noseShadow;
    noseShadow.moveTo(214, 184);
    noseShadow.cubicTo(220, 200, 224, 212, 224, 222);
    noseShadow.lineTo(216, 226);
    noseShadow.cubicTo(216, 210, 214, 196, 210, 186);
    shade(noseShadow, 0.45, 2);
    shade(ellipse({211, 230}, 14, 4), 0.4, 2);  // under the nose
    shade(ellipse({244, 214}, 10, 18), 0.2, 6); // the hollow under the cheekbone
    light(ellipse({184, 206}, 13, 9), 0.5, 6);  // the lit cheek
    light(ellipse({196, 128}, 26, 12), 0.5, 8); // the lit forehead
    light(ellipse({206, 214}, 3, 8), 0.6, 2);   // the ridge of the nose

    // Hair below the cap at both temples, and the cap itself, black.
    QPainterPath hair;
    hair.moveTo(156, 182);
    hair.cubicTo(148, 150, 150, 122, 166, 112);
    hair.lineTo(172, 130);
    hair.cubicTo(166, 146, 164, 162, 166, 184);
    hair.closeSubpath();
    QPainterPath hair2 = QTransform().translate(420, 0).scale(-1, 1).map(hair);
    region(hair, Hair);
    region(hair2, Hair);
    shade(hair, 0.6, 1);
    shade(hair2, 0.75, 1);
    QPainterPath cap;
    cap.moveTo(154, 128);
    cap.cubicTo(150, 70, 270, 70, 266, 128);
    cap.cubicTo(244, 112, 176, 112, 154, 128);
    region(cap, Cap);
    shade(cap, 0.92, 1);
    light(ellipse({184, 92}, 16, 7), 0.25, 5);

    // The beard: full, falling to a point over the ruff, lighter where the light catches it.
    QPainterPath beard;
    beard.moveTo(166, 214);
    beard.cubicTo(172, 240, 186, 246, 198, 246);
    beard.cubicTo(206, 242, 214, 242, 222, 246);
    beard.cubicTo(236, 246, 250, 240, 256, 214);
    beard.cubicTo(262, 254, 250, 300, 212, 340);
    beard.cubicTo(174, 300, 160, 254, 166, 214);
    region(beard, Beard);
    shade(beard, 0.55, 1);
    light(ellipse({192, 278}, 12, 26), 0.3, 8);
    shade(ellipse({236, 270}, 12, 30), 0.2, 8);
    // The moustache over the mouth.
    QPainterPath moustache;
    moustache.moveTo(188, 236);
    moustache.cubicTo(196, 228, 204, 228, 210, 232);
    moustache.cubicTo(216, 228, 226, 228, 234, 236);
    moustache.cubicTo(238, 244, 232, 250, 226, 246);
    moustache.cubicTo(220, 240, 214, 240, 210, 242);
    moustache.cubicTo(206, 240, 200, 240, 194, 246);
    moustache.cubicTo(186, 250, 182, 244, 188, 236);
    region(moustache, Beard);
    shade(moustache, 0.6, 1);
    shade(ellipse({210, 245}, 13, 4), 0.45, 1); // the mouth in the moustache's shadow
    t.end();
    r.end();

    // The engraving: every pixel's ink from its region's lines and its darkness.
    QImage image = Canvas(w, h, scale, kPaper);
    for (int y = 0; y < image.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* tn = reinterpret_cast<const QRgb*>(tone.constScanLine(y));
        const auto* rg = reinterpret_cast<const QRgb*>(regions.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int id = qRed(rg[x]);
            if (id == 0)
                continue;
            const double darkness = 1 - qGray(tn[x]) / 255.0;
            out[x] = Mix(kPaper, kInk, Engrave(id, darkness, x / double(scale), y / double(scale), scale)).rgb();
        }
    }

    // The engraved strokes of the features.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(ovalPath);
    const auto pen = [&](double width, int alpha = 255) {
        QColor c = kInk;
        c.setAlpha(alpha);
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
    };
    // Outlines: the cap's rim, the face on its shadow side, the ruff's edge and pleats.
    pen(1.6);
    p.drawPath(cap);
    QPainterPath jaw;
    jaw.moveTo(259, 150);
    jaw.cubicTo(262, 190, 256, 220, 248, 236);
    p.drawPath(jaw);
    pen(1.2, 200);
    QPainterPath cheek;
    cheek.moveTo(161, 150);
    cheek.cubicTo(159, 180, 162, 200, 166, 214);
    p.drawPath(cheek);
    // The ruff's pleats: rounded folds side by side round the ring, each outlined, the far
    // ones first, with dark gaps between them where the linen turns inwards.
    {
        QList<int> order;
        for (int i = 0; i < 40; ++i)
            order << i;
        std::stable_sort(order.begin(), order.end(),
                         [](int a, int b) { return std::sin(2 * M_PI * a / 40) < std::sin(2 * M_PI * b / 40); });
        // The beard falls over the ruff.
        p.save();
        p.setClipPath(ovalPath.subtracted(beard));
        p.setPen(Qt::NoPen);
        p.setBrush(Mix(kPaper, kInk, 0.7));
        p.drawPath(ruffRing.subtracted(ellipse(ruffCentre, 58, 17)));
        for (int i : order) {
            const double a = 2 * M_PI * i / 40;
            const QPointF mid = ruffCentre + QPointF(std::cos(a) * 86, std::sin(a) * 29);
            p.save();
            p.translate(mid);
            p.rotate(qRadiansToDegrees(std::atan2(std::sin(a) * 29 / 0.3, std::cos(a) * 86)));
            const double shadeOfFold = 0.05 + 0.25 * qBound(0.0, (std::cos(a) + 0.6 * std::sin(a)) * 0.8, 1.0);
            pen(1.1);
            p.setBrush(Mix(kPaper, kInk, shadeOfFold));
            p.drawEllipse(QPointF(0, 0), 27, 7.5);
            pen(0.7, 150);
            p.drawLine(QPointF(-18, 1.5), QPointF(18, 1.5));
            p.restore();
        }
        p.restore();
    }
    // The beard's strands and the moustache's hairs.
    Lcg random(1614);
    for (int i = 0; i < 46; ++i) {
        const double x0 = random.Between(170, 252), y0 = random.Between(222, 250);
        const double length = random.Between(40, 95);
        const QPointF tip(212 + (x0 - 212) * 0.15 + random.Between(-6, 6), std::min(336.0, y0 + length));
        QPainterPath strand;
        strand.moveTo(x0, y0);
        strand.cubicTo(QPointF(x0 + random.Between(-6, 6), y0 + length * 0.4),
                       QPointF(tip.x() + random.Between(-8, 8), tip.y() - length * 0.3), tip);
        pen(random.Between(0.6, 1.1), int(random.Between(120, 220)));
        p.drawPath(strand);
    }
    for (int side : {-1, 1})
        for (int i = 0; i < 10; ++i) {
            const double start = 210 + side * (3 + i * 2.2);
            QPainterPath hairLine;
            hairLine.moveTo(start, 231 + i * 0.2);
            hairLine.quadTo(start + side * 8, 236 + i * 0.4, start + side * (12 + i * 0.3), 246 + i * 0.3);
            pen(0.9, 200);
            p.drawPath(hairLine);
        }
    // The lower lip between moustache and beard.
    p.setPen(Qt::NoPen);
    p.setBrush(Mix(kPaper, kInk, 0.5));
    p.drawEllipse(QPointF(210, 249), 7, 2.5);
    pen(1.2);
    p.drawLine(QPointF(203, 247), QPointF(217, 247));

    // Eyes: lids, iris and pupil with a catch of light, the crease above, the brows.
    for (int side : {-1, 1}) {
        const double cx = 210 + side * 24, cy = 186;
        QPainterPath eye;
        eye.moveTo(cx - 11, cy);
        eye.cubicTo(cx - 5, cy - 7, cx + 5, cy - 7, cx + 11, cy + 0.5);
        eye.cubicTo(cx + 5, cy + 5, cx - 5, cy + 5, cx - 11, cy);
        p.setPen(Qt::NoPen);
        p.setBrush(Mix(kPaper, kInk, side < 0 ? 0.15 : 0.3));
        p.drawPath(eye);
        p.save();
        p.setClipPath(eye, Qt::IntersectClip);
        p.setBrush(Mix(kPaper, kInk, 0.75));
        p.drawEllipse(QPointF(cx + 1, cy), 5.2, 5.2);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(cx + 1, cy), 2.4, 2.4);
        p.restore();
        p.setBrush(kPaper);
        p.drawEllipse(QPointF(cx - 0.6, cy - 1.6), 1.1, 1.1);
        pen(2.0);
        QPainterPath upper;
        upper.moveTo(cx - 12, cy + 0.5);
        upper.cubicTo(cx - 5, cy - 7.5, cx + 5, cy - 7.5, cx + 12, cy + 1);
        p.drawPath(upper);
        pen(0.9, 180);
        QPainterPath lower;
        lower.moveTo(cx - 9, cy + 2.5);
        lower.cubicTo(cx - 4, cy + 5.5, cx + 4, cy + 5.5, cx + 10, cy + 2);
        p.drawPath(lower);
        QPainterPath crease;
        crease.moveTo(cx - 10, cy - 5);
        crease.cubicTo(cx - 4, cy - 11, cx + 5, cy - 11, cx + 11, cy - 4);
        p.drawPath(crease);
        // The brow: short hairs along an arch, thickest near the middle of the face.
        for (int i = 0; i < 16; ++i) {
            const double u = i / 15.0;
            const double bx = cx - side * 13 + side * 27 * u;
            const double by = cy - 14 - 5 * std::sin(M_PI * (0.25 + 0.6 * u));
            pen(1.1, 230);
            p.drawLine(QPointF(bx, by + 1.5), QPointF(bx + side * 3.5, by - 1.5));
        }
    }
    // Nose: the bridge on the shadow side, the wings and nostrils, the tip.
    pen(1.3);
    QPainterPath bridge;
    bridge.moveTo(216, 188);
    bridge.cubicTo(219, 200, 222, 212, 223, 220);
    p.drawPath(bridge);
    QPainterPath wings;
    wings.moveTo(198, 222);
    wings.cubicTo(196, 228, 202, 232, 206, 229);
    wings.moveTo(222, 222);
    wings.cubicTo(226, 228, 220, 232, 215, 229);
    p.drawPath(wings);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(204, 229), 2.6, 1.3);
    p.drawEllipse(QPointF(216, 229), 2.6, 1.3);
    pen(1.0, 200);
    p.drawArc(QRectF(204, 222, 12, 8), 200 * 16, 140 * 16);
    // A few lines of age on the forehead and beside the eyes.
    pen(0.8, 140);
    for (double y : {134.0, 142.0}) {
        QPainterPath line;
        line.moveTo(188, y + 2);
        line.cubicTo(200, y - 2, 220, y - 2, 232, y + 2);
        p.drawPath(line);
    }
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(210 + side * 37, 184 + i * 4), QPointF(210 + side * 43, 182 + i * 6));

    // The frame: a double oval, and the name with the years of his life beneath it.
    p.setClipping(false);
    pen(3.2);
    p.drawEllipse(oval);
    pen(1.2);
    p.drawEllipse(oval.adjusted(-6, -6, 6, 6));
    p.setPen(kInk);
    p.setFont(Font(QStringLiteral("Liberation Serif"), 46, true));
    p.drawText(QRectF(0, 420, w, 52), Qt::AlignCenter, QStringLiteral("Джон Непер"));
    p.setFont(Font(QStringLiteral("Liberation Serif"), 32, true));
    p.drawText(QRectF(0, 472, w, 40), Qt::AlignCenter, QStringLiteral("1550 – 1617"));
    return image;
}

} // namespace picgen
