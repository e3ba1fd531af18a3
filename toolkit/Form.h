// Base of every window: fixed client size, a caption bar without buttons, placement,
// close-to-hide, focus on the first control, Enter pressing a focused button, and the one
// place where handlers run (errors reported, never thrown into Qt).
#pragma once

#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"

#include <QColor>
#include <QWidget>
#include <functional>
#include <type_traits>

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
    // lets Enter press focused buttons, lifts the length limit of edit boxes and keeps no
    // undo record of a long paste.
    void FinishSetup();
    void SetBackground(const QColor& color);
    // The control that gets the focus when the window is first shown; by default the
    // first control of the tab order.
    void SetActiveControl(QWidget* control) { m_activeControl = control; }

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void focusFirstControl();

    Placement m_placement;
    bool m_placed = false;
    QWidget* m_activeControl = nullptr;
};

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
