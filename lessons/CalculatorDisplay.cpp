#include "lessons/CalculatorDisplay.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

constexpr int TextMargin = 2; // between the frame and the text, as a line edit has

// The display as assistive technology reads it: a read-only text box holding the whole number.
class DisplayAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DisplayAccessible(TCalculatorDisplay* display) : QAccessibleWidget(display, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? display()->text() : QAccessibleWidget::text(t);
    }

    QString text(int start, int end) const override { return display()->text().mid(start, end - start); }
    int characterCount() const override { return int(display()->text().size()); }
    int cursorPosition() const override { return characterCount(); }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return display()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = 0;
        *end = index == 0 && display()->hasSelectedText() ? characterCount() : 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return QString();
    }

private:
    TCalculatorDisplay* display() const { return static_cast<TCalculatorDisplay*>(widget()); }
};

QAccessibleInterface* displayInterface(const QString& className, QObject* object) {
    if (className == u"TCalculatorDisplay")
        return new DisplayAccessible(static_cast<TCalculatorDisplay*>(object));
    return nullptr;
}

} // namespace

TCalculatorDisplay::TCalculatorDisplay(QWidget* parent) : QWidget(parent) {
    static const bool accessible = (QAccessible::installFactory(displayInterface), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
}

void TCalculatorDisplay::setText(const QString& text) { setText(QString(text)); }

void TCalculatorDisplay::setText(QString&& text) {
    if (text == m_text)
        return;
    const QString previous = std::exchange(m_text, std::move(text));
    m_selected = false;
    update();
    announce(previous);
}

void TCalculatorDisplay::announce(const QString& previous) {
    // A screen reader hears the digit just typed, or the whole new number after a key that
    // computes; nothing is done while no client listens.
    if (!QAccessible::isActive())
        return;
    if (m_text.startsWith(previous)) {
        QAccessibleTextInsertEvent event(this, int(previous.size()), m_text.mid(previous.size()));
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, 0, previous, m_text);
        QAccessible::updateAccessibility(&event);
    }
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
