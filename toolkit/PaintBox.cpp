#include "toolkit/PaintBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int FrameMs = 16;

qint64 clampTo(qint64 v, qint64 lo, qint64 hi) { return std::clamp(v, lo, hi); }

} // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_flushTimer.setSingleShot(true);
    connect(&m_flushTimer, &QTimer::timeout, this, &TPaintBox::flush);
    m_sinceFlush.start();
}

void TPaintBox::resizeEvent(QResizeEvent*) { fitImage(); }

void TPaintBox::fitImage() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_image.size() == pixels && m_ratio == ratio)
        return;
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    if (!m_image.isNull()) {
        QPainter painter(&image);
        painter.drawImage(QPointF(0, 0), m_image); // scaled by the ratios of the two images
    }
    m_image = image;
    m_ratio = ratio;
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    fitImage(); // the window may have moved to a screen of another pixel ratio
    QPainter painter(this);
    const QRectF area = event->rect();
    const QRectF pixels(area.topLeft() * m_ratio, area.size() * m_ratio);
    painter.drawImage(area, m_image, pixels);
    ++m_flushes;
}

void TPaintBox::Clear() {
    m_image.fill(Qt::white);
    m_dirty = QRect();
    m_flushTimer.stop();
    repaint();
    m_sinceFlush.restart();
}

void TPaintBox::changed(const QRect& pixels) {
    m_dirty |= pixels;
    if (m_flushTimer.isActive())
        return;
    const qint64 wait = FrameMs - m_sinceFlush.elapsed();
    m_flushTimer.start(static_cast<int>(std::max<qint64>(0, wait)));
}

void TPaintBox::flush() {
    const QRectF pixels = m_dirty;
    update(QRectF(pixels.topLeft() / m_ratio, pixels.size() / m_ratio).toAlignedRect());
    m_dirty = QRect();
    m_sinceFlush.restart();
}

qint64 TPaintBox::BoxCanvas::scaled(qint64 v) const {
    const qreal ratio = m_box->m_ratio;
    if (ratio == 1)
        return v;
    // Far beyond the surface only the direction of a line matters; the bound keeps the
    // line's arithmetic inside its integer range.
    constexpr double Far = 1e18;
    return std::llround(std::clamp(static_cast<double>(v) * ratio, -Far, Far));
}

void TPaintBox::BoxCanvas::LineTo(std::int64_t x, std::int64_t y) {
    line(scaled(m_x), scaled(m_y), scaled(x), scaled(y));
    m_x = x;
    m_y = y;
}

// Each pixel of the line is computed from its index along the major axis, so only the
// indices that fall on the surface are visited: a line from far away costs no more than
// one across the surface, and its visible part has exactly the pixels of the whole line.
void TPaintBox::BoxCanvas::line(qint64 x0, qint64 y0, qint64 x1, qint64 y1) {
    QImage& image = m_box->m_image;
    const qint64 w = image.width(), h = image.height();
    const qint64 dx = x1 - x0, dy = y1 - y0;
    const qint64 adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const qint64 n = std::max(adx, ady); // pixels drawn: the end point is left out
    if (n == 0 || w == 0 || h == 0)
        return;
    const bool xMajor = adx >= ady;
    const qint64 major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
    const qint64 majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const qint64 minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const qint64 majorLen = xMajor ? adx : ady, minorLen = xMajor ? ady : adx;
    const qint64 majorLimit = (xMajor ? w : h) - 1;
    const qint64 minorLimit = (xMajor ? h : w) - 1;

    // Indices i with major0 + majorStep * i inside 0..majorLimit, and i in 0..n-1.
    qint64 first, last;
    if (majorStep > 0) {
        first = -major0;
        last = majorLimit - major0;
    } else {
        first = major0 - majorLimit;
        last = major0;
    }
    first = std::max<qint64>(first, 0);
    last = std::min<qint64>(last, n - 1);
    if (first > last)
        return;

    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    int minX = INT_MAX, minY = INT_MAX, maxX = -1, maxY = -1;
    for (qint64 i = first; i <= last; ++i) {
        const qint64 major = major0 + majorStep * i;
        const __int128 offset = (static_cast<__int128>(2) * i * minorLen + majorLen) / (2 * majorLen);
        const __int128 minor = minor0 + minorStep * offset;
        if (minor < 0 || minor > minorLimit)
            continue;
        const int px = static_cast<int>(xMajor ? major : static_cast<qint64>(minor));
        const int py = static_cast<int>(xMajor ? static_cast<qint64>(minor) : major);
        reinterpret_cast<QRgb*>(bits + py * stride)[px] = m_pen;
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    }
    if (maxX >= 0)
        m_box->changed(QRect(QPoint(minX, minY), QPoint(maxX, maxY)));
}

void TPaintBox::BoxCanvas::Rectangle(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    QImage& image = m_box->m_image;
    const qint64 w = image.width(), h = image.height();
    if (right - left < 1 || bottom - top < 1)
        return;
    left = scaled(left);
    top = scaled(top);
    right = scaled(right);
    bottom = scaled(bottom);
    const qint64 l = clampTo(left, 0, w), r = clampTo(right - 1, -1, w - 1);
    const qint64 t = clampTo(top, 0, h), b = clampTo(bottom - 1, -1, h - 1);
    if (l > r || t > b)
        return;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (qint64 y = t; y <= b; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
        const bool edgeRow = y == top || y == bottom - 1;
        for (qint64 x = l; x <= r; ++x)
            row[x] = edgeRow || x == left || x == right - 1 ? m_pen : m_brush;
    }
    m_box->changed(QRect(QPoint(int(l), int(t)), QPoint(int(r), int(b))));
}
