// The main menu's pictures: header, cubes, hint and the three constant symbols.
#include "picgen.h"
#include "scene3d.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace picgen {

// The control shows only columns 0..472 and rows 8..72 of the header, so everything that
// matters lies there; the rest stays white like the window.
QImage Header(int scale, const Words& words) {
    QImage image = Canvas(600, 150, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Pale digits floating to the right of the name.
    Lcg random(73);
    const QColor tints[] = {QColor(120, 170, 235), QColor(245, 170, 90), QColor(130, 200, 140), QColor(220, 130, 190)};
    const QString symbols =
        QStringLiteral("12357") + QChar(0x03C0) + QStringLiteral("e9") + QChar(0x03C6) + QStringLiteral("80");
    for (int i = 0; i < 11; ++i) {
        const double x = 236 + i * 21 + random.Between(-2, 2);
        const double y = 36 + 7 * std::sin(i * 0.9) + random.Between(-2, 2);
        QColor c = tints[i % 4];
        c.setAlpha(int(random.Between(110, 190)));
        p.save();
        p.translate(x, y);
        p.rotate(random.Between(-18, 18));
        p.setFont(Font(QStringLiteral("Liberation Serif"), int(random.Between(18, 24)), true, true));
        p.setPen(c);
        p.drawText(QPointF(0, 0), symbols.mid(i, 1));
        p.restore();
    }

    // The name: large italic letters, blue gradient, soft shadow.
    const QFont title = Font(QStringLiteral("Liberation Serif"), 40, true, true);
    QLinearGradient blue(0, 12, 0, 42);
    blue.setColorAt(0, QColor(60, 120, 220));
    blue.setColorAt(1, QColor(15, 45, 140));
    DrawShadowedText(p, QPointF(10, 40), words.name, title, blue, QColor(0, 0, 40, 120), QPointF(3, 3), 3);

    // The invitation, one sentence over two lines.
    p.setFont(Font(QStringLiteral("Liberation Sans"), 13, false, true));
    p.setPen(QColor(50, 60, 90));
    p.drawText(QPointF(14, 57), words.invitation.value(0));
    p.drawText(QPointF(14, 70), words.invitation.value(1));
    return image;
}

// A digit on a cube face, in the face's 100 x 100 square, darkened with the face.
static Decoration DigitDecoration(int digit, QColor colour, double turn = 0) {
    return [=](QPainter& p, double shade) {
        const double k = std::min(1.0, 0.55 + 0.45 * shade);
        p.translate(50, 50);
        p.rotate(turn);
        // A faint engraved rim, as on real wooden cubes.
        p.setPen(QPen(QColor(0, 0, 0, 25), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(-42, -42, 84, 84), 10, 10);
        p.setPen(QColor::fromRgbF(colour.redF() * k, colour.greenF() * k, colour.blueF() * k));
        p.setFont(Font(QStringLiteral("Liberation Serif"), 72, true));
        p.drawText(QRectF(-50, -52, 100, 100), Qt::AlignCenter, QString::number(digit));
    };
}

QImage Cubes(int scale) {
    QImage image = Canvas(226, 206, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A studio backdrop: light blue-grey above, fading to a pale floor.
    QLinearGradient backdrop(0, 0, 0, 206);
    backdrop.setColorAt(0, QColor(200, 212, 228));
    backdrop.setColorAt(0.55, QColor(236, 240, 246));
    backdrop.setColorAt(1, QColor(250, 251, 253));
    p.fillRect(image.rect(), backdrop);

    const QColor white(250, 250, 246);
    const QColor red(200, 40, 40), blue(30, 70, 180), green(30, 130, 60), orange(220, 120, 20);
    // Faces: front, right, back, left, top, bottom.
    QList<Solid> cubes{
        Cube({-0.62, 0.45, 0}, 1, 0.18, white,
             {DigitDecoration(1, red),
              DigitDecoration(5, red),
              {},
              DigitDecoration(2, red),
              DigitDecoration(4, red, 10),
              {}}),
        Cube({0.58, 0.55, 0}, 1, -0.12, white,
             {DigitDecoration(2, blue),
              DigitDecoration(6, blue),
              {},
              DigitDecoration(8, blue),
              DigitDecoration(9, blue, -5),
              {}}),
        Cube({0.25, -0.85, 0}, 1, 0.42, white,
             {DigitDecoration(3, green),
              DigitDecoration(1, green),
              {},
              DigitDecoration(5, green),
              DigitDecoration(6, green, 20),
              {}}),
        Cube({-0.05, 0.5, 1.0}, 1, 0.05, white,
             {DigitDecoration(8, orange),
              DigitDecoration(3, orange),
              {},
              DigitDecoration(9, orange),
              DigitDecoration(7, orange, -8),
              {}}),
    };
    const Camera camera({-3.0, -5.6, 4.3}, {0.0, 0.05, 0.82}, 370, {113, 104});
    Light light;
    light.direction = {-0.55, -0.35, 0.8};
    light.ambient = 0.62;
    light.diffuse = 0.42;
    GroundShadows(p, camera, light, cubes.mid(0, 3), image, QColor(40, 50, 70, 110), 6);
    Render(p, camera, light, cubes, QColor(120, 120, 120, 90), 0.9);
    return image;
}

QImage Hint(int scale, const Words& words) {
    QImage image = Canvas(400, 50, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor grey(120, 120, 120);
    // A hand-drawn arrow towards the menu on the left.
    QPainterPath stroke;
    stroke.moveTo(66, 20);
    stroke.cubicTo(50, 12, 30, 28, 8, 21);
    p.setPen(QPen(grey, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stroke);
    p.drawPolyline(QPolygonF{{17, 14}, {7, 21}, {18, 27}});

    p.setPen(grey);
    p.setFont(Font(QStringLiteral("Z003"), 23));
    p.drawText(QPointF(74, 25), words.hint);
    p.setFont(Font(QStringLiteral("Z003"), 16));
    p.setPen(QColor(140, 140, 140));
    p.drawText(QPointF(110, 44), words.hintExample);
    return image;
}

// Only the top-left 33 x 33 pixels are shown beside the buttons: a coloured tile with the
// symbol, placed at `tile` so that the three tiles line up with their buttons although
// the controls stand a pixel or two apart; the rest matches the panel.
QImage Symbol(int scale, QChar symbol, QColor top, QColor bottom, QPoint tile) {
    QImage image = Canvas(50, 50, scale, QColor(252, 252, 252));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(tile);
    const double size = 27;
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(130), 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), 5, 5);
    // Gloss on the upper half.
    QLinearGradient gloss(0, 1, 0, size / 2);
    gloss.setColorAt(0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(2, 1.5, size - 4, size / 2 - 1), 4, 4);

    QPainterPath path;
    const QFont font = Font(QStringLiteral("Liberation Serif"), 24, true, true);
    path.addText(0, 0, font, QString(symbol));
    const QRectF box = path.boundingRect();
    path.translate(size / 2 - box.center().x(), size / 2 - box.center().y());
    p.fillPath(path.translated(1, 1), QColor(0, 0, 0, 70));
    p.fillPath(path, Qt::white);
    return image;
}

} // namespace picgen
