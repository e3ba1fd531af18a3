#include "toolkit/ColorBox.h"

#include <QPainter>
#include <QPixmap>

namespace {

struct StandardColor {
    const char* name;
    QRgb rgb;
};

const StandardColor StandardColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},     {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF},
};

QPixmap swatch(QColor color) {
    QPixmap pixmap(16, 12);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 15, 11);
    return pixmap;
}

} // namespace

TColorBox::TColorBox(QWidget* parent) : QComboBox(parent) {
    for (const StandardColor& c : StandardColors)
        addItem(QIcon(swatch(QColor(c.rgb))), QString::fromLatin1(c.name), QColor(c.rgb));
    setIconSize(QSize(16, 12));
}

QColor TColorBox::selected() const { return currentData().value<QColor>(); }

void TColorBox::setSelected(const QColor& color) {
    const int index = findData(color);
    if (index >= 0)
        setCurrentIndex(index);
}
