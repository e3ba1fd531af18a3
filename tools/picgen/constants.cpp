// The constants pages' pictures: the rolled-out wheel, the π monument, the portrait on the
// e page, the golden-section formula and the star.
#include "picgen.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

namespace picgen {

// One frame of the wheel of diameter 1 rolling along the number line, turned by `turn`
// radians; the part of its rim that has touched the line lies on it in red.
static QImage WheelFrame(int scale, double turn) {
    const int w = 720, h = 228;
    const double unit = 140, x0 = 50, axis = 182, r = unit / 2;
    QImage image = Canvas(w, h, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The number line with its marks 0 to 4.
    p.setPen(QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(16, axis), QPointF(w - 22, axis));
    p.setBrush(QColor(40, 40, 40));
    p.setPen(Qt::NoPen);
    ArrowHead(p, QPointF(w - 40, axis), QPointF(w - 8, axis), 20, 8);
    p.setFont(Font(QStringLiteral("Liberation Sans"), 28, true));
    for (int k = 0; k <= 4; ++k) {
        const double x = x0 + k * unit;
        p.setPen(QPen(QColor(40, 40, 40), 3));
        p.drawLine(QPointF(x, axis - 9), QPointF(x, axis + 9));
        p.drawText(QRectF(x - 30, axis + 10, 60, 34), Qt::AlignHCenter | Qt::AlignTop, QString::number(k));
    }

    // The mark of π: a red notch on the line and the letter above the wheel's path.
    const double xPi = x0 + M_PI * unit;
    p.setPen(QPen(QColor(200, 30, 30), 2, Qt::DashLine));
    p.drawLine(QPointF(xPi, 44), QPointF(xPi, axis));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawPolygon(QPolygonF{{xPi, axis - 2}, {xPi - 9, axis - 16}, {xPi + 9, axis - 16}});
    p.setPen(QColor(200, 30, 30));
    p.setFont(Font(QStringLiteral("Liberation Serif"), 44, true, true));
    p.drawText(QRectF(xPi - 40, -4, 80, 50), Qt::AlignCenter, QString(QChar(0x03C0)));
    p.setFont(Font(QStringLiteral("Liberation Sans"), 24, true));
    p.drawText(QRectF(xPi + 28, 4, 140, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("≈ 3,14"));

    // The path of the marked point (a cycloid), dotted.
    p.setPen(QPen(QColor(150, 150, 150), 1.5, Qt::DotLine));
    QPainterPath cycloid;
    for (int i = 0; i <= 200; ++i) {
        const double a = turn * i / 200;
        const QPointF pt(x0 + r * a - r * std::sin(a), axis - r + r * std::cos(a));
        i == 0 ? cycloid.moveTo(pt) : cycloid.lineTo(pt);
    }
    p.setBrush(Qt::NoBrush);
    p.drawPath(cycloid);

    // The rolled-out part of the circumference.
    p.setPen(QPen(QColor(220, 30, 30), 7, Qt::SolidLine, Qt::FlatCap));
    if (turn > 0)
        p.drawLine(QPointF(x0, axis - 3.5), QPointF(x0 + r * turn, axis - 3.5));

    // The wheel: tyre, the rim part not yet rolled out in red, spokes turning with it.
    const QPointF centre(x0 + r * turn, axis - r - 3.5);
    // Flat colours keep the GIF's frames small.
    p.setBrush(QColor(252, 235, 185));
    p.setPen(QPen(QColor(70, 70, 80), 6));
    p.drawEllipse(centre, r - 3, r - 3);
    if (turn < 2 * M_PI - 1e-9) {
        // Qt's angles run anticlockwise from three o'clock; the contact point is at 270°.
        // Rolling to the right turns the wheel clockwise, so the untouched rim runs
        // anticlockwise from the contact point to the marked point.
        const double contactDeg = 270;
        const double spanDeg = 360 - qRadiansToDegrees(turn);
        p.setPen(QPen(QColor(220, 30, 30), 7, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(centre.x() - r + 3, centre.y() - r + 3, 2 * r - 6, 2 * r - 6), int(contactDeg * 16),
                  int(spanDeg * 16));
    }
    p.setPen(QPen(QColor(110, 110, 120), 3, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 6; ++k) {
        const double a = -turn + k * M_PI / 3;
        p.drawLine(centre, centre + QPointF(std::cos(a), std::sin(a)) * (r - 8));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 80));
    p.drawEllipse(centre, 7, 7);
    // The marked point of the rim, which started at 0.
    const QPointF marked = centre + QPointF(-std::sin(turn), std::cos(turn)) * (r - 3);
    p.setBrush(QColor(220, 30, 30));
    p.setPen(QPen(Qt::white, 2));
    p.drawEllipse(marked, 8, 8);
    return image;
}

// The first frame is the finished picture (the page shows only that one); the others roll
// the wheel from 0 to π and so come back to it.
Frames Wheel(int scale) {
    Frames frames;
    frames.firstDelayCs = 200;
    frames.delayCs = 6;
    frames.images << WheelFrame(scale, 2 * M_PI);
    for (int i = 0; i < 44; ++i)
        frames.images << WheelFrame(scale, 2 * M_PI * i / 44);
    return frames;
}

// A stylised view of a large metal letter π standing on museum steps.
QImage PiMonument(int scale) {
    const int w = 220, h = 165;
    QImage image = Canvas(w, h, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 70);
    sky.setColorAt(0, QColor(120, 170, 230));
    sky.setColorAt(1, QColor(200, 225, 245));
    p.fillRect(QRectF(0, 0, w, 70), sky);
    // The museum: pale stone with a band of tall dark windows and an entrance.
    p.fillRect(QRectF(0, 22, w, 88), QColor(222, 212, 192));
    p.fillRect(QRectF(0, 22, w, 5), QColor(200, 188, 165));
    p.fillRect(QRectF(0, 44, w, 2), QColor(205, 194, 172));
    for (int i = 0; i < 9; ++i) {
        const double x = 6 + i * 24;
        QLinearGradient glass(0, 50, 0, 108);
        glass.setColorAt(0, QColor(70, 90, 110));
        glass.setColorAt(1, QColor(35, 45, 60));
        p.fillRect(QRectF(x, 52, 14, 56), glass);
        p.fillRect(QRectF(x, 52, 14, 4), QColor(130, 150, 170));
    }
    p.setFont(Font(QStringLiteral("Liberation Sans"), 9, true));
    p.setPen(QColor(110, 95, 75));
    p.drawText(QRectF(0, 29, w, 14), Qt::AlignCenter, QStringLiteral("МУЗЕЙ  ИСКУССТВ"));
    // Wide steps.
    for (int i = 0; i < 6; ++i) {
        const double y = 110 + i * 9.2;
        p.fillRect(QRectF(0, y, w, 9.2), QColor(175 + i * 6, 172 + i * 6, 166 + i * 6));
        p.fillRect(QRectF(0, y, w, 1.6), QColor(235, 232, 226));
    }
    // The sculpture's shadow on the steps.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 55, 50, 90));
    p.drawPolygon(QPolygonF{{84, 126}, {144, 126}, {164, 139}, {104, 139}});

    // The letter π: a slightly curled top bar on two legs, the right one bending out.
    QPainterPath pi;
    pi.moveTo(52, 44);
    pi.cubicTo(56, 36, 64, 34, 74, 35);
    pi.lineTo(158, 35);
    pi.cubicTo(166, 35, 170, 33, 174, 28);
    pi.lineTo(178, 33);
    pi.cubicTo(172, 44, 166, 47, 158, 47);
    pi.lineTo(140, 47);
    pi.cubicTo(138, 80, 140, 108, 156, 120);
    pi.lineTo(162, 124);
    pi.lineTo(136, 126);
    pi.cubicTo(126, 110, 124, 80, 126, 47);
    pi.lineTo(102, 47);
    pi.cubicTo(102, 80, 98, 108, 86, 126);
    pi.lineTo(70, 126);
    pi.cubicTo(82, 108, 88, 80, 88, 47);
    pi.lineTo(74, 47);
    pi.cubicTo(66, 47, 60, 50, 57, 56);
    pi.closeSubpath();
    // Scaled about its foot so that the museum's name stays in sight above it.
    pi = QTransform().translate(116, 126).scale(0.8, 0.8).translate(-116, -126).map(pi);
    // Depth: the same shape, darker, a little behind and to the right.
    p.setBrush(QColor(45, 40, 38));
    p.drawPath(pi.translated(4, 2));
    QLinearGradient metal(50, 0, 180, 0);
    metal.setColorAt(0, QColor(90, 85, 80));
    metal.setColorAt(0.45, QColor(165, 160, 150));
    metal.setColorAt(0.6, QColor(120, 115, 108));
    metal.setColorAt(1, QColor(80, 75, 70));
    p.setBrush(metal);
    p.setPen(QPen(QColor(40, 36, 34), 1));
    p.drawPath(pi);
    return image;
}

namespace {

// Ink coverage of engraved hatching for a tone in [0, 1] at (x, y): parallel lines whose
// width grows with the tone, crossed by a second set in the dark tones.
double Hatch(double tone, double x, double y, double angleDeg, double wave) {
    const double period = 4.2;
    const double a = qDegreesToRadians(angleDeg);
    auto lines = [&](double s, double coverage) {
        const double f = s / period - std::floor(s / period);
        const double d = std::abs(f - 0.5) * period; // distance from the line's centre
        const double half = coverage * period / 2;
        return qBound(0.0, half - (period / 2 - d) + 0.5, 1.0);
    };
    const double s1 = -x * std::sin(a) + y * std::cos(a) + wave * std::sin(x / 23.0 + y / 71.0);
    double ink = lines(s1, qMin(1.0, tone * 1.5));
    if (tone > 0.55) {
        const double s2 = x * std::cos(a - 0.9) + y * std::sin(a - 0.9);
        ink = std::max(ink, lines(s2, (tone - 0.55) * 1.6));
    }
    return ink;
}

} // namespace

// An engraving-style bust of a Renaissance scholar in a skullcap and ruff, in an oval
// frame, with his name beneath. The shapes are painted as tones first and then turned
// into hatching, as in an engraved print.
QImage Napier(int scale) {
    const int w = 419, h = 519;
    const QRectF oval(26, 14, 367, 420);
    // Tone layers: grey level = tone (white 0, black 1); alpha marks where the layer applies.
    QImage tone(w, h, QImage::Format_ARGB32_Premultiplied);
    QImage angle(w, h, QImage::Format_ARGB32_Premultiplied); // red channel: hatching angle
    tone.fill(Qt::white);
    angle.fill(QColor(20, 0, 0));
    auto grey = [](double t) { return QColor::fromRgbF(1 - t, 1 - t, 1 - t); };
    auto dir = [](double deg) { return QColor(int(deg + 90), 0, 0); };
    QPainter t(&tone), a(&angle);
    for (QPainter* q : {&t, &a})
        q->setRenderHint(QPainter::Antialiasing);
    auto shape = [&](const QPainterPath& path, const QBrush& toneBrush, double deg) {
        t.fillPath(path, toneBrush);
        a.fillPath(path, dir(deg));
    };
    QPainterPath ovalPath;
    ovalPath.addEllipse(oval);
    // Background inside the oval: even horizontal lines, darker towards the rim.
    QRadialGradient back(QPointF(200, 200), 240);
    back.setColorAt(0, grey(0.1));
    back.setColorAt(1, grey(0.3));
    shape(ovalPath, back, 0);
    t.setClipPath(ovalPath);
    a.setClipPath(ovalPath);

    // Gown: dark, shaped over the shoulders.
    QPainterPath gown;
    gown.moveTo(40, 440);
    gown.cubicTo(50, 360, 90, 330, 150, 318);
    gown.lineTo(270, 318);
    gown.cubicTo(330, 330, 370, 360, 380, 440);
    gown.closeSubpath();
    QLinearGradient gownTone(0, 318, 0, 440);
    gownTone.setColorAt(0, grey(0.72));
    gownTone.setColorAt(1, grey(0.88));
    shape(gown, gownTone, 35);
    // Fur trim along the gown's opening.
    QPainterPath fur;
    fur.moveTo(120, 440);
    fur.cubicTo(125, 380, 150, 340, 175, 330);
    fur.lineTo(200, 332);
    fur.cubicTo(170, 360, 160, 400, 160, 440);
    fur.closeSubpath();
    QPainterPath fur2;
    fur2.moveTo(300, 440);
    fur2.cubicTo(295, 380, 270, 340, 245, 330);
    fur2.lineTo(220, 332);
    fur2.cubicTo(250, 360, 260, 400, 260, 440);
    fur2.closeSubpath();
    shape(fur, grey(0.45), -60);
    shape(fur2, grey(0.5), 60);

    // Neck, then the large pleated ruff around it.
    QPainterPath neck;
    neck.addRect(QRectF(180, 250, 60, 60));
    shape(neck, grey(0.35), 90);
    QPainterPath ruff;
    ruff.addEllipse(QRectF(118, 262, 184, 78));
    QRadialGradient ruffTone(QPointF(200, 290), 100);
    ruffTone.setColorAt(0, grey(0.08));
    ruffTone.setColorAt(1, grey(0.28));
    shape(ruff, ruffTone, 80);

    // Face with its shading to the right.
    QPainterPath face;
    face.moveTo(162, 150);
    face.cubicTo(160, 110, 255, 110, 258, 150);
    face.cubicTo(262, 200, 250, 250, 210, 262);
    face.cubicTo(172, 250, 158, 200, 162, 150);
    // The head is drawn narrow and then widened about its axis.
    const QTransform widen = QTransform().translate(210, 0).scale(1.1, 1).translate(-210, 0);
    face = widen.map(face);
    QLinearGradient faceTone(158, 0, 264, 0);
    faceTone.setColorAt(0, grey(0.04));
    faceTone.setColorAt(0.5, grey(0.1));
    faceTone.setColorAt(1, grey(0.38));
    shape(face, faceTone, 10);
    // Beard: long and pointed, over chin and upper ruff.
    QPainterPath beard;
    beard.moveTo(170, 205);
    beard.cubicTo(178, 232, 188, 236, 210, 232);
    beard.cubicTo(232, 236, 244, 230, 252, 205);
    beard.cubicTo(254, 250, 236, 290, 210, 312);
    beard.cubicTo(184, 290, 166, 250, 170, 205);
    beard = widen.map(beard);
    QLinearGradient beardTone(0, 205, 0, 312);
    beardTone.setColorAt(0, grey(0.6));
    beardTone.setColorAt(1, grey(0.75));
    shape(beard, beardTone, 95);
    // Hair at the sides and the skullcap.
    QPainterPath hair;
    hair.moveTo(160, 170);
    hair.cubicTo(150, 130, 160, 100, 210, 98);
    hair.cubicTo(260, 100, 270, 130, 260, 170);
    hair.cubicTo(255, 150, 250, 140, 210, 136);
    hair.cubicTo(170, 140, 165, 150, 160, 170);
    hair = widen.map(hair);
    shape(hair, grey(0.6), 110);
    QPainterPath cap;
    cap.moveTo(156, 132);
    cap.cubicTo(150, 70, 270, 70, 264, 132);
    cap.cubicTo(240, 118, 180, 118, 156, 132);
    cap = widen.map(cap);
    shape(cap, grey(0.9), 20);
    t.end();
    a.end();

    // Turn tones into hatching on cream paper.
    const QColor paper(246, 240, 224), ink(45, 32, 22);
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        auto* tn = reinterpret_cast<const QRgb*>(tone.constScanLine(y));
        auto* an = reinterpret_cast<const QRgb*>(angle.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const double value = 1 - qGray(tn[x]) / 255.0;
            const double deg = qRed(an[x]) - 90;
            const double coverage = value > 0 ? Hatch(value, x, y, deg, qRed(an[x]) == 90 ? 0 : 2.5) : 0;
            out[x] = Mix(paper, ink, coverage).rgb();
        }
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(ovalPath);
    // Engraved contours and features.
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(face);
    p.drawPath(beard);
    p.drawPath(cap);
    p.drawEllipse(QRectF(118, 262, 184, 78));
    p.drawPath(gown);
    // Pleats of the ruff.
    p.setPen(QPen(ink, 1.1));
    for (int i = 0; i < 28; ++i) {
        const double ang = 2 * M_PI * i / 28;
        const QPointF c(210, 301);
        p.drawLine(c + QPointF(std::cos(ang) * 55, std::sin(ang) * 20),
                   c + QPointF(std::cos(ang) * 90, std::sin(ang) * 38));
    }
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(beard);
    // Eyes, brows, nose, moustache and mouth.
    for (double cx : {188.0, 232.0}) {
        p.setBrush(paper);
        p.setPen(QPen(ink, 1.4));
        p.drawEllipse(QPointF(cx, 172), 9, 4.5);
        p.setBrush(ink);
        p.drawEllipse(QPointF(cx + 1, 172), 3.4, 3.4);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(cx - 12, 160, 24, 10), 35 * 16, 110 * 16);
    }
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath nose;
    nose.moveTo(212, 176);
    nose.cubicTo(214, 190, 220, 198, 216, 203);
    nose.cubicTo(212, 206, 204, 205, 202, 201);
    p.drawPath(nose);
    QPainterPath moustache;
    // Its ends turn up a little, which gives the face a calm, kindly look.
    moustache.moveTo(186, 215);
    moustache.cubicTo(196, 212, 224, 212, 234, 215);
    moustache.cubicTo(226, 222, 214, 223, 210, 220);
    moustache.cubicTo(206, 223, 194, 222, 186, 215);
    p.setPen(QPen(ink, 1));
    p.setBrush(ink);
    p.drawPath(moustache);

    // Double oval frame and the name plate.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 3));
    p.drawEllipse(oval);
    p.setPen(QPen(ink, 1));
    p.drawEllipse(oval.adjusted(-6, -6, 6, 6));
    p.setPen(ink);
    p.setFont(Font(QStringLiteral("Liberation Serif"), 40, true));
    p.drawText(QRectF(0, 446, w, 46), Qt::AlignCenter, QStringLiteral("Джон Непер"));
    p.setFont(Font(QStringLiteral("Liberation Serif"), 17, false, true));
    p.drawText(QRectF(0, 490, w, 24), Qt::AlignCenter, QStringLiteral("1550 – 1617"));
    return scale == 1 ? image : image.scaled(image.size() * scale);
}

// φ = |AB| / |AE| = |AE| / |EB| with stacked fractions, in a mathematical italic.
QImage Formula(int scale) {
    QImage image = Canvas(161, 47, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    const QFont italic = Font(QStringLiteral("Liberation Serif"), 17, false, true);
    const QFont upright = Font(QStringLiteral("Liberation Serif"), 17);
    const double mid = 24; // the fraction bars' height
    p.setFont(Font(QStringLiteral("DejaVu Serif"), 19, false, true));
    p.drawText(QRectF(2, 0, 20, 47), Qt::AlignVCenter | Qt::AlignLeft, QString(QChar(0x03C6)));
    auto equals = [&](double x) {
        p.setFont(upright);
        p.drawText(QRectF(x, 0, 16, 47), Qt::AlignCenter, QStringLiteral("="));
    };
    auto fraction = [&](double x, const QString& top, const QString& bottom) {
        const double width = 42;
        p.setFont(italic);
        p.drawText(QRectF(x, mid - 22, width, 20), Qt::AlignHCenter | Qt::AlignBottom, top);
        p.drawText(QRectF(x, mid + 2, width, 20), Qt::AlignHCenter | Qt::AlignTop, bottom);
        p.setPen(QPen(Qt::black, 1.2));
        p.drawLine(QPointF(x + 1, mid), QPointF(x + width - 1, mid));
    };
    equals(20);
    fraction(38, QStringLiteral("|AB|"), QStringLiteral("|AE|"));
    equals(82);
    fraction(101, QStringLiteral("|AE|"), QStringLiteral("|EB|"));
    return image;
}

// The five-pointed star: the whole of one line (red), its longer part (green), the shorter
// part (blue) and a side of the inner pentagon (magenta) stand in the golden ratio in turn.
QImage Star(int scale) {
    QImage image = Canvas(200, 200, scale, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(100, 106);
    const double radius = 92;
    QPointF v[5];
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        v[i] = centre + QPointF(std::cos(a), std::sin(a)) * radius;
    }
    // Each line of the star joins vertex i to vertex i+2; its inner points divide it so that
    // the whole is φ times the longer part, which is φ times the shorter one.
    const double g = (1 + std::sqrt(5.0)) / 2;
    auto along = [&](int i, double t) { return v[i] + (v[(i + 2) % 5] - v[i]) * t; };
    const double longer = 1 / g, shorter = 1 / (g * g);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 0; i < 5; ++i)
        p.drawLine(v[i], v[(i + 2) % 5]);
    auto segment = [&](QColor colour, QPointF a, QPointF b) {
        p.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
    };
    segment(QColor(230, 0, 0), along(0, 0), along(0, 1));              // the whole line
    segment(QColor(0, 170, 0), along(1, 0), along(1, longer));         // its longer part
    segment(QColor(0, 0, 240), along(4, 0), along(4, shorter));        // its shorter part
    segment(QColor(220, 0, 220), along(3, shorter), along(3, longer)); // a side of the inner pentagon
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QPointF& pt : v)
        p.drawEllipse(pt, 3.5, 3.5);
    return image;
}

} // namespace picgen
