#include "app/Startup.h"
#include "toolkit/Application.h"

#include <QTimer>

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    CreateMainWindow();
    // The section windows built at start-up are never shown (every opening builds a fresh
    // one), so they are built once the event loop runs, after the main window is on screen.
    QTimer::singleShot(0, &application, CreateSectionWindows);
    return application.Run();
}
