// The workshops' pictures: the polyhedron and answer marker of the primes workshop, the
// dice of the Fibonacci workshop and the magnifying glass of the series analysis.
#include "picgen.h"
#include "scene3d.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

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
// four so that the mesh reads as a model made of triangles.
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
    QRadialGradient shadow(QPointF(125, 262), 95);
    shadow.setColorAt(0, QColor(0, 0, 0, 70));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(125, 262);
    p.scale(1, 0.16);
    p.translate(-125, -262);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(125, 262), 95, 95);
    p.restore();

    const Camera camera({0, -14, 3}, {0, 0, 0.1}, 430, {125, 126});
    Light light;
    light.direction = {-0.5, -0.7, 0.6};
    light.ambient = 0.3;
    light.diffuse = 0.8;
    p.end();
    RenderTriangles(image, camera, light, star, QColor(60, 60, 66, 200), 0.8);
    return image;
}

QImage Answer(int scale) {
    QImage image = Canvas(200, 100, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A broad arrow pointing left at the answer.
    QPolygonF arrow{{8, 68}, {48, 44}, {48, 59}, {190, 59}, {190, 77}, {48, 77}, {48, 92}};
    QLinearGradient fill(0, 44, 0, 92);
    fill.setColorAt(0, QColor(255, 170, 60));
    fill.setColorAt(1, QColor(220, 80, 20));
    p.setPen(QPen(QColor(170, 60, 10), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(arrow);

    const QFont font = Font(QStringLiteral("Liberation Sans"), 20, true, true);
    DrawShadowedText(p, QPointF(12, 34), QStringLiteral("Ответ Системы"), font, QColor(30, 60, 150),
                     QColor(0, 0, 0, 90), QPointF(2, 2), 2);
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

QImage Magnifier(int scale) {
    QImage image = Canvas(350, 200, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient paper(0, 0, 0, 200);
    paper.setColorAt(0, QColor(255, 255, 255));
    paper.setColorAt(1, QColor(232, 240, 250));
    p.fillRect(image.rect(), paper);

    const QFont digitsFont = Font(QStringLiteral("Liberation Sans"), 96, true);
    const QRectF digitsBox(-30, 30, 350, 130);
    auto drawDigits = [&](QPainter& painter) {
        painter.setFont(digitsFont);
        painter.setPen(QColor(30, 60, 140));
        painter.drawText(digitsBox, Qt::AlignCenter, QStringLiteral("1010"));
    };
    drawDigits(p);

    const QPointF lens(226, 92);
    const double radius = 60;
    const QPointF handleEnd(336, 190);
    const QPointF handleStart = lens + (handleEnd - lens) * (radius / QLineF(lens, handleEnd).length());

    // The glass's shadow on the paper.
    QImage shadow = Layer(image);
    {
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        s.setPen(QPen(QColor(0, 0, 0), 10));
        s.setBrush(QColor(0, 0, 0, 40));
        s.drawEllipse(lens, radius, radius);
        s.setPen(QPen(QColor(0, 0, 0), 16, Qt::SolidLine, Qt::RoundCap));
        s.drawLine(handleStart, handleEnd);
    }
    Blur(shadow, 5);
    p.save();
    p.setOpacity(0.3);
    p.drawImage(QPointF(7, 9), shadow);
    p.restore();

    // Under the glass the digits are magnified and the paper slightly tinted.
    p.save();
    QPainterPath circle;
    circle.addEllipse(lens, radius, radius);
    p.setClipPath(circle);
    p.fillPath(circle, QColor(235, 246, 255));
    p.translate(lens);
    p.scale(1.3, 1.3);
    p.translate(-lens);
    drawDigits(p);
    p.restore();
    QRadialGradient glass(lens - QPointF(20, 22), radius * 1.3);
    glass.setColorAt(0, QColor(255, 255, 255, 110));
    glass.setColorAt(0.5, QColor(255, 255, 255, 0));
    glass.setColorAt(1, QColor(120, 170, 220, 60));
    p.fillPath(circle, glass);
    // A highlight on the glass.
    p.setPen(QPen(QColor(255, 255, 255, 200), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(lens.x() - radius + 12, lens.y() - radius + 12, 2 * radius - 24, 2 * radius - 24), 100 * 16,
              60 * 16);

    // Handle, then the metal rim over its end.
    QLinearGradient wood(handleStart, handleEnd);
    wood.setColorAt(0, QColor(120, 60, 25));
    wood.setColorAt(1, QColor(70, 30, 10));
    p.setPen(QPen(QBrush(wood), 15, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(handleStart + (handleEnd - handleStart) * 0.18, handleEnd);
    p.setPen(QPen(QColor(150, 150, 160), 11, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(handleStart, handleStart + (handleEnd - handleStart) * 0.2);
    QConicalGradient metal(lens, 45);
    metal.setColorAt(0, QColor(230, 230, 235));
    metal.setColorAt(0.25, QColor(110, 110, 120));
    metal.setColorAt(0.5, QColor(220, 220, 228));
    metal.setColorAt(0.75, QColor(90, 90, 100));
    metal.setColorAt(1, QColor(230, 230, 235));
    p.setPen(QPen(QBrush(metal), 9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(lens, radius, radius);
    return image;
}

} // namespace picgen
