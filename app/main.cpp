#include "app/Startup.h"
#include "toolkit/Application.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    CreateWindows();
    return application.Run();
}
