#include "toolkit/ColorBox.h"

#include "toolkit/Accessibility.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QPixmap>

namespace {

struct StandardColor {
    const char* name;
    QRgb rgb;
};

// Named as a pupil knows them; the box is 129 pixels wide, so every name fits beside its swatch.
const StandardColor StandardColors[] = {
    {QT_TRANSLATE_NOOP("ColorBox", "Чёрный"), 0x000000},
    {QT_TRANSLATE_NOOP("ColorBox", "Тёмно-красный"), 0x800000},
    {QT_TRANSLATE_NOOP("ColorBox", "Зелёный"), 0x008000},
    {QT_TRANSLATE_NOOP("ColorBox", "Оливковый"), 0x808000},
    {QT_TRANSLATE_NOOP("ColorBox", "Тёмно-синий"), 0x000080},
    {QT_TRANSLATE_NOOP("ColorBox", "Фиолетовый"), 0x800080},
    {QT_TRANSLATE_NOOP("ColorBox", "Сине-зелёный"), 0x008080},
    {QT_TRANSLATE_NOOP("ColorBox", "Серый"), 0x808080},
    {QT_TRANSLATE_NOOP("ColorBox", "Светло-серый"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("ColorBox", "Красный"), 0xFF0000},
    {QT_TRANSLATE_NOOP("ColorBox", "Ярко-зелёный"), 0x00FF00},
    {QT_TRANSLATE_NOOP("ColorBox", "Жёлтый"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("ColorBox", "Синий"), 0x0000FF},
    {QT_TRANSLATE_NOOP("ColorBox", "Пурпурный"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("ColorBox", "Голубой"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("ColorBox", "Белый"), 0xFFFFFF},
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
        addItem(QIcon(swatch(QColor(c.rgb))), QCoreApplication::translate("ColorBox", c.name), QColor(c.rgb));
    setIconSize(QSize(16, 12));
    // A screen reader names the box but not its colour (it finds no chosen item in Qt's list),
    // and says nothing when the arrow keys change it: the colour is told as it changes under
    // the focus.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (hasFocus())
            Announce(this, currentText());
    });
}

void TColorBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    if (event->reason() != Qt::PopupFocusReason) // not on coming back from its own list
        Announce(this, currentText());
}

QColor TColorBox::selected() const { return currentData().value<QColor>(); }

void TColorBox::setSelected(const QColor& color) {
    const int index = findData(color);
    if (index >= 0)
        setCurrentIndex(index);
}
