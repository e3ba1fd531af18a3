// Checks a window against its design table: position, size, text, font, visibility, cursor,
// and the creation order that sets both stacking and tab order. Used by the workshop tests.
#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <algorithm>

namespace WorkshopDesign {

struct Control {
    const char* name;
    QRect rect;       // a width of 0: a label that takes the width of its text
    const char* text; // UTF-8; empty for controls without a caption
    bool visible;
    bool bold;
    int pixelSize; // 11 for the 8 pt base font
    bool hand;     // pointing-hand cursor
};

inline void AddColumns() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("hand");
}

template <size_t N> void AddRows(const Control (&controls)[N]) {
    AddColumns();
    for (const Control& c : controls)
        QTest::newRow(c.name) << QString(c.name) << c.rect << QString::fromUtf8(c.text) << c.visible << c.bold
                              << c.pixelSize << c.hand;
}

// Compares one control of a freshly opened window with its row.
inline void CheckRow(QWidget* form) {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    QFETCH(bool, bold);
    QFETCH(int, pixelSize);
    QFETCH(bool, hand);
    auto* w = form->findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name + " is missing"));
    QCOMPARE(w->parentWidget(), form);
    QCOMPARE(w->pos(), rect.topLeft());
    if (rect.width() > 0 && qobject_cast<QLabel*>(w)) {
        // A static text keeps its designed box unless its text needs more room.
        QCOMPARE(w->height(), rect.height());
        QCOMPARE(w->width(), std::max(rect.width(), w->fontMetrics().horizontalAdvance(text)));
    } else if (rect.width() > 0) {
        QCOMPARE(w->size(), rect.size());
    } else {
        // Sized to its own text: the whole text shows, with no more than a pixel to spare.
        const int advance = w->fontMetrics().horizontalAdvance(text);
        QVERIFY2(w->width() >= advance && w->width() <= advance + 1, qPrintable(QString::number(w->width())));
        QVERIFY(w->height() >= w->fontMetrics().height());
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        QCOMPARE(label->text(), text);
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(text), "text clipped");
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        QCOMPARE(button->text(), text);
    }
    QCOMPARE(!w->isHidden(), visible);
    QCOMPARE(w->font().bold(), bold);
    QCOMPARE(w->font().pixelSize(), pixelSize);
    QCOMPARE(w->cursor().shape() == Qt::PointingHandCursor, hand);
}

// Creation order: later controls lie above earlier ones. (Tabbing follows the reading order
// instead, as the designs give no tab order: tst_accessibility checks it.)
template <size_t N> void CheckCreationOrder(QWidget* form, const Control (&controls)[N]) {
    QStringList created;
    for (QObject* child : form->children())
        if (child->isWidgetType())
            created.append(child->objectName());
    QStringList designed;
    for (const Control& c : controls)
        designed.append(c.name);
    QCOMPARE(created, designed);
}

} // namespace WorkshopDesign
