#include "toolkit/Image.h"

#include <QImageReader>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setPicture(const QString& path) {
    m_path = path;
    QImageReader reader(path);
    m_image = reader.read(); // the first frame of an animation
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
