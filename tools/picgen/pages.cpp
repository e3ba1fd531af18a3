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

    const double cardW = 52, cardH = 100, gapX = 6, gapY = 12;
    const double left = (w - 5 * cardW - 4 * gapX) / 2, top = (h - 2 * cardH - gapY) / 2;
    const QFont face = Font(QStringLiteral("C059"), 78, true);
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

// Six primes walking in a row on a strip of grass; the ground scrolls one twelfth of a
// stride per frame so that the legs' swing reads as walking.
Frames WalkingPrimes(int scale) {
    const int w = 605, h = 228, frameCount = 12;
    struct Walker {
        QString text;
        double centre;
        QColor colour;
    };
    const QList<Walker> walkers{{"2", 48, QColor(235, 70, 60)},    {"3", 130, QColor(250, 150, 30)},
                                {"5", 212, QColor(60, 170, 80)},   {"7", 294, QColor(40, 130, 220)},
                                {"11", 398, QColor(150, 80, 200)}, {"13", 530, QColor(20, 160, 160)}};
    const QFont font = Font(QStringLiteral("Liberation Sans"), 92, true);
    const double ground = 172, baseline = 136;
    Frames frames;
    frames.delayCs = 9;
    frames.firstDelayCs = 9;
    for (int f = 0; f < frameCount; ++f) {
        QImage image = Canvas(w, h, scale);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Flat colours keep the GIF's frames small.
        p.fillRect(QRectF(0, 0, w, ground), QColor(215, 236, 255));
        p.fillRect(QRectF(0, ground, w, h - ground), QColor(120, 190, 90));
        p.fillRect(QRectF(0, ground, w, 3), QColor(90, 160, 70));
        // Tufts of grass scroll to the left.
        p.setPen(QPen(QColor(70, 140, 55), 1.6, Qt::SolidLine, Qt::RoundCap));
        for (int i = -1; i < 22; ++i) {
            const double x = i * 30 - f * 30.0 / frameCount + 8;
            p.drawLine(QPointF(x, ground + 12), QPointF(x - 3, ground + 5));
            p.drawLine(QPointF(x, ground + 12), QPointF(x + 1, ground + 4));
            p.drawLine(QPointF(x, ground + 12), QPointF(x + 4, ground + 6));
        }
        // A cloud or two.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        for (QPointF c : {QPointF(90, 26), QPointF(380, 18)}) {
            p.drawEllipse(c, 26, 11);
            p.drawEllipse(c + QPointF(18, -6), 18, 11);
            p.drawEllipse(c + QPointF(-16, -4), 14, 9);
        }

        for (int i = 0; i < walkers.size(); ++i) {
            const Walker& walker = walkers[i];
            const double phase = 2 * M_PI * f / frameCount + i * 1.1;
            const double swing = std::sin(phase);
            const double bob = -3 * std::abs(std::cos(phase));
            QPainterPath body;
            body.addText(0, 0, font, walker.text);
            const QRectF box = body.boundingRect();
            body.translate(walker.centre - box.center().x(), baseline + bob);
            const QRectF at = body.boundingRect();
            const QColor dark = walker.colour.darker(170);

            // Legs with shoes, from under the body to the ground.
            const double hipY = at.bottom() - 2;
            for (int side : {-1, 1}) {
                const double hipX = at.center().x() + side * 9;
                const double a = side * swing * 0.45;
                const QPointF foot(hipX + std::sin(a) * (ground - hipY), ground - 4 + std::min(0.0, 4 * side * swing));
                p.setPen(QPen(dark, 4, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(hipX, hipY), foot);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(60, 40, 30));
                p.drawEllipse(QRectF(foot.x() - 5, foot.y() - 4, 14, 8));
            }
            // Arms swing against the legs.
            for (int side : {-1, 1}) {
                const QPointF shoulder(side < 0 ? at.left() + 4 : at.right() - 4, at.top() + at.height() * 0.48);
                const double a = -side * swing * 0.5;
                const QPointF hand = shoulder + QPointF(side * 14 + std::sin(a) * 16, 22 + std::cos(a) * 2);
                p.setPen(QPen(dark, 3.5, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(shoulder, hand);
                p.setPen(QPen(dark, 1));
                p.setBrush(QColor(255, 225, 190));
                p.drawEllipse(hand, 4.5, 4.5);
            }
            // The number itself is the body.
            QLinearGradient fill(0, at.top(), 0, at.bottom());
            fill.setColorAt(0, walker.colour.lighter(125));
            fill.setColorAt(1, walker.colour);
            p.setPen(QPen(dark, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(fill);
            p.drawPath(body);
            // A face looking ahead, to the right.
            const QPointF eyes(at.center().x() + 6, at.top() + 18);
            for (double dx : {-8.0, 8.0}) {
                p.setPen(QPen(Qt::black, 1.2));
                p.setBrush(Qt::white);
                p.drawEllipse(eyes + QPointF(dx, 0), 6.5, 7.5);
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::black);
                p.drawEllipse(eyes + QPointF(dx + 2.5, 1), 3, 3.5);
            }
            p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(eyes.x() - 7, eyes.y() + 4, 16, 11), 200 * 16, 140 * 16);
        }
        frames.images << image;
    }
    return frames;
}

} // namespace picgen
