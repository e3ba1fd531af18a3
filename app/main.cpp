#include "app/CommandLine.h"
#include "app/Startup.h"
#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"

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
    if (const std::optional<int> refused = RefuseUnknownArguments(argumentsOf(argc, argv), Stage::BeforeQt))
        return *refused;
    // Ties the windows to the installed desktop entry (its name and icon in docks and panels).
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.arifmora.arifmora"));
    StartReadingFontConfiguration();
    WatchForMissingDisplay();
    TApplication application(argc, argv); // takes Qt's own options out of argc and argv
    StopWatchingForMissingDisplay();
    SetOutOfMemoryLine(OutOfMemoryLine());
    if (const std::optional<int> refused = RefuseUnknownArguments(QCoreApplication::arguments(), Stage::AfterQt))
        return *refused;
    CreateMainWindow();
    FinishStartUpOnceShown();
    return application.Run();
}
