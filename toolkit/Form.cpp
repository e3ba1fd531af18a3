#include "toolkit/Form.h"

#include "toolkit/Image.h"
#include "toolkit/UndoLimit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <limits>

namespace {

void fitToText(QLabel* label) {
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin();
    if (needed > label->width())
        label->resize(needed, label->height());
}

bool liesOverPicture(const QWidget* control) {
    for (const TImage* picture : control->parentWidget()->findChildren<TImage*>(Qt::FindDirectChildrenOnly))
        if (picture->geometry().intersects(control->geometry()))
            return true;
    return false;
}

} // namespace

// A section window is a dialog of the main window (its parent), modeless: on X11 only a dialog
// is marked transient for its parent, which keeps it off the taskbar and above the main window.
TForm::TForm(QWidget* parent, Placement placement)
    : QWidget(parent, (parent ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_placement(placement) {
    SetBackground(Qt::white);
}

void TForm::SetBackground(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

void TForm::FinishSetup() {
    setFixedSize(size());

    // Designs give sizes in points at 96 dots per inch; pixel sizes keep every layout
    // where it was designed whatever the screen's dpi. A "pixelSize" property wins.
    QList<QWidget*> widgets{this};
    widgets += findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        QFont font = w->font();
        const QVariant pixels = w->property("pixelSize");
        if (pixels.isValid())
            font.setPixelSize(pixels.toInt());
        else if (font.pointSizeF() > 0)
            font.setPixelSize(qRound(font.pointSizeF() * 96.0 / 72.0));
        else
            continue;
        w->setFont(font);
    }
    // A one-line label is never narrower than its text (the designed widths were measured
    // in another font; the substitute may be a few pixels wider). Measuring a text takes as
    // long as laying it out, so a label inside a panel that is hidden for now is measured
    // when the panel first shows it (the main menu's help text: most of its text).
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->wordWrap() || label->text().isEmpty())
            continue;
        if (label->isHidden() || label->isVisibleTo(this))
            fitToText(label);
        else
            label->installEventFilter(this);
    }
    // A caption laid over a picture paints its own background so that it stays legible. Any
    // other label leaves the background to its window: a filled label would cover the tails
    // of the letters of the line above it wherever lines are set closer than their height.
    for (QLabel* label : findChildren<QLabel*>())
        label->setAutoFillBackground(liesOverPicture(label));
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true); // Enter on a focused button presses it
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        // Changing the limit puts the text back and the cursor at its end; a long designed
        // text would then show its tail instead of its start.
        const int cursor = edit->cursorPosition();
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setCursorPosition(cursor);
    }
    LimitUndoHistory(this);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    // The first showing of a label whose measuring was left until then.
    if (event->type() == QEvent::Show) {
        if (auto* label = qobject_cast<QLabel*>(watched)) {
            label->removeEventFilter(this);
            fitToText(label);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm::Close() {
    if (this == Application->MainForm())
        Application->Terminate();
    else
        hide();
}

void TForm::closeEvent(QCloseEvent* event) {
    // A close request from the window system acts like the window's own close button.
    event->ignore();
    Run([this] { Close(); });
}

void TForm::Show() {
    if (!m_placed) {
        place();
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
    // The style marks the focused control only once the keyboard has moved the focus in the
    // window (showing the window forgets that); a pupil working with the keyboard alone must
    // see from the start where the focus is.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (!focusWidget())
        focusFirstControl();
}

QPoint CentredOrigin(const QRect& available, const QSize& size) {
    // Half the free space, rounded down: an odd pixel goes to the right or the bottom, also
    // when the window is larger than the area and the free space is negative.
    const auto half = [](int free) { return free >= 0 ? free / 2 : (free - 1) / 2; };
    return available.topLeft() +
           QPoint(half(available.width() - size.width()), half(available.height() - size.height()));
}

void TForm::place() {
    if (m_placement == Placement::ScreenCenter) {
        const QRect available = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
        move(CentredOrigin(available, size()));
    }
    // Designed windows keep the position of their design; the others are placed by the
    // window system.
}

void TForm::focusFirstControl() {
    if (m_activeControl) {
        m_activeControl->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TForm::Release() {
    hide();
    // Qt carries out a deleteLater once control is back in the event loop that was running
    // when it was called, so after every handler on the stack has returned. Inside the loop of
    // a modal box or of a menu, a handler of this very window may be waiting below for the
    // box to close (an accessibility action can still press the main menu's buttons): the
    // window is then kept, hidden, until the program ends.
    if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget())
        deleteLater();
}
