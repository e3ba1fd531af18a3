// The constants pages' pictures: the rolled-out wheel, the π monument, the golden-section
// formula and the star (the portrait on the e page is in portrait.cpp).
#include "picgen.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

namespace picgen {

// One frame of the wheel of diameter 1 rolling along the number line, turned by `turn`
// radians; the part of its rim that has touched the line lies on it in red.
static QImage WheelFrame(int scale, double turn, const QString& piValue) {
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
    p.drawText(QRectF(xPi + 28, 4, 140, 40), Qt::AlignLeft | Qt::AlignVCenter, piValue);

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
Frames Wheel(int scale, const Words& words) {
    Frames frames;
    frames.firstDelayCs = 200;
    frames.delayCs = 6;
    frames.images << WheelFrame(scale, 2 * M_PI, words.piValue);
    for (int i = 0; i < 44; ++i)
        frames.images << WheelFrame(scale, 2 * M_PI * i / 44, words.piValue);
    return frames;
}

namespace {

// Light film grain and a darkening towards the corners, as a small camera gives its photos.
void PhotoFinish(QImage& image, quint32 seed, double grain, double vignette) {
    Lcg random(seed);
    const double cx = image.width() / 2.0, cy = image.height() / 2.0;
    const double reach = std::hypot(cx, cy);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double d = std::hypot(x - cx, y - cy) / reach;
            const double k = 1 - vignette * d * d;
            const double n = (random.Next() - 0.5) * grain;
            const auto channel = [&](int v) { return qBound(0, qRound(v * k + n), 255); };
            line[x] = qRgb(channel(qRed(line[x])), channel(qGreen(line[x])), channel(qBlue(line[x])));
        }
    }
}

// A flat shape given depth: every edge of its outline that faces `depth` is swept along it
// into a side face, lit by how much it faces `light` (both in the picture's plane, the light
// coming from that direction), and the front face is drawn over them.
void Extrude(QPainter& p, const QPainterPath& shape, QPointF depth, QPointF light, QColor lit, QColor shaded) {
    const QPolygonF outline = shape.toFillPolygon();
    double area = 0;
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    const double turn = area > 0 ? 1 : -1; // outward normals point to the right of a clockwise walk
    const double lightLength = std::hypot(light.x(), light.y());
    p.save();
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
        const QPointF edge = b - a;
        const double length = std::hypot(edge.x(), edge.y());
        if (length < 1e-6)
            continue;
        const QPointF normal = QPointF(edge.y(), -edge.x()) * (turn / length);
        if (QPointF::dotProduct(normal, depth) <= 0)
            continue;
        const double k = std::max(0.0, QPointF::dotProduct(normal, light) / lightLength);
        const QColor colour = Mix(shaded, lit, k);
        p.setPen(QPen(colour, 0.6));
        p.setBrush(colour);
        p.drawPolygon(QPolygonF{a, b, b + depth, a + depth});
    }
    p.restore();
}

// The sculpture's front face: a broad top bar whose ends curl, a straight left leg and a
// right leg that sweeps outwards at its foot; 80 x 66, top-left at (0, 0).
QPainterPath PiShape() {
    QPainterPath pi;
    pi.moveTo(0, 15);
    pi.cubicTo(1, 6, 7, 1, 16, 1);
    pi.lineTo(72, 1);
    pi.cubicTo(76, 1, 78, 0, 80, -2);
    pi.lineTo(82, 4);
    pi.cubicTo(79, 10, 75, 12, 70, 12);
    pi.lineTo(58, 12);
    pi.cubicTo(57, 34, 59, 52, 70, 61);
    pi.lineTo(76, 64);
    pi.lineTo(59, 66);
    pi.cubicTo(48, 56, 46, 36, 47, 12);
    pi.lineTo(30, 12);
    pi.cubicTo(30, 36, 28, 52, 24, 66);
    pi.lineTo(12, 66);
    pi.cubicTo(17, 52, 19, 36, 19, 12);
    pi.lineTo(15, 12);
    pi.cubicTo(9, 12, 5, 14, 3, 18);
    pi.closeSubpath();
    return pi;
}

} // namespace

// A photograph of a bronze letter π standing on the stone steps in front of a museum, on a
// sunny afternoon: the sun from the upper left lights the treads and the stone, the risers
// and the sculpture's right sides lie in shade, and its shadow falls across the steps.
QImage PiMonument(int scale, const Words& words) {
    const int w = 220, h = 165;
    QImage image = Canvas(w, h, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Sky with a few soft clouds.
    QLinearGradient sky(0, 0, 0, 30);
    sky.setColorAt(0, QColor(78, 138, 205));
    sky.setColorAt(1, QColor(168, 200, 232));
    p.fillRect(QRectF(0, 0, w, 30), sky);
    {
        QImage clouds = Layer(image);
        QPainter c(&clouds);
        c.setRenderHint(QPainter::Antialiasing);
        c.setPen(Qt::NoPen);
        c.setBrush(QColor(255, 255, 255, 200));
        for (const QRectF& r :
             {QRectF(96, 3, 40, 8), QRectF(118, 0, 30, 9), QRectF(170, 6, 44, 7), QRectF(190, 2, 22, 7)})
            c.drawEllipse(r);
        c.end();
        Blur(clouds, 3);
        p.drawImage(0, 0, clouds);
    }

    // The museum: a tall stone block on the left standing forward of the long front.
    const QColor stone(221, 208, 184), stoneShade(168, 152, 128);
    // The long front, with a frieze carrying the name, a row of windows and the entrance.
    QLinearGradient front(0, 16, 0, 100);
    front.setColorAt(0, QColor(229, 218, 196));
    front.setColorAt(1, QColor(205, 192, 168));
    p.fillRect(QRectF(60, 16, w - 60, 86), front);
    p.fillRect(QRectF(60, 16, w - 60, 3), QColor(190, 176, 150)); // cornice
    p.fillRect(QRectF(60, 19, w - 60, 1), QColor(245, 238, 222));
    p.setPen(QPen(QColor(180, 165, 140, 150), 0.6));
    for (double y = 36; y < 100; y += 12)
        p.drawLine(QPointF(60, y), QPointF(w, y));
    for (double x = 84; x < w; x += 27)
        for (double y = 36; y < 100; y += 24) {
            p.drawLine(QPointF(x, y), QPointF(x, y + 12));
            p.drawLine(QPointF(x + 13, y + 12), QPointF(x + 13, y + 24));
        }
    p.setFont(Font(QStringLiteral("Liberation Serif"), 8, true));
    p.setPen(QColor(92, 70, 48));
    p.drawText(QRectF(80, 22, 140, 11), Qt::AlignCenter, words.museum);
    for (int i = 0; i < 6; ++i) {
        const QRectF window(86 + i * 22, 38, 10, 18);
        QLinearGradient glass(window.topLeft(), window.bottomRight());
        glass.setColorAt(0, QColor(120, 150, 180));
        glass.setColorAt(0.45, QColor(60, 78, 98));
        glass.setColorAt(1, QColor(40, 50, 64));
        p.fillRect(window, glass);
        p.fillRect(QRectF(window.left() - 1, window.bottom(), window.width() + 2, 1.2), QColor(240, 232, 214));
    }
    // The entrance: glass doors under a canopy, dark inside.
    p.fillRect(QRectF(166, 64, 54, 36), QColor(38, 44, 52));
    QLinearGradient doors(166, 64, 220, 100);
    doors.setColorAt(0, QColor(110, 135, 160, 200));
    doors.setColorAt(0.5, QColor(50, 62, 76, 120));
    doors.setColorAt(1, QColor(90, 110, 130, 160));
    p.fillRect(QRectF(166, 64, 54, 36), doors);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (double x = 166; x <= 220; x += 13.5)
        p.drawLine(QPointF(x, 64), QPointF(x, 100));
    p.fillRect(QRectF(160, 60, 60, 4), QColor(120, 112, 100));
    p.fillRect(QRectF(160, 64, 60, 2), QColor(70, 64, 56, 120));
    // The block's shadow on the long front beside it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 45, 30, 70));
    p.drawPolygon(QPolygonF{{60, 16}, {78, 16}, {72, 100}, {60, 100}});
    // The block itself: its lit front and its right side in shade, with a red banner.
    QLinearGradient blockFront(0, 0, 0, 100);
    blockFront.setColorAt(0, stone.lighter(104));
    blockFront.setColorAt(1, stone.darker(106));
    p.fillRect(QRectF(0, 0, 56, 102), blockFront);
    p.setBrush(stoneShade);
    p.drawPolygon(QPolygonF{{56, 0}, {62, 0}, {62, 100}, {56, 102}});
    p.setPen(QPen(QColor(185, 170, 145, 170), 0.6));
    for (double y = 8; y < 100; y += 9)
        p.drawLine(QPointF(0, y), QPointF(56, y));
    p.setPen(Qt::NoPen);
    QLinearGradient banner(18, 0, 38, 0);
    banner.setColorAt(0, QColor(150, 20, 30));
    banner.setColorAt(0.5, QColor(200, 40, 45));
    banner.setColorAt(1, QColor(140, 20, 28));
    p.fillRect(QRectF(18, 14, 18, 52), banner);
    p.fillRect(QRectF(17, 13, 20, 2), QColor(60, 55, 50));
    p.setPen(QColor(250, 240, 225));
    p.setFont(Font(QStringLiteral("Liberation Serif"), 14, true, true));
    p.drawText(QRectF(18, 22, 18, 18), Qt::AlignCenter, QString(QChar(0x03C0)));
    p.setPen(QPen(QColor(250, 240, 225), 1));
    p.drawLine(QPointF(22, 46), QPointF(32, 46));
    p.drawLine(QPointF(22, 50), QPointF(32, 50));
    // A street lamp on the landing.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 50, 56));
    p.drawRect(QRectF(64.2, 52, 1.6, 50));
    p.drawEllipse(QRectF(61.5, 46, 7, 8));
    p.setBrush(QColor(250, 244, 220));
    p.drawEllipse(QRectF(62.8, 47.5, 4.4, 4.6));
    p.end();
    // The building lies a little behind the sculpture the camera is focused on.
    QImage soft = image.copy();
    Blur(soft, 1);
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(0.45);
    p.drawImage(0, 0, soft);
    p.setOpacity(1);

    // The steps, from the landing in front of the building down to the viewer: lit treads,
    // risers in shade, a bright nosing on every edge. Nearer steps look larger.
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 100, w, 5), QColor(214, 208, 196)); // the landing
    // Visitors on the landing: one walking to the doors, a mother and her child by the tall
    // block; they give the sculpture its size.
    {
        p.setPen(Qt::NoPen);
        const auto person = [&](QPointF feet, double height, QColor coat, QColor trousers, double stride) {
            const double head = height * 0.13;
            // The shadow thrown to the right along the landing by the afternoon sun.
            p.setBrush(QColor(70, 58, 44, 110));
            p.drawPolygon(QPolygonF{feet + QPointF(-1.5, 0.6), feet + QPointF(height * 0.75, -0.3),
                                    feet + QPointF(height * 0.8, 0.9), feet + QPointF(1.5, 1.4)});
            p.setBrush(trousers);
            p.drawPolygon(QPolygonF{feet + QPointF(-stride - 0.9, 0), feet + QPointF(-0.9, -height * 0.46),
                                    feet + QPointF(0.9, -height * 0.46), feet + QPointF(-stride + 0.9, 0)});
            p.drawPolygon(QPolygonF{feet + QPointF(stride - 0.9, 0), feet + QPointF(-0.9, -height * 0.46),
                                    feet + QPointF(0.9, -height * 0.46), feet + QPointF(stride + 0.9, 0)});
            p.setBrush(coat);
            p.drawRoundedRect(QRectF(feet.x() - height * 0.14, feet.y() - height * 0.82, height * 0.28, height * 0.42),
                              1.5, 1.5);
            // Arms hanging at the sides, hands showing below the sleeves.
            p.setPen(QPen(coat.darker(125), height * 0.07, Qt::SolidLine, Qt::RoundCap));
            for (const double side : {-1.0, 1.0})
                p.drawLine(feet + QPointF(side * height * 0.15, -height * 0.78),
                           feet + QPointF(side * height * 0.19, -height * 0.47));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(214, 170, 138));
            p.drawEllipse(QPointF(feet.x(), feet.y() - height * 0.82 - head * 0.8), head * 0.8, head);
            p.setBrush(QColor(60, 40, 28));
            p.drawChord(QRectF(feet.x() - head * 0.8, feet.y() - height * 0.82 - head * 1.8, head * 1.6, head * 1.6), 0,
                        180 * 16);
        };
        person(QPointF(176, 103), 21, QColor(200, 150, 84), QColor(40, 40, 46), 2.6);
        person(QPointF(40, 103), 20, QColor(150, 40, 50), QColor(50, 46, 52), 0.8);
        person(QPointF(46, 103), 12, QColor(230, 180, 40), QColor(40, 70, 120), 1.2);
        // The mother holds her child's hand.
        p.setPen(QPen(QColor(214, 170, 138), 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(43.8, 93.6), QPointF(44.0, 97.0));
        p.setPen(Qt::NoPen);
    }
    QList<double> treadTops{100};
    double y = 105;
    for (int i = 0; i < 6; ++i) {
        const double riser = 4 + i * 0.75, tread = 2.2 + i * 0.9;
        QLinearGradient riserShade(0, y, 0, y + riser);
        riserShade.setColorAt(0, QColor(150, 144, 134));
        riserShade.setColorAt(1, QColor(176, 170, 160));
        p.fillRect(QRectF(0, y, w, riser), riserShade);
        p.fillRect(QRectF(0, y + riser, w, tread), QColor(224 - i, 218 - i, 206 - i));
        p.fillRect(QRectF(0, y + riser, w, 0.8), QColor(246, 243, 236)); // nosing catching the sun
        treadTops << y + riser;
        y += riser + tread;
    }
    // Joints between the slabs and a little wear, different on every step.
    Lcg random(314);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 500; ++i) {
        p.setBrush(QColor(90, 84, 76, int(random.Between(15, 45))));
        p.drawEllipse(QPointF(random.Between(0, w), random.Between(100, h)), 0.5, 0.5);
    }
    p.setPen(QPen(QColor(120, 112, 100, 90), 0.6));
    for (int i = 0; i + 1 < treadTops.size(); ++i) {
        const double top = treadTops[i + 1], bottom = i + 2 < treadTops.size() ? treadTops[i + 2] : h;
        for (double x = random.Between(0, 30); x < w; x += random.Between(28, 44))
            p.drawLine(QPointF(x, top + 1), QPointF(x, bottom));
    }

    // Stone walls flank the steps, their tops catching the sun, and a steel handrail runs down
    // the left of them on short posts.
    {
        p.setPen(Qt::NoPen);
        const QPolygonF leftWall{{0, 98}, {8, 98}, {20, double(h)}, {0, double(h)}};
        QLinearGradient leftFace(8, 0, 20, 0);
        leftFace.setColorAt(0, QColor(226, 218, 204));
        leftFace.setColorAt(1, QColor(206, 198, 184));
        p.setBrush(leftFace);
        p.drawPolygon(leftWall);
        p.setBrush(QColor(246, 242, 234));
        p.drawPolygon(QPolygonF{{0, 96}, {9, 96}, {21, double(h)}, {16, double(h)}, {5, 98}, {0, 98}});
        const QPolygonF rightWall{
            {double(w) - 8, 98}, {double(w), 98}, {double(w), double(h)}, {double(w) - 20, double(h)}};
        p.setBrush(QColor(170, 162, 150));
        p.drawPolygon(rightWall);
        p.setBrush(QColor(226, 220, 208));
        p.drawPolygon(QPolygonF{{double(w) - 9, 96},
                                {double(w), 96},
                                {double(w), 98},
                                {double(w) - 5, 98},
                                {double(w) - 16, double(h)},
                                {double(w) - 21, double(h)}});
        const QPointF railTop(40, 88), railBottom(27, double(h) + 4);
        p.setPen(QPen(QColor(70, 74, 80), 1.4, Qt::SolidLine, Qt::RoundCap));
        for (double t : {0.08, 0.42, 0.78}) {
            const QPointF at = railTop + (railBottom - railTop) * t;
            p.drawLine(at, at + QPointF(0.6, 12 + 10 * t));
        }
        p.setPen(QPen(QColor(60, 64, 70), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(railTop, railBottom);
        p.setPen(QPen(QColor(235, 238, 242), 0.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(railTop + QPointF(-0.5, -0.6), railBottom + QPointF(-0.5, -0.6));
    }

    // The sculpture stands on a low dark plinth on the third tread.
    const double foot = treadTops[2] + 6;
    const QRectF plinth(70, foot - 4, 84, 6);
    const QPainterPath pi = QTransform().translate(74, foot - 4 - 66).map(PiShape());
    // Its shadow: the front face thrown to the right and back across the steps, soft-edged.
    {
        QImage shadow = Layer(image);
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        const QTransform throwRight(1, 0, -0.9, 0.3, 0, 0); // shear of points above the foot line
        const QTransform cast =
            QTransform().translate(0, -(foot - 4)) * throwRight * QTransform().translate(0, foot - 4);
        s.setClipRect(QRectF(0, 100, w, h));
        s.fillPath(cast.map(pi), QColor(40, 34, 30));
        s.fillRect(QRectF(plinth.left(), plinth.bottom() - 1, plinth.width() + 10, 3), QColor(40, 34, 30));
        s.end();
        Blur(shadow, 1);
        p.save();
        p.setOpacity(0.7);
        p.drawImage(0, 0, shadow);
        p.restore();
    }
    // Plinth: dark granite, its top catching the light.
    Extrude(
        p,
        [&] {
            QPainterPath box;
            box.addRect(plinth);
            return box;
        }(),
        QPointF(5, -3), QPointF(-0.5, -1), QColor(150, 146, 140), QColor(40, 38, 36));
    QLinearGradient granite(plinth.topLeft(), plinth.bottomLeft());
    granite.setColorAt(0, QColor(96, 92, 88));
    granite.setColorAt(1, QColor(58, 56, 54));
    p.fillRect(plinth, granite);
    // The bronze letter: swept sides, then the front with the sun on its upper left.
    Extrude(p, pi, QPointF(5, -3.5), QPointF(-0.5, -1), QColor(214, 170, 112), QColor(46, 32, 22));
    QLinearGradient bronze(74, foot - 70, 160, foot);
    bronze.setColorAt(0, QColor(176, 128, 78));
    bronze.setColorAt(0.35, QColor(124, 86, 52));
    bronze.setColorAt(0.7, QColor(88, 60, 38));
    bronze.setColorAt(1, QColor(70, 48, 32));
    p.fillPath(pi, bronze);
    // A sheen down the legs, as polished metal shows it.
    p.save();
    p.setClipPath(pi);
    QLinearGradient sheen(0, 0, 1, 0);
    sheen.setCoordinateMode(QGradient::ObjectMode);
    sheen.setColorAt(0, QColor(255, 230, 190, 0));
    sheen.setColorAt(0.3, QColor(255, 230, 190, 110));
    sheen.setColorAt(0.6, QColor(255, 230, 190, 0));
    p.fillRect(QRectF(84, foot - 60, 14, 60), sheen);
    p.fillRect(QRectF(117, foot - 60, 12, 60), sheen);
    p.fillRect(QRectF(74, foot - 70, 90, 4), QColor(255, 236, 200, 90)); // the bar's lit upper edge
    p.restore();
    p.setPen(QPen(QColor(40, 28, 18, 160), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pi);
    p.end();

    PhotoFinish(image, 1706, 7, 0.28);
    return image;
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
