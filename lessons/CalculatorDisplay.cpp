#include "lessons/CalculatorDisplay.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
constexpr int TextMargin = 2; // between the frame and the text, as a line edit has
}

TCalculatorDisplay::TCalculatorDisplay(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
}

void TCalculatorDisplay::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    changed();
}

void TCalculatorDisplay::setText(QString&& text) {
    if (text == m_text)
        return;
    m_text = std::move(text);
    changed();
}

void TCalculatorDisplay::changed() {
    m_selected = false;
    update();
}

void TCalculatorDisplay::selectAll() {
    m_selected = !m_text.isEmpty();
    update();
}

void TCalculatorDisplay::copy() const {
    if (m_selected)
        QApplication::clipboard()->setText(m_text);
}

QStringView TCalculatorDisplay::visibleTail(int width) const {
    const QFontMetrics metrics = fontMetrics();
    qsizetype start = m_text.size();
    int used = 0;
    while (start > 0) {
        const int advance = metrics.horizontalAdvance(m_text[start - 1]);
        if (used + advance > width)
            break;
        used += advance;
        --start;
    }
    return QStringView(m_text).mid(start);
}

void TCalculatorDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);

    const QRect area =
        style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).adjusted(TextMargin, 0, -TextMargin, 0);
    // One character more than fits, so that a partly visible first character is drawn
    // clipped rather than left out.
    QStringView shown = visibleTail(area.width());
    if (shown.size() < m_text.size())
        shown = QStringView(m_text).mid(m_text.size() - shown.size() - 1);
    const QString text = shown.toString();
    const int textWidth = fontMetrics().horizontalAdvance(text);
    // A number that fits starts at the left edge; a longer one shows its end.
    const int left = textWidth <= area.width() ? area.left() : area.right() + 1 - textWidth;
    QRect textRect(left, area.top(), textWidth, area.height());

    painter.setClipRect(area);
    if (m_selected) {
        painter.fillRect(textRect.intersected(area), palette().brush(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::HighlightedText));
    } else {
        painter.setPen(palette().color(QPalette::Text));
    }
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

void TCalculatorDisplay::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::SelectAll) {
        selectAll();
    } else if (event == QKeySequence::Copy) {
        copy();
    } else {
        // Read-only: typed characters go on to whoever listens for them.
        event->ignore();
    }
}

void TCalculatorDisplay::mousePressEvent(QMouseEvent* event) {
    if (m_selected) {
        m_selected = false;
        update();
    }
    QWidget::mousePressEvent(event);
}

void TCalculatorDisplay::mouseDoubleClickEvent(QMouseEvent*) { selectAll(); }
