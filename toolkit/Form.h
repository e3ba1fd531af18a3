// Base of every window: fixed client size, a caption bar without buttons, placement,
// close-to-hide, focus on the first control, Enter pressing a focused button, and the one
// place where handlers run (errors reported, never thrown into Qt). A window larger than the
// screen's free area shows its controls in a scroll area instead.
#pragma once

#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"

#include <QColor>
#include <QWidget>
#include <functional>
#include <type_traits>

class QScrollArea;

class TForm : public QWidget {
    Q_OBJECT
public:
    enum class Placement { ScreenCenter, Designed, SystemDefault };

    // Hides the window; closing the main window ends the program.
    void Close();
    // Makes the window visible and brings it to the front; returns at once.
    void Show();

    // Runs a handler and reports any error it throws by the default error report. Every
    // entry from Qt into a window's code goes through here.
    template <class F> void Run(F&& handler) {
        const HandlerScope scope(this);
        try {
            handler();
        } catch (...) {
            ::ReportCurrentException();
        }
    }

    // Connects a signal to a handler of this window through Run. The handler takes the
    // signal's first arguments, as many as it declares (none, for most).
    template <class Sender, class Signal, class Form, class... Args>
    void Bind(Sender* sender, Signal signal, void (Form::*handler)(Args...)) {
        static_assert(std::is_base_of_v<TForm, Form>);
        Form* form = static_cast<Form*>(this);
        QObject::connect(sender, signal, this,
                         [form, handler](Args... args) { form->Run([&] { (form->*handler)(args...); }); });
    }
    template <class Sender, class Signal, class F> void Bind(Sender* sender, Signal signal, F handler) {
        QObject::connect(sender, signal, this, [this, handler](const auto&... args) {
            if constexpr (std::is_invocable_v<const F&, decltype(args)...>)
                Run([&] { handler(args...); });
            else
                Run(handler);
        });
    }

    // A replaced instance: hidden for good, and destroyed once control is back in the event
    // loop (see Form.cpp).
    virtual void Release();

protected:
    explicit TForm(QWidget* parent, Placement placement = Placement::ScreenCenter);

    // Call after setupUi: fixes the size, turns designed point sizes into pixel sizes,
    // lets Enter press focused buttons, lifts the length limit of edit boxes, keeps no
    // undo record of a long paste, and presents headings and paragraphs (PresentTexts).
    void FinishSetup();
    void SetBackground(const QColor& color);
    // The control that gets the focus when the window is first shown; by default the
    // first control of the tab order.
    void SetActiveControl(QWidget* control) { m_activeControl = control; }

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void resizeEvent(QResizeEvent* event) override;

private:
    // While a handler of the window runs, the window owns the message boxes it raises.
    class HandlerScope {
    public:
        explicit HandlerScope(TForm* form);
        ~HandlerScope();
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;

    private:
        TForm* m_outer;
    };
    friend TForm* HandlerWindow();

    void place();
    void focusFirstControl();
    // The part of the screen that the window's client area may take: the free area less the
    // window manager's frame, as the main window's frame shows it once it is on screen.
    QRect usableArea() const;
    // Puts the controls into a scroll area when the designed size exceeds the area.
    void fitInto(const QSize& area);
    void requestCaptionButtons();

    Placement m_placement;
    bool m_placed = false;
    QWidget* m_activeControl = nullptr;
    QSize m_fixedSize;               // the size the window keeps
    QScrollArea* m_scroll = nullptr; // only on a screen too small for the design
    bool m_maximiseUnlocked = false; // a compositor's maximising is being undone (Wayland)
    bool m_grownByMaximise = false;

    static TForm* s_handlerWindow;
};

// The window whose handler runs now, the innermost one when handlers nest; none between events.
TForm* HandlerWindow();

// The window a dialog raised now belongs to: the window whose handler raised it, or else the
// active window.
QWidget* DialogOwner();

// Where a window of this size lies centred in the available area: its left and top margins
// are half the free space, rounded down.
QPoint CentredOrigin(const QRect& available, const QSize& size);

// Closes the current instance of W, creates a fresh one from its design, makes it current
// and shows it; the old instance is released.
template <class W> void OpenSection(W*& current) {
    W* previous = current;
    if (previous)
        previous->Close();
    Application->CreateForm(current);
    if (previous)
        previous->Release();
    current->Show();
}
