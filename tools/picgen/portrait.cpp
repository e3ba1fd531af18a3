// The e page's portrait: the bust of a 17th-century scholar in skullcap, beard and ruff, his
// head turned a little to his right, as an engraved print. The light and shade are painted first as a soft grey
// drawing; every part of the picture then becomes lines of its own direction whose width follows that grey, as an
// engraver cuts them; the features are drawn over them as engraved strokes.
#include "picgen.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace picgen {

namespace {

// How each part of the picture is hatched; the region map holds one per pixel.
enum Region { Background = 1, Face, Cap, Hair, Beard, Ruff, Gown };

const QColor kPaper(245, 238, 221), kInk(38, 28, 20);
const QPointF kHead(200, 180); // between the eyes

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

QImage Napier(int scale, const Words& words) {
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

    // Background: light level lines, a little darker on the shadow side of the figure, as if
    // lit from the left; light enough that the figure stands out at the page's small size.
    {
        QPainterPath all;
        all.addRect(oval);
        region(all, Background);
        QLinearGradient back(oval.left(), 0, oval.right(), 0);
        back.setColorAt(0, QColor(0, 0, 0, 30));
        back.setColorAt(1, QColor(0, 0, 0, 75));
        t.fillPath(all, back);
        // A halo of light behind the head.
        light(ellipse({190, 170}, 110, 120), 0.35, 30);
    }

    // Gown over the shoulders, dark, with a lighter fold on the lit side and a fur collar.
    QPainterPath gown;
    gown.moveTo(36, 420);
    gown.cubicTo(44, 356, 92, 322, 148, 310);
    gown.lineTo(268, 310);
    gown.cubicTo(328, 322, 376, 360, 384, 420);
    gown.closeSubpath();
    region(gown, Gown);
    shade(gown, 0.74, 2);
    light(ellipse({112, 370}, 36, 42), 0.35, 12);
    shade(ellipse({332, 382}, 40, 50), 0.2, 12);

    // The ruff: a wide ring of pleats round the neck, white, shaded under the chin.
    const QPointF ruffCentre(208, 304);
    const QPainterPath ruffRing = ellipse(ruffCentre, 112, 40);
    region(ruffRing, Ruff);
    shade(ellipse({232, 314}, 80, 26), 0.22, 8);

    // Neck, in shadow under the head.
    QPainterPath neck;
    neck.addRect(QRectF(176, 250, 54, 50));
    region(neck, Face);
    shade(neck, 0.5, 3);

    // The near ear, on the right, half under the hair.
    QPainterPath ear;
    ear.moveTo(258, 178);
    ear.cubicTo(268, 168, 278, 176, 274, 194);
    ear.cubicTo(272, 206, 266, 214, 258, 214);
    ear.closeSubpath();
    region(ear, Face);
    shade(ear, 0.3, 2);
    shade(ellipse({266, 192}, 4, 9), 0.3, 2);

    // The face, turned a little to his right (the viewer's left): the far cheek narrower, the
    // nose pointing left; an older man's face, lean under the cheekbones.
    QPainterPath face;
    face.moveTo(166, 134);
    face.cubicTo(176, 112, 240, 108, 256, 132);
    face.cubicTo(264, 156, 264, 190, 258, 214);
    face.cubicTo(252, 240, 236, 262, 214, 268);
    face.cubicTo(196, 272, 180, 262, 172, 246);
    face.cubicTo(164, 226, 160, 200, 160, 176);
    face.cubicTo(160, 158, 162, 144, 166, 134);
    region(face, Face);
    shade(face, 0.06, 1);
    // The near side turns away from the light: a band of half-shadow down the right of the face.
    QPainterPath shadowSide;
    shadowSide.moveTo(232, 118);
    shadowSide.cubicTo(262, 130, 266, 176, 260, 206);
    shadowSide.cubicTo(252, 240, 236, 262, 210, 270);
    shadowSide.cubicTo(238, 236, 246, 190, 242, 160);
    shadowSide.cubicTo(240, 140, 238, 128, 232, 118);
    shade(shadowSide, 0.34, 7);
    shade(ellipse({165, 190}, 5, 26), 0.16, 4); // the far edge turning away
    // Eye sockets and the brows' shadow, the far one smaller.
    shade(ellipse({176, 186}, 13, 9), 0.22, 5);
    shade(ellipse({224, 186}, 16, 10), 0.28, 5);
    shade(ellipse({176, 174}, 12, 3.5), 0.16, 3);
    shade(ellipse({225, 174}, 15, 4), 0.2, 3);
    // The nose: its near side in shade, the shadow under it, the lit ridge.
    QPainterPath noseShadow;
    noseShadow.moveTo(204, 184);
    noseShadow.cubicTo(210, 198, 214, 212, 212, 224);
    noseShadow.lineTo(204, 230);
    noseShadow.cubicTo(206, 214, 204, 198, 200, 186);
    noseShadow.closeSubpath();
    shade(noseShadow, 0.5, 2);
    shade(ellipse({200, 233}, 13, 4), 0.42, 2);
    light(ellipse({196, 208}, 3, 14), 0.45, 2);
    // The lean cheeks: hollows under the cheekbones, folds from the nose to the moustache.
    shade(ellipse({238, 218}, 10, 16), 0.24, 6);
    shade(ellipse({172, 216}, 6, 12), 0.12, 5);
    light(ellipse({180, 206}, 11, 8), 0.5, 6);  // the lit cheekbone
    light(ellipse({190, 152}, 24, 9), 0.5, 8);  // the lit forehead
    shade(ellipse({204, 146}, 34, 5), 0.12, 4); // under the cap's rim

    // The skullcap, black, close round the head, and grey hair beneath it at the temples.
    QPainterPath hair;
    hair.moveTo(160, 136);
    hair.cubicTo(150, 150, 150, 176, 156, 198);
    hair.lineTo(164, 196);
    hair.cubicTo(160, 176, 160, 156, 168, 138);
    hair.closeSubpath();
    QPainterPath hairNear;
    hairNear.moveTo(254, 128);
    hairNear.cubicTo(270, 140, 276, 166, 272, 186);
    hairNear.cubicTo(268, 176, 262, 170, 258, 172);
    hairNear.cubicTo(258, 156, 256, 142, 250, 132);
    hairNear.closeSubpath();
    region(hair, Hair);
    region(hairNear, Hair);
    shade(hair, 0.45, 1);
    shade(hairNear, 0.62, 1);
    QPainterPath cap;
    cap.moveTo(156, 148);
    cap.cubicTo(144, 80, 270, 72, 264, 142);
    cap.cubicTo(240, 130, 180, 132, 156, 148);
    region(cap, Cap);
    shade(cap, 0.9, 1);
    light(ellipse({184, 104}, 18, 8), 0.3, 6);

    // The beard: long, falling to a point over the ruff, lighter where the light catches it.
    QPainterPath beard;
    beard.moveTo(168, 222);
    beard.cubicTo(172, 244, 184, 252, 196, 252);
    beard.cubicTo(204, 248, 212, 248, 220, 252);
    beard.cubicTo(236, 250, 250, 240, 258, 212);
    beard.cubicTo(264, 256, 250, 304, 208, 346);
    beard.cubicTo(170, 304, 158, 258, 168, 222);
    region(beard, Beard);
    shade(beard, 0.5, 1);
    light(ellipse({186, 282}, 12, 28), 0.32, 8);
    shade(ellipse({236, 276}, 12, 30), 0.22, 8);
    // The moustache over the mouth, drooping at its ends.
    QPainterPath moustache;
    moustache.moveTo(180, 244);
    moustache.cubicTo(186, 234, 194, 232, 200, 236);
    moustache.cubicTo(208, 232, 218, 234, 226, 244);
    moustache.cubicTo(230, 254, 224, 258, 218, 252);
    moustache.cubicTo(212, 246, 206, 246, 200, 248);
    moustache.cubicTo(194, 246, 188, 246, 184, 254);
    moustache.cubicTo(176, 258, 174, 250, 180, 244);
    region(moustache, Beard);
    shade(moustache, 0.58, 1);
    shade(ellipse({201, 251}, 12, 4), 0.42, 1); // the mouth in the moustache's shadow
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
    // Outlines: the cap's rim, the face on its shadow side and the far cheek, the ear.
    pen(1.6);
    p.drawPath(cap);
    QPainterPath jaw;
    jaw.moveTo(258, 150);
    jaw.cubicTo(264, 180, 262, 200, 256, 218);
    p.drawPath(jaw);
    pen(1.2, 200);
    QPainterPath cheek;
    cheek.moveTo(162, 150);
    cheek.cubicTo(159, 178, 162, 204, 168, 222);
    p.drawPath(cheek);
    p.drawPath(ear);
    pen(0.9, 170);
    QPainterPath earFold;
    earFold.moveTo(262, 182);
    earFold.cubicTo(270, 180, 270, 196, 264, 204);
    p.drawPath(earFold);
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
    // The beard's strands, the moustache's hairs and the grey hair at the temples.
    Lcg random(1614);
    for (int i = 0; i < 54; ++i) {
        const double x0 = random.Between(170, 254), y0 = random.Between(228, 256);
        const double length = random.Between(40, 95);
        const QPointF tip(208 + (x0 - 208) * 0.15 + random.Between(-6, 6), std::min(342.0, y0 + length));
        QPainterPath strand;
        strand.moveTo(x0, y0);
        strand.cubicTo(QPointF(x0 + random.Between(-6, 6), y0 + length * 0.4),
                       QPointF(tip.x() + random.Between(-8, 8), tip.y() - length * 0.3), tip);
        pen(random.Between(0.6, 1.1), int(random.Between(120, 220)));
        p.drawPath(strand);
    }
    for (int side : {-1, 1})
        for (int i = 0; i < 10; ++i) {
            const double start = 201 + side * (3 + i * 2.2);
            QPainterPath hairLine;
            hairLine.moveTo(start, 237 + i * 0.2);
            hairLine.quadTo(start + side * 8, 242 + i * 0.4, start + side * (12 + i * 0.3), 252 + i * 0.3);
            pen(0.9, 200);
            p.drawPath(hairLine);
        }
    for (const QPainterPath* lock : {&hair, &hairNear})
        for (int i = 0; i < 7; ++i) {
            const QRectF box = lock->boundingRect();
            const double x = box.left() + box.width() * (0.2 + 0.1 * i);
            QPainterPath curl;
            curl.moveTo(x, box.top() + 4);
            curl.cubicTo(x - 3, box.top() + box.height() * 0.4, x + 3, box.top() + box.height() * 0.6, x - 1,
                         box.bottom() - 3);
            p.save();
            p.setClipPath(*lock, Qt::IntersectClip);
            pen(0.8, 190);
            p.drawPath(curl);
            p.restore();
        }
    // The lower lip between moustache and beard.
    p.setPen(Qt::NoPen);
    p.setBrush(Mix(kPaper, kInk, 0.62));
    p.drawEllipse(QPointF(201, 255), 6, 2.2);
    pen(1.2);
    p.drawLine(QPointF(194, 253), QPointF(208, 253));

    // Eyes: lids, iris and pupil with a catch of light, the crease above, the brows; the far
    // eye narrower. Both look a little to the viewer's left, where he has turned.
    struct EyePlace {
        QPointF centre;
        double halfWidth;
        int side; // -1 the far eye (on the left), +1 the near one
    };
    for (const EyePlace& e : {EyePlace{{177, 188}, 9.5, -1}, EyePlace{{224, 188}, 11.5, 1}}) {
        const double cx = e.centre.x(), cy = e.centre.y(), hw = e.halfWidth;
        QPainterPath eye;
        eye.moveTo(cx - hw, cy + 0.5);
        eye.cubicTo(cx - hw * 0.45, cy - 6.5, cx + hw * 0.45, cy - 6.5, cx + hw, cy);
        eye.cubicTo(cx + hw * 0.45, cy + 4.5, cx - hw * 0.45, cy + 4.5, cx - hw, cy + 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(Mix(kPaper, kInk, e.side < 0 ? 0.12 : 0.28));
        p.drawPath(eye);
        const QPointF iris(cx - hw * 0.15, cy - 0.3);
        p.save();
        p.setClipPath(eye, Qt::IntersectClip);
        p.setBrush(Mix(kPaper, kInk, 0.72));
        p.drawEllipse(iris, 4.8, 4.8);
        p.setBrush(kInk);
        p.drawEllipse(iris, 2.2, 2.2);
        // The upper lid's shadow over the eye.
        p.setBrush(QColor(kInk.red(), kInk.green(), kInk.blue(), 60));
        p.drawEllipse(QPointF(cx, cy - 6), hw, 4);
        p.restore();
        p.setBrush(kPaper);
        p.drawEllipse(iris + QPointF(-1.4, -1.6), 1.0, 1.0);
        pen(1.9);
        QPainterPath upper;
        upper.moveTo(cx - hw - 1, cy + 0.8);
        upper.cubicTo(cx - hw * 0.45, cy - 7.2, cx + hw * 0.45, cy - 7.2, cx + hw + 1, cy + 0.5);
        p.drawPath(upper);
        pen(0.9, 170);
        QPainterPath lower;
        lower.moveTo(cx - hw + 1.5, cy + 2.5);
        lower.cubicTo(cx - hw * 0.4, cy + 5.2, cx + hw * 0.4, cy + 5.2, cx + hw - 1, cy + 2);
        p.drawPath(lower);
        QPainterPath crease;
        crease.moveTo(cx - hw + 1, cy - 5);
        crease.cubicTo(cx - hw * 0.4, cy - 10.5, cx + hw * 0.45, cy - 10.5, cx + hw, cy - 3.5);
        p.drawPath(crease);
        // The bag under the eye of a man of sixty.
        pen(0.7, 120);
        QPainterPath bag;
        bag.moveTo(cx - hw * 0.7, cy + 7);
        bag.cubicTo(cx - hw * 0.2, cy + 9.5, cx + hw * 0.4, cy + 9.5, cx + hw * 0.9, cy + 6);
        p.drawPath(bag);
        // The brow: short hairs along an arch, thickest towards the nose, a little raised.
        for (int i = 0; i < 16; ++i) {
            const double u = i / 15.0;
            const double bx = cx - hw - 2 + (2 * hw + 4) * u;
            const double by = cy - 13.5 - 4.5 * std::sin(M_PI * (0.2 + 0.7 * u));
            const double toNose = e.side < 0 ? u : 1 - u;
            pen(0.8 + 0.6 * toNose, 230);
            p.drawLine(QPointF(bx, by + 1.5), QPointF(bx + (e.side < 0 ? 3.2 : -3.2) * (0.4 + toNose), by - 1.2));
        }
    }
    // Nose, turned to the viewer's left: the bridge on its shadow side, the far wing hidden
    // behind the tip, the near wing and nostril, the tip.
    pen(1.3);
    QPainterPath bridge;
    bridge.moveTo(204, 190);
    bridge.cubicTo(208, 204, 212, 216, 210, 224);
    p.drawPath(bridge);
    QPainterPath wing;
    wing.moveTo(210, 224);
    wing.cubicTo(216, 228, 212, 236, 204, 234);
    p.drawPath(wing);
    pen(1.0, 210);
    QPainterPath tipLine;
    tipLine.moveTo(186, 228);
    tipLine.cubicTo(188, 234, 196, 236, 200, 233);
    p.drawPath(tipLine);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(193, 232), 2.2, 1.2);
    p.drawEllipse(QPointF(205, 232), 2.8, 1.3);
    // The folds from the nose's wings down to the moustache, and lines of age.
    pen(0.9, 150);
    QPainterPath fold;
    fold.moveTo(216, 230);
    fold.cubicTo(222, 236, 226, 240, 228, 246);
    p.drawPath(fold);
    QPainterPath farFold;
    farFold.moveTo(184, 230);
    farFold.cubicTo(180, 236, 178, 240, 178, 244);
    p.drawPath(farFold);
    pen(0.8, 130);
    for (double y : {156.0, 162.0}) {
        QPainterPath line;
        line.moveTo(180, y + 2);
        line.cubicTo(192, y - 2, 214, y - 2, 228, y + 2);
        p.drawPath(line);
    }
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(238, 186 + i * 4), QPointF(245, 184 + i * 6));
        p.drawLine(QPointF(166, 186 + i * 4), QPointF(162, 185 + i * 5));
    }

    // The frame: a double oval, and the name with the years of his life beneath it.
    p.setClipping(false);
    pen(3.2);
    p.drawEllipse(oval);
    pen(1.2);
    p.drawEllipse(oval.adjusted(-6, -6, 6, 6));
    p.setPen(kInk);
    p.setFont(Font(QStringLiteral("Liberation Serif"), 46, true));
    p.drawText(QRectF(0, 420, w, 52), Qt::AlignCenter, words.napier);
    p.setFont(Font(QStringLiteral("Liberation Serif"), 32, true));
    p.drawText(QRectF(0, 472, w, 40), Qt::AlignCenter, QStringLiteral("1550 – 1617"));
    return image;
}

} // namespace picgen
