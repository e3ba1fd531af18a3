#include "toolkit/Image.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setPicture(const QString& path) {
    m_path = path;
    // Every opening of a window builds its pictures anew; decoding each file once and
    // sharing the image keeps that quick and leaves no large transient allocations behind.
    static QHash<QString, QImage> decoded;
    auto found = decoded.constFind(path);
    if (found == decoded.constEnd())
        found = decoded.insert(path, QImageReader(path).read()); // the first frame of an animation
    m_image = *found;
    applyAutoSize();
    update();
}

void TImage::setAutoSize(bool on) {
    m_autoSize = on;
    applyAutoSize();
}

void TImage::setFitted(bool on) {
    m_fitted = on;
    update();
}

void TImage::setCentered(bool on) {
    m_centered = on;
    update();
}

void TImage::applyAutoSize() {
    if (m_autoSize && !m_image.isNull())
        resize(m_image.size());
}

QRect TImage::pictureRect() const {
    QSize size = m_image.size();
    if (m_fitted && (size.width() > width() || size.height() > height()))
        size.scale(this->size(), Qt::KeepAspectRatio);
    QPoint origin(0, 0);
    if (m_centered)
        origin = QPoint((width() - size.width()) / 2, (height() - size.height()) / 2);
    return QRect(origin, size);
}

void TImage::paintEvent(QPaintEvent*) {
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), m_image);
}
