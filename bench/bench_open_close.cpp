// Memory over a long run: opens and closes every section window many times through the main
// menu's handlers, then draws the dragon at depth 17 at top speed ten times, and reports how
// much resident memory grew. Usage: bench_open_close [cycles] [dragons] (default 1000 10).
#include "app/GeneralForm.h"
#include "app/Startup.h"
#include "bench/measure.h"
#include "fractals/FractalForm.h"
#include "toolkit/Application.h"

#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>

static void openAndCloseEverySection() {
    using Opener = void (TGeneralFORM::*)();
    static const Opener openers[] = {
        &TGeneralFORM::Button6Click,      &TGeneralFORM::Button7Click,  &TGeneralFORM::FibonachiClick,
        &TGeneralFORM::AnalizButtonClick, &TGeneralFORM::FraktClick,    &TGeneralFORM::Button1Click,
        &TGeneralFORM::Button10Click,     &TGeneralFORM::Button15Click, &TGeneralFORM::Button3Click,
        &TGeneralFORM::Button16Click,     &TGeneralFORM::Button20Click, &TGeneralFORM::CalkuClick,
    };
    for (Opener open : openers) {
        (GeneralFORM->*open)();
        QCoreApplication::processEvents();
        for (QWidget* w : GeneralFORM->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isWindow())
                w->hide();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One dragon at depth 17 (131 071 steps) from (100, 200) to (500, 500) with no pause.
static void drawDragon() {
    GeneralFORM->FraktClick();
    TFractalForm* form = FractalForm;
    form->Run([form] {
        form->rb3Click();
        form->edt1->setText(QStringLiteral("500"));
        form->edt2->setText(QStringLiteral("500"));
        form->edt3->setText(QStringLiteral("17"));
        form->trckbr1->setValue(100);
        form->DragonButtonClick();
    });
    while (TFractalForm::DrawingsUnderWay() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    form->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    dropStackingComplaints();
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int dragons = argc > 2 ? std::atoi(argv[2]) : 10;
    CreateWindows();
    Application->MainForm()->Show();
    // Warm up before the first reading: glyph, style and allocator caches fill during the
    // first hundred cycles and then stay (heaptrack shows the heap itself flat).
    for (int i = 0; i < 100; ++i)
        openAndCloseEverySection();
    printResidentBreakdown();
    const long before = residentKiB();
    for (int i = 0; i < cycles; ++i)
        openAndCloseEverySection();
    const long afterCycles = residentKiB();
    QElapsedTimer clock;
    clock.start();
    drawDragon(); // the first drawing fills the drawing caches
    const long beforeDragons = residentKiB();
    for (int i = 1; i < dragons; ++i)
        drawDragon();
    const double seconds = clock.elapsed() / 1000.0;
    const long after = residentKiB();
    printResidentBreakdown();
    std::printf("windows alive: %d\n", int(GeneralFORM->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size()));
    std::printf("open/close cycles of every section window: %d\n", cycles);
    std::printf("resident memory before: %ld KiB, after the cycles: %ld KiB, growth: %ld KiB (%.2f MiB)\n", before,
                afterCycles, afterCycles - before, (afterCycles - before) / 1024.0);
    std::printf(
        "dragons at depth 17: %d in %.1f s; resident memory after the first: %ld KiB, after the last: %ld KiB\n",
        dragons, seconds, beforeDragons, after);
    std::printf("total growth over cycles and dragons: %ld KiB (%.2f MiB)\n", after - before,
                (after - before) / 1024.0);
    return 0;
}
