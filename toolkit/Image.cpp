#include "toolkit/Image.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QtMath>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

namespace {

// A picture that carries words has a file per language under one resource path, and Qt's
// resource lookup opens the one of the default locale's language (resources.qrc): what was
// read from a path holds for that language only.
std::pair<QString, QString> fileKey(const QString& path) { return {QLocale().name(), path}; }

// Every file is decoded once, the first time a window shows it, and then shared: windows
// are built anew at every opening, and most of those built at start-up are never shown.
// A file made for `ratio` device pixels to a logical pixel says so, so that the picture
// keeps its logical size when it is drawn.
const QImage& decoded(const QString& path, int ratio) {
    static QHash<std::pair<QString, QString>, QImage> images;
    const auto key = fileKey(path);
    auto found = images.constFind(key);
    if (found == images.constEnd()) {
        QImage image = QImageReader(path).read(); // the first frame of an animation
        image.setDevicePixelRatio(ratio);
        found = images.insert(key, image);
    }
    return *found;
}

QSize headerSize(const QString& path) {
    static QHash<std::pair<QString, QString>, QSize> sizes;
    const auto key = fileKey(path);
    auto found = sizes.constFind(key);
    if (found == sizes.constEnd())
        found = sizes.insert(key, QImageReader(path).size()); // reads the header only
    return *found;
}

// The file drawn on a screen of `ratio` device pixels to a logical pixel: "name@2x.jpg"
// beside "name.jpg", as Qt names them. A ratio between two whole ones takes the sharper
// file and scales it down; where no such file exists the next smaller one serves.
std::pair<QString, int> fileForRatio(const QString& path, qreal ratio) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    for (int n = qCeil(ratio - 0.01); n >= 2 && dot > 0; --n) {
        const QString scaled = path.left(dot) + QStringLiteral("@%1x").arg(n) + path.mid(dot);
        if (QFileInfo::exists(scaled))
            return {scaled, n};
    }
    return {path, 1};
}

} // namespace

void TImage::setPicture(const QString& path) {
    m_path = path;
    m_size = headerSize(path);
    applyAutoSize();
    update();
}

const QImage& TImage::image() const {
    const auto [path, ratio] = fileForRatio(m_path, devicePixelRatioF());
    return decoded(path, ratio);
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
    const QRect target = pictureRect();
    const QImage& source = image();
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(qRound(target.width() * ratio), qRound(target.height() * ratio));
    if (source.size() == pixels) {
        painter.drawImage(target.topLeft(), source);
        return;
    }
    // A picture scaled down to fit is averaged over the pixels it loses, once per control
    // and size: the painter's own smoothing samples only a few of them, which turns fine
    // lines (an engraving's hatching) into stripes.
    if (m_fittedImage.size() != pixels || m_fittedFrom != source.cacheKey()) {
        m_fittedImage = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_fittedImage.setDevicePixelRatio(ratio);
        m_fittedFrom = source.cacheKey();
    }
    painter.drawImage(target.topLeft(), m_fittedImage);
}
