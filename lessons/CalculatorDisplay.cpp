/*
 * Shows a number read-only in a line edit's look and exposes it to assistive technology. setText
 * swaps the text, drops the selection, repaints and announces the change. paintEvent,
 * characterRect and the accessible interface all work from the tail that shownText fits into
 * textArea. The selection is all or nothing and is copied whole.
 */
#include "lessons/CalculatorDisplay.h"

#include "toolkit/Accessibility.h"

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
    // Reported in the editable-text role, with state() marking it read-only, so a reader treats it
    // as a text box it can read but not change.
    explicit DisplayAccessible(TCalculatorDisplay* display) : QAccessibleWidget(display, QAccessible::EditableText) {}

    // Hands out the text interface, which gives a reader the characters, their boxes and the
    // pieces around an offset.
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

    QString text(int start, int end) const override {
        return start > end ? QString() : display()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(display()->text().size()); }
    // The caret is reported at the end and cannot be moved; the selection setters below do
    // nothing, as the display is read-only.
    int cursorPosition() const override { return characterCount(); }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return display()->hasSelectedText() ? 1 : 0; }
    // Selection 0 spans the whole number while it is selected; otherwise, and for any other index,
    // start and end are both 0.
    void selection(int index, int* start, int* end) const override {
        *start = 0;
        *end = index == 0 && display()->hasSelectedText() ? characterCount() : 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int offset) const override {
        // A character out of sight gets a null box; a visible one's box is moved from widget to
        // screen coordinates.
        const QRect local = display()->characterRect(offset);
        return local.isNull() ? QRect() : QRect(display()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = display()->mapFromGlobal(point);
        // Scans from the last character back, since only the number's tail is shown: with 12345
        // showing 2345, offsets 4 down to 1 are tried and 0 ends the loop.
        for (int offset = characterCount() - 1; offset >= 0; --offset) {
            const QRect r = display()->characterRect(offset);
            if (r.isNull())
                break; // the characters before it are out of sight too
            if (r.contains(local))
                return offset;
        }
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    // One run without attributes over the whole number: a run that ends where it starts would
    // make a screen reader stop one digit short.
    QString attributes(int offset, int* start, int* end) const override {
        const int length = characterCount();
        // Offsets from -1 to the length get the run 0..length; any other offset gets -1, -1.
        const bool inside = offset >= -1 && offset <= length;
        *start = inside ? 0 : -1;
        *end = inside ? length : -1;
        return QString();
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return around(offset, type, -1, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return around(offset, type, 0, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return around(offset, type, 1, start, end);
    }

private:
    TCalculatorDisplay* display() const { return static_cast<TCalculatorDisplay*>(widget()); }
    // The number's pieces, every question answered at once (the caret stands at the end).
    QString around(int offset, QAccessible::TextBoundaryType type, int which, int* start, int* end) const {
        const QString& text = display()->text();
        // An offset of -2 stands for the caret, placed at the end like cursorPosition.
        const TextSpan span = TextBoundary(text, offset == -2 ? characterCount() : offset, type, which);
        *start = span.start;
        *end = span.end;
        return span.start < 0 ? QString() : text.mid(span.start, span.end - span.start);
    }
};

QAccessibleInterface* displayInterface(const QString& className, QObject* object) {
    // Only this class gets the interface; nullptr leaves every other object to Qt's other
    // factories.
    if (className == u"TCalculatorDisplay")
        return new DisplayAccessible(static_cast<TCalculatorDisplay*>(object));
    return nullptr;
}

} // namespace

TCalculatorDisplay::TCalculatorDisplay(QWidget* parent) : QWidget(parent) {
    // A static's initializer runs once, so the factory is installed when the first display is
    // built and never again.
    static const bool accessible = (QAccessible::installFactory(displayInterface), true);
    Q_UNUSED(accessible);
    // Strong focus lets the select-all and copy keys reach the display; input methods are off
    // since nothing is typed into it.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
}

void TCalculatorDisplay::setText(const QString& text) { setText(QString(text)); }

void TCalculatorDisplay::setText(QString&& text) {
    // The same text keeps its selection and is neither repainted nor announced.
    if (text == m_text)
        return;
    // The old text is kept for announce; any selection covered it, so it goes.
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
    // New text that extends the old one is an insertion at the old length: 12 becoming 123 inserts
    // 3 at 2. Anything else, such as 123 becoming 5, replaces the whole old text; an empty old
    // text always counts as extended.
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
    // Adds each character's advance from the end until the next would pass width: with 7-pixel
    // digits and width 20, two fit (14) and a third would need 21.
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

QRect TCalculatorDisplay::textArea() const {
    // The same frame as a line edit's, so the text sits where a line edit's would, less TextMargin
    // on each side.
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    frame.midLineWidth = 0;
    return style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).adjusted(TextMargin, 0, -TextMargin, 0);
}

TCalculatorDisplay::ShownText TCalculatorDisplay::shownText() const {
    const QRect area = textArea();
    // One character more than fits, so that a partly visible first character is drawn
    // clipped rather than left out.
    QStringView shown = visibleTail(area.width());
    if (shown.size() < m_text.size())
        shown = QStringView(m_text).mid(m_text.size() - shown.size() - 1);
    const int width = fontMetrics().horizontalAdvance(shown.toString());
    // A number that fits starts at the left edge; a longer one shows its end.
    const int left = width <= area.width() ? area.left() : area.right() + 1 - width;
    return {int(m_text.size() - shown.size()), QRect(left, area.top(), width, area.height())};
}

QRect TCalculatorDisplay::characterRect(int offset) const {
    const ShownText shown = shownText();
    // Characters before the shown tail, or past the end, get a null box, which the accessible
    // interface reads as out of sight.
    if (offset < shown.first || offset >= m_text.size())
        return QRect();
    const QFontMetrics metrics = fontMetrics();
    const int x = shown.rect.left() + metrics.horizontalAdvance(m_text.mid(shown.first, offset - shown.first));
    const int height = metrics.height();
    return QRect(x, shown.rect.top() + (shown.rect.height() - height) / 2, metrics.horizontalAdvance(m_text[offset]),
                 height);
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

    const QRect area = textArea();
    const ShownText shown = shownText();
    const QString text = m_text.mid(shown.first);

    // Clipping to the text area cuts the extra leading character at its edge and keeps the
    // highlight off the frame.
    painter.setClipRect(area);
    if (m_selected) {
        painter.fillRect(shown.rect.intersected(area), palette().brush(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::HighlightedText));
    } else {
        painter.setPen(palette().color(QPalette::Text));
    }
    painter.drawText(shown.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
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

// A double-click selects the whole number, the only selection there is.
void TCalculatorDisplay::mouseDoubleClickEvent(QMouseEvent*) { selectAll(); }
