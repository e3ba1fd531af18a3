// The workshops' pictures: the polyhedron and answer marker of the primes workshop, the
// dice of the Fibonacci workshop and the magnifying glass of the series analysis.
#include "picgen.h"
#include "scene3d.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <functional>

namespace picgen {

namespace {

V3 Rotate(V3 v, double yaw, double pitch, double roll) {
    auto rz = [](V3 p, double a) { return V3{p.x * cos(a) - p.y * sin(a), p.x * sin(a) + p.y * cos(a), p.z}; };
    auto rx = [](V3 p, double a) { return V3{p.x, p.y * cos(a) - p.z * sin(a), p.y * sin(a) + p.z * cos(a)}; };
    auto ry = [](V3 p, double a) { return V3{p.x * cos(a) + p.z * sin(a), p.y, -p.x * sin(a) + p.z * cos(a)}; };
    return rz(rx(ry(v, roll), pitch), yaw);
}

} // namespace

// An icosahedron with a pyramid raised on each of its twenty faces, every triangle split in
// four so that the mesh reads as a model made of triangles. The workshop's input line and
// button cover the picture's left 32 columns from row 128 to 176, and its close button the
// bottom rows from column 72 on: the star and its shadow keep clear of both.
QImage Polyhedron(int scale) {
    QImage image = Canvas(250, 282, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const double g = (1 + std::sqrt(5.0)) / 2;
    QList<V3> v;
    for (int s1 : {-1, 1})
        for (int s2 : {-1, 1}) {
            v << V3{0, double(s1), s2 * g} << V3{double(s1), s2 * g, 0} << V3{s2 * g, 0, double(s1)};
        }
    for (V3& x : v)
        x = Rotate(x, 0.5, 0.35, 0.2);
    QList<std::array<V3, 3>> triangles;
    for (int a = 0; a < v.size(); ++a)
        for (int b = a + 1; b < v.size(); ++b)
            for (int c = b + 1; c < v.size(); ++c) {
                if (std::abs((v[a] - v[b]).Length() - 2) > 1e-6 || std::abs((v[b] - v[c]).Length() - 2) > 1e-6 ||
                    std::abs((v[a] - v[c]).Length() - 2) > 1e-6)
                    continue;
                const V3 A = v[a], B = v[b], C = v[c];
                const V3 apex = ((A + B + C) * (1.0 / 3)).Unit() * 3.5;
                // The faces that turn away from the eye are left out, so every side of the
                // spike must face outwards: away from the base corner it does not touch.
                const auto outwards = [](std::array<V3, 3> t, V3 inside) {
                    if (Face{{t[0], t[1], t[2]}, {}, {}}.Normal().Dot(inside - t[0]) > 0)
                        std::swap(t[1], t[2]);
                    return t;
                };
                for (const auto& t :
                     {outwards({A, B, apex}, C), outwards({B, C, apex}, A), outwards({C, A, apex}, B)}) {
                    const V3 ab = (t[0] + t[1]) * 0.5, bc = (t[1] + t[2]) * 0.5, ca = (t[2] + t[0]) * 0.5;
                    triangles << std::array<V3, 3>{t[0], ab, ca} << std::array<V3, 3>{ab, t[1], bc}
                              << std::array<V3, 3>{ca, bc, t[2]} << std::array<V3, 3>{ab, bc, ca};
                }
            }
    QList<Face> star;
    for (const auto& t : triangles)
        star << Face{{t[0], t[1], t[2]}, QColor(200, 200, 205), {}};

    // A soft shadow on the floor under the star.
    const QPointF floor(146, 238);
    QRadialGradient shadow(floor, 84);
    shadow.setColorAt(0, QColor(0, 0, 0, 70));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(floor);
    p.scale(1, 0.15);
    p.translate(-floor);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(floor, 84, 84);
    p.restore();

    const Camera camera({0, -14, 3}, {0, 0, 0.1}, 382, {146, 116});
    Light light;
    light.direction = {-0.5, -0.7, 0.6};
    light.ambient = 0.3;
    light.diffuse = 0.8;
    p.end();
    RenderTriangles(image, camera, light, star, QColor(60, 60, 66, 200), 0.8);
    return image;
}

namespace {

// A stroke of a felt-tip pen along `centre`, `width(t)` wide at t in [0, 1] of its length:
// the outline of the stroke as one filled shape, so that it can swell and taper.
QPainterPath PenStroke(const QPainterPath& centre, const std::function<double(double)>& width) {
    const int steps = 120;
    QPolygonF left, right;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF at = centre.pointAtPercent(t);
        const double angle = qDegreesToRadians(centre.angleAtPercent(t));
        const QPointF normal(std::sin(angle), std::cos(angle)); // Qt's angles turn anticlockwise, y down
        left << at + normal * (width(t) / 2);
        right << at - normal * (width(t) / 2);
    }
    QPainterPath outline;
    outline.addPolygon(left + QPolygonF(QList<QPointF>(right.rbegin(), right.rend())));
    outline.closeSubpath();
    // Round ends, as a felt tip leaves them.
    QPainterPath ends;
    ends.addEllipse(centre.pointAtPercent(0), width(0) / 2, width(0) / 2);
    ends.addEllipse(centre.pointAtPercent(1), width(1) / 2, width(1) / 2);
    return outline.united(ends).simplified();
}

// Ink laid down by a felt-tip pen: a little darker where the stroke's edges soak it up.
void Ink(QPainter& p, const QPainterPath& stroke, QColor colour) {
    p.fillPath(stroke, colour);
    p.save();
    p.setClipPath(stroke);
    p.setPen(QPen(colour.darker(125), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stroke);
    p.restore();
}

} // namespace

// The answer marker beside the workshop's memo, written as a teacher marks a pupil's
// exercise book: the words in blue ink and a red felt-tip arrow curving under them to point
// left at the memo (whose edge covers the picture's first 8 columns).
QImage Answer(int scale, const Words& words) {
    QImage image = Canvas(200, 100, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The words, in a flowing hand.
    const QFont hand = Font(QStringLiteral("Z003"), 28);
    QPainterPath written;
    written.addText(0, 0, hand, words.answer);
    const QRectF box = written.boundingRect();
    written.translate(194 - box.right(), 36);
    Ink(p, written, QColor(28, 62, 160));

    // The arrow: a swelling stroke from under the words' end, curving down and then left, and
    // a head of two quick strokes at its tip.
    const QPointF tip(14, 70);
    QPainterPath shaft;
    shaft.moveTo(186, 50);
    shaft.cubicTo(178, 78, 120, 86, 70, 80);
    shaft.cubicTo(46, 77, 28, 73, tip.x() + 2, tip.y());
    const QPainterPath stroke =
        PenStroke(shaft, [](double t) { return 2.2 + 4.2 * std::sin(M_PI * std::pow(t, 0.8)) + 1.2 * t; });
    QPainterPath barbs;
    barbs.moveTo(tip + QPointF(21, -14));
    barbs.quadTo(tip + QPointF(9, -5), tip);
    QPainterPath lower;
    lower.moveTo(tip + QPointF(22, 15));
    lower.quadTo(tip + QPointF(9, 7), tip);
    const auto barbWidth = [](double t) { return 2.6 + 2.4 * t; };
    QPainterPath arrow = stroke.united(PenStroke(barbs, barbWidth)).united(PenStroke(lower, barbWidth));
    Ink(p, arrow, QColor(214, 46, 36));
    return image;
}

// Pips of a die face in its 100 x 100 square, on a face with softly rounded edges.
static Decoration Pips(int count) {
    return [=](QPainter& p, double shade) {
        const double k = std::min(1.0, shade);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgbF(0.98 * k * 0.86, 0.98 * k * 0.86, 0.96 * k * 0.86));
        p.drawRect(QRectF(0, 0, 100, 100));
        p.setBrush(QColor::fromRgbF(std::min(1.0, 0.98 * k * 1.03), std::min(1.0, 0.98 * k * 1.03),
                                    std::min(1.0, 0.96 * k * 1.03)));
        p.drawRoundedRect(QRectF(4, 4, 92, 92), 22, 22);
        static const QList<QList<QPointF>> layout{
            {{50, 50}},
            {{26, 26}, {74, 74}},
            {{26, 26}, {50, 50}, {74, 74}},
            {{26, 26}, {74, 26}, {26, 74}, {74, 74}},
            {{26, 26}, {74, 26}, {50, 50}, {26, 74}, {74, 74}},
            {{26, 24}, {74, 24}, {26, 50}, {74, 50}, {26, 76}, {74, 76}},
        };
        p.setBrush(QColor::fromRgbF(0.1 * k, 0.1 * k, 0.12 * k));
        for (const QPointF& c : layout[count - 1])
            p.drawEllipse(c, count == 1 ? 12.0 : 9.5, count == 1 ? 12.0 : 9.5);
    };
}

// A die showing `top` above, `front` in front and `right` on the right (opposite faces add to 7).
static Solid Die(V3 at, double yaw, int top, int front, int right) {
    return Cube(at, 1, yaw, QColor(250, 250, 245),
                {Pips(front), Pips(right), Pips(7 - front), Pips(7 - right), Pips(top), Pips(7 - top)});
}

QImage Dice(int scale) {
    QImage image = Canvas(170, 113, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Green baize, lit from the top left.
    QRadialGradient baize(QPointF(60, 30), 170);
    baize.setColorAt(0, QColor(40, 140, 80));
    baize.setColorAt(1, QColor(10, 60, 35));
    p.fillRect(image.rect(), baize);

    const QList<Solid> dice{
        Die({-1.9, 0.6, 0}, 0.35, 5, 3, 1), Die({-0.55, 0.9, 0}, -0.2, 6, 2, 4), Die({0.85, 0.55, 0}, 0.6, 3, 1, 2),
        Die({2.1, 0.9, 0}, -0.3, 4, 5, 1),  Die({0.1, -0.7, 0}, 0.15, 2, 4, 6),
    };
    const Camera camera({-1.5, -8, 6.5}, {0.1, 0.3, 0.3}, 285, {85, 57});
    Light light;
    light.direction = {-0.5, -0.4, 0.8};
    light.ambient = 0.55;
    light.diffuse = 0.5;
    GroundShadows(p, camera, light, dice, image, QColor(0, 20, 5, 140), 4);
    Render(p, camera, light, dice, QColor(0, 0, 0, 0), 0);
    return image;
}

// The analysis window shows this picture behind its controls: its top 50 rows lie under the
// input line and the buttons, and once a series is analysed the result fields and their
// labels lie over the rest. So the glass, the digits and the paper are drawn whole below
// row 50, in light tones that leave the labels' black text easy to read, and fade into the
// window's white at every edge.
QImage Magnifier(int scale) {
    const int w = 350, h = 200;
    QImage image = Canvas(w, h, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A sheet of squared paper, as in a pupil's exercise book, fading out towards the edges.
    {
        QImage grid = Layer(image);
        QPainter g(&grid);
        g.setPen(QPen(QColor(150, 185, 230), 0.7));
        for (double x = 3.5; x < w; x += 12)
            g.drawLine(QPointF(x, 0), QPointF(x, h));
        for (double y = 8.5; y < h; y += 12)
            g.drawLine(QPointF(0, y), QPointF(w, y));
        g.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        // Each mask multiplies what is left: fainter away from the middle, and nothing at all
        // at the edges, so that no border of the picture shows on the window.
        QRadialGradient fade(QPointF(175, 128), 175);
        fade.setColorAt(0, QColor(0, 0, 0, 85));
        fade.setColorAt(0.55, QColor(0, 0, 0, 55));
        fade.setColorAt(1, QColor(0, 0, 0, 0));
        g.fillRect(QRectF(0, 0, w, h), fade);
        QLinearGradient across(0, 0, w, 0);
        across.setColorAt(0, QColor(0, 0, 0, 0));
        across.setColorAt(0.15, QColor(0, 0, 0, 255));
        across.setColorAt(0.85, QColor(0, 0, 0, 255));
        across.setColorAt(1, QColor(0, 0, 0, 0));
        g.fillRect(QRectF(0, 0, w, h), across);
        QLinearGradient down(0, 0, 0, h);
        down.setColorAt(0, QColor(0, 0, 0, 0));
        down.setColorAt(0.27, QColor(0, 0, 0, 0));
        down.setColorAt(0.5, QColor(0, 0, 0, 255));
        down.setColorAt(0.8, QColor(0, 0, 0, 255));
        down.setColorAt(1, QColor(0, 0, 0, 0));
        g.fillRect(QRectF(0, 0, w, h), down);
        g.end();
        p.drawImage(0, 0, grid);
    }

    // The digits, printed in a pale blue.
    const QFont digitsFont = Font(QStringLiteral("Liberation Sans"), 100, true);
    const QString digits = QStringLiteral("1010");
    QPainterPath text;
    text.addText(0, 0, digitsFont, digits);
    // The glass lies over the last digit.
    const QPointF lens(232, 122);
    const double radius = 52, rim = 8;
    text.translate(lens.x() - 3.5 * QFontMetricsF(digitsFont).horizontalAdvance(QLatin1Char('0')), 0);
    text.translate(0, lens.y() - text.boundingRect().center().y());
    const auto drawDigits = [&](QPainter& painter, QColor fill, QColor edge) {
        painter.setPen(QPen(edge, 1.2));
        painter.setBrush(fill);
        painter.drawPath(text);
    };
    drawDigits(p, QColor(214, 227, 246), QColor(176, 198, 232));

    const QPointF along = QPointF(0.88, 0.475);             // the handle's direction
    const QPointF neck = lens + along * (radius + rim / 2); // where the handle meets the rim
    const QPointF end = neck + along * 66;

    // The glass's shadow on the paper, soft and faint, thrown down and to the right.
    {
        QImage shadow = Layer(image);
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        s.setPen(QPen(QColor(60, 80, 120, 255), rim));
        s.setBrush(QColor(60, 80, 120, 70));
        s.drawEllipse(lens, radius, radius);
        s.setPen(QPen(QColor(60, 80, 120, 255), 13, Qt::SolidLine, Qt::RoundCap));
        s.drawLine(neck, end);
        s.end();
        Blur(shadow, 6);
        p.save();
        p.setOpacity(0.22);
        p.drawImage(QPointF(8, 7), shadow);
        p.restore();
    }

    // Under the glass: the digits enlarged and a little deeper in colour, on a faintly tinted field.
    QPainterPath glass;
    glass.addEllipse(lens, radius, radius);
    p.save();
    p.setClipPath(glass);
    p.fillPath(glass, QColor(246, 251, 255));
    p.translate(lens);
    p.scale(1.3, 1.3);
    p.translate(-lens);
    {
        QPen grid(QColor(150, 185, 230, 110), 0.5);
        p.setPen(grid);
        for (double x = 3.5; x < w; x += 12)
            p.drawLine(QPointF(x, 60), QPointF(x, h));
        for (double y = 8.5; y < h; y += 12)
            p.drawLine(QPointF(0, y), QPointF(w, y));
    }
    drawDigits(p, QColor(170, 196, 238), QColor(130, 162, 218));
    p.restore();
    // The lens: darker towards its edge, as thick glass bends the light there, and a sky
    // reflected in its upper left.
    QRadialGradient depth(lens, radius);
    depth.setColorAt(0, QColor(255, 255, 255, 0));
    depth.setColorAt(0.82, QColor(255, 255, 255, 0));
    depth.setColorAt(1, QColor(120, 150, 190, 70));
    p.fillPath(glass, depth);
    QRadialGradient sky(lens - QPointF(24, 26), radius * 0.9);
    sky.setColorAt(0, QColor(255, 255, 255, 170));
    sky.setColorAt(0.5, QColor(255, 255, 255, 40));
    sky.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(glass, sky);
    p.setPen(QPen(QColor(255, 255, 255, 230), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(lens.x() - radius + 9, lens.y() - radius + 9, 2 * radius - 18, 2 * radius - 18), 105 * 16,
              55 * 16);
    p.setPen(QPen(QColor(255, 255, 255, 150), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(lens.x() - radius + 9, lens.y() - radius + 9, 2 * radius - 18, 2 * radius - 18), 285 * 16,
              30 * 16);

    // The handle: a turned wooden grip behind a metal ferrule, lit from the upper left.
    const QPointF side(-along.y(), along.x()); // across the handle, towards its shaded side
    const auto band = [&](QPointF from, QPointF to, double half, QColor lit, QColor mid, QColor shade) {
        QLinearGradient across(from - side * half, from + side * half);
        across.setColorAt(0, lit);
        across.setColorAt(0.45, mid);
        across.setColorAt(1, shade);
        p.setPen(Qt::NoPen);
        p.setBrush(across);
        p.drawPolygon(QPolygonF{from - side * half, to - side * half, to + side * half, from + side * half});
    };
    const QPointF gripStart = neck + along * 16;
    band(gripStart, end - along * 5, 7.5, QColor(246, 228, 204), QColor(226, 196, 160), QColor(190, 156, 118));
    {
        // The grip's rounded end.
        QRadialGradient cap(end - along * 5 - side * 2, 8);
        cap.setColorAt(0, QColor(240, 218, 188));
        cap.setColorAt(1, QColor(196, 162, 124));
        p.setBrush(cap);
        p.drawEllipse(end - along * 5, 7.5, 7.5);
        band(gripStart, end - along * 5, 7.5, QColor(246, 228, 204, 0), QColor(226, 196, 160, 0),
             QColor(190, 156, 118, 0));
        // Fine grain along the wood.
        p.setPen(QPen(QColor(200, 165, 125, 120), 0.6));
        for (double k : {-3.5, 0.5, 4.0})
            p.drawLine(gripStart + side * k + along * 4, end - along * 8 + side * (k * 0.9));
    }
    band(neck - along * 2, gripStart + along * 1.5, 5.5, QColor(250, 251, 253), QColor(214, 219, 228),
         QColor(168, 176, 190));
    p.setPen(QPen(QColor(170, 178, 192), 0.8));
    p.drawLine(gripStart - side * 5.5, gripStart + side * 5.5);

    // The rim: a polished metal ring, bright where it faces the light, with fine edges.
    QConicalGradient metal(lens, 135);
    metal.setColorAt(0, QColor(252, 253, 255));
    metal.setColorAt(0.2, QColor(206, 212, 224));
    metal.setColorAt(0.45, QColor(236, 239, 245));
    metal.setColorAt(0.55, QColor(176, 184, 198));
    metal.setColorAt(0.8, QColor(226, 230, 238));
    metal.setColorAt(1, QColor(252, 253, 255));
    p.setPen(QPen(QBrush(metal), rim));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(lens, radius, radius);
    p.setPen(QPen(QColor(160, 170, 188), 0.9));
    p.drawEllipse(lens, radius + rim / 2, radius + rim / 2);
    p.setPen(QPen(QColor(175, 185, 202), 0.8));
    p.drawEllipse(lens, radius - rim / 2, radius - rim / 2);
    return image;
}

} // namespace picgen
