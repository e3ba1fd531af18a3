#include "toolkit/Image.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

namespace {

// Every file is decoded once, the first time a window shows it, and then shared: windows
// are built anew at every opening, and most of those built at start-up are never shown.
const QImage& decoded(const QString& path) {
    static QHash<QString, QImage> images;
    auto found = images.constFind(path);
    if (found == images.constEnd())
        found = images.insert(path, QImageReader(path).read()); // the first frame of an animation
    return *found;
}

QSize headerSize(const QString& path) {
    static QHash<QString, QSize> sizes;
    auto found = sizes.constFind(path);
    if (found == sizes.constEnd())
        found = sizes.insert(path, QImageReader(path).size()); // reads the header only
    return *found;
}

} // namespace

void TImage::setPicture(const QString& path) {
    m_path = path;
    m_size = headerSize(path);
    applyAutoSize();
    update();
}

const QImage& TImage::image() const { return decoded(m_path); }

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
    if (m_autoSize && m_size.isValid())
        resize(m_size);
}

QRect TImage::pictureRect() const {
    QSize size = m_size;
    if (m_fitted && (size.width() > width() || size.height() > height()))
        size.scale(this->size(), Qt::KeepAspectRatio);
    QPoint origin(0, 0);
    if (m_centered)
        origin = QPoint((width() - size.width()) / 2, (height() - size.height()) / 2);
    return QRect(origin, size);
}

void TImage::paintEvent(QPaintEvent*) {
    if (m_path.isEmpty() || !m_size.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), image());
}
