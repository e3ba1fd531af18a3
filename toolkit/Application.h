// The application object: title, ownership of every window, and termination.
#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QString>

class TForm;

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    static QString Title();

    // Gives every window, present and future, the application's icon.
    void SetIcon();

    // Creates a hidden window owned by the application and stores it in its reference.
    // The first window created becomes the main window. Every window is a top-level window of
    // its own: a window manager then raises whichever one the pupil clicks, the main menu
    // included, and groups them all under the program's one desktop entry.
    template <class W> void CreateForm(W*& reference) {
        W* form = new W(nullptr);
        adopt(form);
        reference = form;
    }

    TForm* MainForm() const { return m_mainForm; }
    // Every window not yet released, the main window first.
    QList<TForm*> Forms() const;

    // Shows the main window and runs the event loop until Terminate.
    int Run();

    // Ends the event loop once the running handlers return; every window disappears at once.
    void Terminate();
    bool Terminated() const { return m_terminated; }

    // Last resort: a handler that did not go through TForm::Run still never throws into Qt.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void adopt(TForm* form);

    TForm* m_mainForm = nullptr;
    QList<QPointer<TForm>> m_forms;
    bool m_terminated = false;
};

extern TApplication* Application;

// Reads the system's font configuration on another core while the next TApplication connects
// to the display, instead of at its first use of a font; it takes about as long as building
// the main menu. Called once, before TApplication is constructed.
void StartReadingFontConfiguration();
