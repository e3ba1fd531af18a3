// The reference pages' pictures and the fractal window's picture.
#include "picgen.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>
#include <complex>

namespace picgen {

namespace {

// Escape-time iteration with a smooth (fractional) count; -1 for points that never escape.
double SmoothEscape(std::complex<double> z, std::complex<double> c, int maxIter) {
    for (int n = 0; n < maxIter; ++n) {
        z = z * z + c;
        const double r2 = std::norm(z);
        if (r2 > 256.0)
            return n + 1 - std::log2(0.5 * std::log(r2));
    }
    return -1;
}

QColor Ramp(const QList<std::pair<double, QColor>>& stops, double t) {
    t = qBound(0.0, t, 1.0);
    for (int i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            const double span = stops[i].first - stops[i - 1].first;
            return Mix(stops[i - 1].second, stops[i].second, span > 0 ? (t - stops[i - 1].first) / span : 0);
        }
    return stops.last().second;
}

// Renders a function of the logical plane with `ss` x `ss` samples per device pixel.
template <typename Shade> QImage Supersampled(int width, int height, int scale, int ss, Shade shade) {
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            double r = 0, g = 0, b = 0;
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) {
                    const QColor c = shade((x + (i + 0.5) / ss) / scale, (y + (j + 0.5) / ss) / scale);
                    r += c.redF(), g += c.greenF(), b += c.blueF();
                }
            const double n = ss * ss;
            line[x] = qRgb(qRound(255 * r / n), qRound(255 * g / n), qRound(255 * b / n));
        }
    }
    return image;
}

} // namespace

// A Julia set with a spiral arm structure, coloured in alternating blue and orange bands
// that fade to white away from the set, like a print on white paper.
QImage Fractal(int scale) {
    const int w = 953, h = 839;
    const std::complex<double> c(-0.7269, 0.1889);
    const double unit = 2.75 / w, angle = 0.5; // of the plane per logical pixel
    const std::complex<double> turn(std::cos(angle), std::sin(angle));
    const QColor navy(10, 30, 90), blue(30, 110, 220), sky(140, 200, 255), orange(250, 140, 30), amber(255, 200, 90);
    return Supersampled(w, h, scale, 2, [&](double x, double y) {
        const std::complex<double> z = std::complex<double>((x - w / 2.0) * unit, (y - h / 2.0) * unit) * turn;
        const double mu = SmoothEscape(z, c, 600);
        if (mu < 0)
            return navy;
        const double band = std::fmod(std::log(mu + 1) * 1.4, 2.0);
        QColor colour = band < 1 ? Ramp({{0, orange}, {0.5, amber}, {1, blue}}, band)
                                 : Ramp({{0, blue}, {0.5, sky}, {1, orange}}, band - 1);
        // Far from the set everything fades to white.
        const double fade = std::exp(-(mu - 2) / 5.0);
        return Mix(colour, Qt::white, qBound(0.0, fade, 1.0));
    });
}

QImage Mandelbrot(int scale) {
    const int w = 250, h = 188;
    const double unit = 3.0 / w;
    const int maxIter = 400;
    const QList<std::pair<double, QColor>> glow{{0, QColor(4, 10, 60)},        {0.35, QColor(10, 30, 120)},
                                                {0.6, QColor(30, 100, 210)},   {0.8, QColor(130, 200, 255)},
                                                {0.93, QColor(235, 248, 255)}, {1, QColor(255, 255, 255)}};
    return Supersampled(w, h, scale, 3, [&](double x, double y) {
        const std::complex<double> c((x - w * 0.68) * unit, (y - h / 2.0) * unit);
        const double mu = SmoothEscape(0, c, maxIter);
        if (mu < 0)
            return QColor(Qt::black);
        return Ramp(glow, std::log(std::max(1.0, mu)) / std::log(double(maxIter) / 4));
    });
}

// The ten digits as a set of school number cards laid out on a white table in two rows:
// each a bold black digit in the face of the school books (Century Schoolbook), on a card of
// thick white paper with a soft shadow, set down by hand, not quite straight.
QImage Digits(int scale) {
    const int w = 300, h = 231;
    QImage image = Canvas(w, h, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const double cardW = 54, cardH = 100, gapX = 4, gapY = 12;
    const double left = (w - 5 * cardW - 4 * gapX) / 2, top = (h - 2 * cardH - gapY) / 2;
    const QFont face = Font(QStringLiteral("C059"), 74, true);
    Lcg random(1234567);
    struct Card {
        QPointF centre;
        double turn;
    };
    QList<Card> cards;
    for (int d = 0; d < 10; ++d)
        cards.append({QPointF(left + (d % 5) * (cardW + gapX) + cardW / 2 + random.Between(-1, 1),
                              top + (d / 5) * (cardH + gapY) + cardH / 2 + random.Between(-1.2, 1.2)),
                      random.Between(-2.2, 2.2)});
    const QRectF card(-cardW / 2, -cardH / 2, cardW, cardH);

    // Shadows first, soft, a little down and to the right of each card.
    QImage shadows = Layer(image);
    {
        QPainter s(&shadows);
        s.setRenderHint(QPainter::Antialiasing);
        for (const Card& c : cards) {
            s.save();
            s.translate(c.centre + QPointF(1.5, 2.5));
            s.rotate(c.turn);
            s.setPen(Qt::NoPen);
            s.setBrush(QColor(40, 50, 70, 95));
            s.drawRoundedRect(card, 5, 5);
            s.restore();
        }
    }
    Blur(shadows, 3);
    p.drawImage(0, 0, shadows);

    for (int d = 0; d < 10; ++d) {
        const Card& c = cards[d];
        p.save();
        p.translate(c.centre);
        p.rotate(c.turn);
        // Thick paper: white, the light falling from the upper left, a fine edge.
        QLinearGradient paper(card.topLeft(), card.bottomRight());
        paper.setColorAt(0, QColor(255, 255, 255));
        paper.setColorAt(1, QColor(241, 242, 245));
        p.setPen(QPen(QColor(196, 200, 208), 0.8));
        p.setBrush(paper);
        p.drawRoundedRect(card, 5, 5);
        // The digit, set in the middle of the card by its ink, not by its type body.
        QPainterPath digit;
        digit.addText(0, 0, face, QString::number(d));
        const QRectF ink = digit.boundingRect();
        digit.translate(-ink.center().x(), -ink.center().y() - 1);
        p.fillPath(digit, QColor(18, 18, 20));
        p.restore();
    }
    return image;
}

namespace {

// Where a glyph's ink lies on the row `y`: its leftmost and rightmost inked x (NaN if none).
std::pair<double, double> InkAcross(const QPainterPath& glyph, double y) {
    const QRectF box = glyph.boundingRect();
    double left = qQNaN(), right = qQNaN();
    for (double x = box.left(); x <= box.right(); x += 0.5)
        if (glyph.contains(QPointF(x, y))) {
            if (qIsNaN(left))
                left = x;
            right = x;
        }
    return {left, right};
}

// The knee of a leg from `hip` to `foot` with thigh and shin of `length` each, bent forwards
// (to the right, the way the figures walk).
QPointF Knee(QPointF hip, QPointF foot, double length) {
    const QPointF d = foot - hip;
    const double reach = std::min(std::hypot(d.x(), d.y()), 2 * length - 0.01);
    const QPointF mid = hip + d * 0.5;
    const double rise = std::sqrt(std::max(0.0, length * length - reach * reach / 4));
    const double n = std::hypot(d.x(), d.y());
    return mid + QPointF(d.y(), -d.x()) * (-rise / n);
}

} // namespace

// Six primes walking to the right in a row over a meadow: each number is the body of a little
// figure with eyes, arms in white gloves and legs in shoes; two-digit numbers walk on one leg
// under each digit. The meadow scrolls to the left by as much per frame as a planted foot moves
// back, so that no foot slides; after twelve frames everything is where it started. The window
// shows the top 188 rows only, so the feet stand above that.
Frames WalkingPrimes(int scale) {
    const int w = 605, h = 228, frameCount = 12;
    const double ground = 170, stride = 30, legLength = 21;
    const double scroll = 2 * stride / frameCount; // the ground's movement per frame
    struct Walker {
        QString text;
        double centre;
        QColor colour;
        double phase;
    };
    const QList<Walker> walkers{{"2", 52, QColor(232, 72, 62), 0.0},     {"3", 142, QColor(247, 148, 32), 0.35},
                                {"5", 232, QColor(58, 168, 80), 0.7},    {"7", 320, QColor(40, 128, 222), 0.15},
                                {"11", 428, QColor(150, 82, 204), 0.55}, {"13", 540, QColor(20, 158, 160), 0.9}};
    const QFont font = Font(QStringLiteral("URW Gothic"), 104, true);
    const QColor sky(206, 232, 252), hills(172, 214, 150), hillsFar(196, 226, 178), grass(118, 188, 88),
        grassDark(92, 160, 70);

    // The figures' bodies, placed once: the glyph outlines with the points where limbs join them.
    struct Body {
        QPainterPath glyph;
        QList<double> hips;                  // x of each hip, on the bottom of the ink
        double hipY;                         // height of the hips
        QPointF leftShoulder, rightShoulder; // on the ink's edge, a third of the way down
        QList<QPointF> eyes;
    };
    QList<Body> bodies;
    for (const Walker& walker : walkers) {
        Body b;
        // Two-digit numbers are set close, so that they read as one figure.
        double x = 0;
        for (const QChar c : walker.text) {
            QPainterPath digit;
            digit.addText(0, 0, font, QString(c));
            digit.translate(x - digit.boundingRect().left(), 0);
            b.glyph.addPath(digit);
            x = digit.boundingRect().right() + 5;
        }
        b.glyph = b.glyph.simplified();
        const QRectF box = b.glyph.boundingRect();
        b.glyph.translate(walker.centre - box.center().x(), ground - 2 * legLength + 3 - box.bottom());
        const QRectF at = b.glyph.boundingRect();
        b.hipY = at.bottom() - 4;
        const auto [bottomLeft, bottomRight] = InkAcross(b.glyph, b.hipY);
        if (walker.text.size() == 1) {
            // Seen from the side, the hips are one behind the other: the legs swing past each
            // other instead of crossing.
            const double middle = (bottomLeft + bottomRight) / 2;
            b.hips = {middle - 2.5, middle + 2.5};
        } else {
            // One leg under each digit: the middle of the ink of its half.
            const auto [l1, r1] = InkAcross(b.glyph.intersected([&] {
                QPainterPath half;
                half.addRect(QRectF(at.left(), at.top(), at.width() / 2, at.height()));
                return half;
            }()),
                                            b.hipY);
            const auto [l2, r2] = InkAcross(b.glyph.intersected([&] {
                QPainterPath half;
                half.addRect(QRectF(at.center().x(), at.top(), at.width() / 2, at.height()));
                return half;
            }()),
                                            b.hipY);
            b.hips = {(l1 + r1) / 2, (l2 + r2) / 2};
        }
        // The shoulders: where the ink reaches furthest out on either side in its upper half,
        // so that an arm leaves the body at its edge.
        b.leftShoulder = QPointF(at.right(), 0);
        b.rightShoulder = QPointF(at.left(), 0);
        for (double y = at.top() + at.height() * 0.3; y <= at.top() + at.height() * 0.58; y += 1) {
            const auto [l, r] = InkAcross(b.glyph, y);
            if (l < b.leftShoulder.x())
                b.leftShoulder = QPointF(l, y);
            if (r > b.rightShoulder.x() && y >= at.top() + at.height() * 0.36)
                b.rightShoulder = QPointF(r, y);
        }
        b.leftShoulder += QPointF(3, 0);
        b.rightShoulder -= QPointF(3, 0);
        if (walker.text.size() == 1) {
            // The eyes sit where the upper part of the digit is widest.
            double eyeY = 0, widest = -1, cx = 0;
            for (double y = at.top() + at.height() * 0.1; y <= at.top() + at.height() * 0.34; y += 1) {
                const auto [l, r] = InkAcross(b.glyph, y);
                if (r - l > widest)
                    widest = r - l, eyeY = y, cx = (l + r) / 2;
            }
            b.eyes = {QPointF(cx - 5.5, eyeY + 2), QPointF(cx + 8.5, eyeY + 2)};
        } else {
            const double eyeY = at.top() + at.height() * 0.24;
            // One eye on each digit.
            b.eyes = {QPointF(b.hips[0] + 1, eyeY), QPointF(b.hips[1] + 2, eyeY)};
        }
        bodies << b;
    }

    Frames frames;
    frames.delayCs = 9;
    frames.firstDelayCs = 9;
    for (int f = 0; f < frameCount; ++f) {
        QImage image = Canvas(w, h, scale, sky);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Flat colours keep the GIF's frames small and free of dithering.
        p.setPen(Qt::NoPen);
        // Clouds and two rows of hills far away, which do not seem to move.
        p.setBrush(QColor(255, 255, 255));
        for (QPointF c : {QPointF(96, 30), QPointF(372, 20), QPointF(545, 40)}) {
            p.drawEllipse(c, 28, 10);
            p.drawEllipse(c + QPointF(14, -7), 17, 11);
            p.drawEllipse(c + QPointF(-12, -4), 13, 9);
        }
        QPainterPath far;
        far.moveTo(0, ground - 22);
        far.cubicTo(90, ground - 58, 170, ground - 40, 250, ground - 30);
        far.cubicTo(330, ground - 20, 420, ground - 66, 520, ground - 44);
        far.cubicTo(560, ground - 36, 590, ground - 34, w, ground - 38);
        far.lineTo(w, ground);
        far.lineTo(0, ground);
        p.setBrush(hillsFar);
        p.drawPath(far);
        QPainterPath near;
        near.moveTo(0, ground - 12);
        near.cubicTo(120, ground - 34, 200, ground - 6, 300, ground - 18);
        near.cubicTo(400, ground - 30, 470, ground - 8, w, ground - 20);
        near.lineTo(w, ground);
        near.lineTo(0, ground);
        p.setBrush(hills);
        p.drawPath(near);
        // The meadow underfoot, with tufts of grass and daisies passing by to the left.
        p.setBrush(grass);
        p.drawRect(QRectF(0, ground, w, h - ground));
        p.setBrush(grassDark);
        p.drawRect(QRectF(0, ground, w, 2));
        const double shift = -f * scroll;
        for (int i = -1; i < w / 60 + 2; ++i) {
            const double x = i * 60 + shift + 20;
            p.setPen(QPen(grassDark, 1.6, Qt::SolidLine, Qt::RoundCap));
            for (const QPointF tip : {QPointF(-4, -7), QPointF(0, -9), QPointF(4, -6)})
                p.drawLine(QPointF(x, ground + 12), QPointF(x, ground + 12) + tip);
            const QPointF daisy(x + 31, ground + 8);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            for (int k = 0; k < 5; ++k)
                p.drawEllipse(daisy + QPointF(std::cos(k * 1.2566), std::sin(k * 1.2566)) * 2.4, 1.8, 1.8);
            p.setBrush(QColor(250, 210, 60));
            p.drawEllipse(daisy, 1.5, 1.5);
        }

        for (int i = 0; i < walkers.size(); ++i) {
            const Walker& walker = walkers[i];
            const Body& b = bodies[i];
            const QColor dark = walker.colour.darker(175);
            const double cycle = std::fmod(double(f) / frameCount + walker.phase, 1.0);
            // The body rises a little as a leg passes under it.
            const double bob = -2.0 * std::abs(std::sin(2 * M_PI * cycle));
            // A foot: planted and carried back with the meadow for half the cycle, then lifted
            // and swung forwards.
            const auto foot = [&](double hipX, double phase) {
                phase = std::fmod(phase, 1.0);
                if (phase < 0.5)
                    return QPointF(hipX + stride / 2 - stride * phase * 2, ground - 3);
                const double u = (phase - 0.5) * 2;
                return QPointF(hipX - stride / 2 + stride * (0.5 - 0.5 * std::cos(M_PI * u)),
                               ground - 3 - 8 * std::sin(M_PI * u));
            };
            // Its shadow on the grass.
            p.setPen(Qt::NoPen);
            p.setBrush(grassDark);
            const double middle = (b.hips.first() + b.hips.last()) / 2;
            p.drawEllipse(QPointF(middle, ground + 2), 12 + (b.hips.last() - b.hips.first()) / 2, 3);

            QTransform lift;
            lift.translate(0, bob);
            const QPainterPath glyph = lift.map(b.glyph);
            const QRectF at = glyph.boundingRect();
            // Legs (the first leg half a cycle behind the second), with knees and shoes.
            for (int leg = 0; leg < b.hips.size(); ++leg) {
                const QPointF hip(b.hips[leg], b.hipY + bob);
                const QPointF ankle = foot(hip.x(), cycle + 0.5 * leg);
                const QPointF knee = Knee(hip, ankle, legLength);
                // A single digit's far leg is in the body's shade.
                const bool far = walker.text.size() == 1 && leg == 0;
                p.setPen(QPen(far ? dark.darker(135) : dark, 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.setBrush(Qt::NoBrush);
                p.drawPolyline(QPolygonF{hip, knee, ankle});
                // The shoe: heel under the ankle, toe forwards, its sole flat when planted.
                const double tilt = ankle.y() < ground - 3.5 ? -12 * std::sin(M_PI * (ankle.y() - ground + 3) / -8) : 0;
                p.save();
                p.translate(ankle);
                p.rotate(tilt);
                QPainterPath shoe;
                shoe.moveTo(-4, 3);
                shoe.lineTo(9, 3);
                shoe.cubicTo(12, 3, 12, -3, 7, -3);
                shoe.lineTo(-2, -4);
                shoe.cubicTo(-5, -4, -5, 3, -4, 3);
                p.setPen(QPen(QColor(40, 28, 22), 1));
                p.setBrush(QColor(86, 56, 40));
                p.drawPath(shoe);
                p.restore();
            }
            // The number itself is the body, lit from above.
            QLinearGradient fill(0, at.top(), 0, at.bottom());
            fill.setColorAt(0, walker.colour.lighter(128));
            fill.setColorAt(1, walker.colour);
            p.setPen(QPen(dark, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(fill);
            p.drawPath(glyph);
            // Arms swing against the legs: upper arm and forearm, a white glove at the end; they
            // leave the body at its edge and are drawn over it where they pass in front.
            const double swing = std::sin(2 * M_PI * cycle);
            for (int side : {-1, 1}) {
                const QPointF shoulder = (side < 0 ? b.leftShoulder : b.rightShoulder) + QPointF(0, bob);
                const double a = qDegreesToRadians(side * (48 + 16 * swing * side));
                const QPointF elbow = shoulder + QPointF(std::sin(a) * 14, std::cos(a) * 14);
                const double b2 = a - qDegreesToRadians(side * 30);
                const QPointF hand = elbow + QPointF(std::sin(b2) * 12 + side * 1, std::cos(b2) * 12);
                p.setPen(QPen(dark, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.setBrush(Qt::NoBrush);
                p.drawPolyline(QPolygonF{shoulder, elbow, hand});
                p.setPen(QPen(QColor(60, 60, 70), 1.1));
                p.setBrush(Qt::white);
                p.drawEllipse(hand, 5, 5);
                p.drawLine(hand + QPointF(-side * 2.2, -3.5), hand + QPointF(-side * 1.2, 0.5));
            }
            // A face looking where it goes.
            for (const QPointF& e0 : b.eyes) {
                const QPointF e = e0 + QPointF(0, bob);
                p.setPen(QPen(QColor(30, 30, 36), 1.2));
                p.setBrush(Qt::white);
                p.drawEllipse(e, 6, 7);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(30, 30, 36));
                p.drawEllipse(e + QPointF(2.3, 1), 3, 3.4);
                p.setBrush(Qt::white);
                p.drawEllipse(e + QPointF(3.1, -0.2), 1, 1);
            }
            const QPointF between = (b.eyes[0] + b.eyes[1]) / 2 + QPointF(2, bob);
            p.setPen(QPen(QColor(30, 30, 36), 1.8, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(between.x() - 6, between.y() + 5, 12, 9), 200 * 16, 140 * 16);
        }
        frames.images << image;
    }
    return frames;
}

} // namespace picgen
