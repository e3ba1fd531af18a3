#include "toolkit/Form.h"

#include "toolkit/Accessibility.h"
#include "toolkit/Image.h"
#include "toolkit/UndoLimit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <limits>
#include <xcb/xcb.h>

namespace {

void fitToText(QLabel* label) {
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin();
    if (needed <= label->width())
        return;
    label->setProperty("designedWidth", label->width()); // what the text outgrew
    label->resize(needed, label->height());
}

bool liesOverPicture(const QWidget* control) {
    for (const TImage* picture : control->parentWidget()->findChildren<TImage*>(Qt::FindDirectChildrenOnly))
        if (picture->geometry().intersects(control->geometry()))
            return true;
    return false;
}

} // namespace

TForm* TForm::s_handlerWindow = nullptr;

TForm* HandlerWindow() { return TForm::s_handlerWindow; }

QWidget* DialogOwner() {
    TForm* handler = HandlerWindow();
    return handler && handler->isVisible() ? handler : QApplication::activeWindow();
}

TForm::HandlerScope::HandlerScope(TForm* form) : m_outer(s_handlerWindow) { s_handlerWindow = form; }

TForm::HandlerScope::~HandlerScope() { s_handlerWindow = m_outer; }

// Every window, the main menu too, is an ordinary top-level window: a caption bar with no
// buttons (the window closes by its own button), a fixed size, modeless.
TForm::TForm(QWidget* parent, Placement placement)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_placement(placement) {
    SetBackground(Qt::white);
}

void TForm::SetBackground(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

void TForm::FinishSetup() {
    m_fixedSize = size();
    setFixedSize(m_fixedSize);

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
    PresentTexts(this);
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
        // Placed before its native window exists, a window's position is that of its frame.
        place();
        create(); // the native window, so that its caption bar can be asked for before it maps
        requestCaptionButtons();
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

QRect TForm::usableArea() const {
    const QRect available = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // A window not yet on screen has no frame yet; every window of the program gets the same.
    const QWidget* framed = Application->MainForm();
    if (!framed || !framed->isVisible())
        return available;
    const QRect frame = framed->frameGeometry(), client = framed->geometry();
    return available.marginsRemoved(QMargins(client.left() - frame.left(), client.top() - frame.top(),
                                             frame.right() - client.right(), frame.bottom() - client.bottom()));
}

void TForm::place() {
    const QRect available = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const QRect usable = usableArea();
    fitInto(usable.size());
    if (m_scroll) {
        move(available.topLeft()); // as much of it in sight as the screen allows
        return;
    }
    QPoint origin = pos(); // designed windows keep the position of their design
    if (m_placement == Placement::ScreenCenter)
        origin = CentredOrigin(available, size());
    else if (m_placement == Placement::SystemDefault)
        return; // placed by the window system, which keeps it on the screen
    // The whole window on the screen: a designed position or a centre beside a panel can
    // otherwise push its bottom or right edge out of reach.
    const QSize frame =
        size().grownBy(QMargins(0, 0, available.width() - usable.width(), available.height() - usable.height()));
    origin.setX(
        std::clamp(origin.x(), available.left(), std::max(available.left(), available.right() + 1 - frame.width())));
    origin.setY(
        std::clamp(origin.y(), available.top(), std::max(available.top(), available.bottom() + 1 - frame.height())));
    move(origin);
}

void TForm::fitInto(const QSize& area) {
    const QSize designed = m_fixedSize.isValid() ? m_fixedSize : size();
    if (m_scroll || (designed.width() <= area.width() && designed.height() <= area.height()))
        return;
    // The controls move, in their stacking order, into one page of the designed size inside a
    // scroll area. Until they move, the page already belongs to this window, so the order in
    // which the keyboard visits them stays as designed.
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("WindowScrollArea"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("WindowPage"));
    page->setFixedSize(designed);
    page->setAutoFillBackground(true);
    m_scroll->setWidget(page);
    for (QWidget* control : controls) {
        const bool hidden = control->isHidden();
        control->setParent(page);
        control->setVisible(!hidden);
    }
    // Whatever gets the focus comes into sight, by the keyboard or by the program.
    connect(qApp, &QApplication::focusChanged, m_scroll, [this, page](QWidget*, QWidget* now) {
        if (now && page->isAncestorOf(now))
            m_scroll->ensureWidgetVisible(now);
    });
    const int bar = m_scroll->verticalScrollBar()->sizeHint().width();
    QSize size = designed;
    const bool tall = size.height() > area.height(), wide = size.width() > area.width();
    size += QSize(tall ? bar : 0, wide ? bar : 0);
    m_fixedSize = size.boundedTo(area);
    setFixedSize(m_fixedSize);
    m_scroll->setGeometry(rect());
}

void TForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_scroll)
        m_scroll->setGeometry(rect());
}

// Asks an X11 window manager for the designed caption bar: a title and a border, no system
// menu, no maximising or resizing, and no buttons but a minimise button on a window that has
// one (Qt's own request for a title bar without buttons leaves the decorations to the window
// manager, and xfwm4 then shows a window menu). Where the window manager draws a button all
// the same, what it does is the window's own: a close acts as the window's close button.
void TForm::requestCaptionButtons() {
    // Only the X11 platform itself: the offscreen one answers to the same interface.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb") || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    static const xcb_atom_t motifHints = [connection] {
        const char name[] = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    }();
    if (motifHints == xcb_atom_t(XCB_ATOM_NONE))
        return;
    enum : uint32_t { Functions = 1, Decorations = 2 };                      // which fields count
    enum : uint32_t { FuncMove = 4, FuncMinimise = 8 };                      // what the window manager may do
    enum : uint32_t { DecorBorder = 2, DecorTitle = 8, DecorMinimise = 32 }; // what it draws
    const bool minimise = windowFlags() & Qt::WindowMinimizeButtonHint;
    const uint32_t hints[5] = {Functions | Decorations, FuncMove | (minimise ? FuncMinimise : 0u),
                               DecorBorder | DecorTitle | (minimise ? DecorMinimise : 0u), 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(winId()), motifHints, motifHints,
                        32, 5, hints);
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
