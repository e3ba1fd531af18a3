#include "app/CommandLine.h"
#include "app/Startup.h"
#include "toolkit/Application.h"

#include <QTimer>

namespace {

QStringList argumentsOf(int argc, char** argv) {
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> answered = AnswerInformationRequest(argumentsOf(argc, argv)))
        return *answered;
    // Ties the windows to the installed desktop entry (its name and icon in docks and panels).
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.arifmora.arifmora"));
    TApplication application(argc, argv); // takes Qt's own options out of argc and argv
    if (const std::optional<int> refused = RefuseUnknownArguments(QCoreApplication::arguments()))
        return *refused;
    CreateMainWindow();
    // The section windows built at start-up are never shown (every opening builds a fresh
    // one), so they are built once the event loop runs, after the main window is on screen.
    QTimer::singleShot(0, &application, CreateSectionWindows);
    return application.Run();
}
