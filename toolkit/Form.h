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

    // Runs a handler: counts it as running on this window and reports any error it throws
    // by the default error report. Every entry from Qt into a window's code goes through here.
    template <class F> void Run(F&& handler) {
        ++m_running;
        try {
            handler();
        } catch (...) {
            ::ReportCurrentException();
        }
        leave();
    }

    // Connects a signal to a handler of this window through Run.
    template <class Sender, class Signal, class Form>
    void Bind(Sender* sender, Signal signal, void (Form::*handler)()) {
        static_assert(std::is_base_of_v<TForm, Form>);
        Form* form = static_cast<Form*>(this);
        QObject::connect(sender, signal, this, [form, handler] { form->Run([&] { (form->*handler)(); }); });
    }
    template <class Sender, class Signal, class F> void Bind(Sender* sender, Signal signal, F handler) {
        QObject::connect(sender, signal, this, [this, handler] { Run(handler); });
    }

    // A replaced instance: hidden for good, destroyed as soon as no handler of it runs.
    void Release();
    bool isRunningHandler() const { return m_running > 0; }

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

private:
    void leave();
    void place();
    void focusFirstControl();

    Placement m_placement;
    bool m_placed = false;
    bool m_released = false;
    int m_running = 0;
    QWidget* m_activeControl = nullptr;
};

// Where a window of this size lies centred in the available area: its left and top margins
// are half the free space, rounded down.
QPoint CentredOrigin(const QRect& available, const QSize& size);

template <class W> void OpenSection(W*& current) {
    W* previous = current;
    if (previous)
        previous->Close();
    Application->CreateForm(current);
    if (previous)
        previous->Release();
    current->Show();
}
