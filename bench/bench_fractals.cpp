// The fractal window's figures at top speed (slider at 100: no pause), drawn by the window's
// own OK buttons and timers, against two baselines measured in the same run: the same
// figure taking one step per pass of event dispatch (how the window drew them before its
// drawings were carried on by a timer), and repainting the paint box after every primitive.
// Run under a display to measure real screen updates, e.g.
//   bash -c 'source tests/e2e/lib.sh; start_xvfb; build/bench/bench_fractals'
// Without DISPLAY it falls back to the offscreen platform.
#include "app/GeneralForm.h"
#include "app/Startup.h"
#include "bench/measure.h"
#include "fractals/FractalForm.h"
#include "toolkit/Application.h"
#include "toolkit/PaintBox.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <thread>

namespace {

struct Result {
    double seconds = 0;
    double cpuSeconds = 0;
    int flushes = 0;
    long rssGrowthKiB = 0;
    qint64 longestTurnUs = 0; // the longest wait of other events between two passes of dispatch
    qint64 longestTickUs = 0; // the longest tick of the window's step timer
};
std::map<std::string, Result> results;

// Times each tick of a timer: from the timer event to the end of the handlers of its timeout.
class TickClock : public QObject {
public:
    TickClock(QTimer* timer, qint64& longestUs) : m_longestUs(longestUs) {
        timer->installEventFilter(this);
        connect(timer, &QTimer::timeout, this,
                [this] { m_longestUs = std::max(m_longestUs, m_tick.nsecsElapsed() / 1000); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer)
            m_tick.start();
        return false;
    }

private:
    qint64& m_longestUs;
    QElapsedTimer m_tick;
};

// Handles events for a while, as the event loop does.
void handleEventsFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
}

TFractalForm* freshWindow() {
    GeneralFORM->Run([] { GeneralFORM->FraktClick(); });
    handleEventsFor(30); // let the window appear and settle before measuring
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return FractalForm;
}

// A canvas that repaints the paint box after every primitive.
class RepaintEveryPrimitive : public TCanvas {
public:
    explicit RepaintEveryPrimitive(TPaintBox* box) : m_box(box) {}
    void SetPenColor(TColor c) override { m_box->Canvas().SetPenColor(c); }
    void SetBrushColor(TColor c) override { m_box->Canvas().SetBrushColor(c); }
    void MoveTo(std::int64_t x, std::int64_t y) override { m_box->Canvas().MoveTo(x, y); }
    void LineTo(std::int64_t x, std::int64_t y) override {
        m_box->Canvas().LineTo(x, y);
        m_box->repaint();
    }
    void Rectangle(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) override {
        m_box->Canvas().Rectangle(l, t, r, b);
        m_box->repaint();
    }

private:
    TPaintBox* m_box;
};

enum Figure { Dragon, Triangle, Square };
enum Way { Ours, StepPerDispatch, RepaintEach };

void prepare(TFractalForm* f, Figure figure) {
    (figure == Dragon ? f->rb3 : figure == Triangle ? f->rb2 : f->rb1)->click();
    f->trckbr1->setValue(100);
    f->trckbr2->setValue(1000);
    f->edt1->setText(figure == Square ? "288" : "500");
    f->edt2->setText(figure == Square ? "288" : "500");
    f->edt3->setText(figure == Square ? "300" : "17");
    f->edt4->setText("10");
}

// The figure as the window draws it: the press, then the event loop until the drawing ends.
// Measures meanwhile how long other events wait at most: a zero timer is due at every pass.
void drawOurWay(TFractalForm* f, Figure figure, Result& r) {
    QElapsedTimer sincePass;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        r.longestTurnUs = std::max(r.longestTurnUs, sincePass.nsecsElapsed() / 1000);
        sincePass.restart();
    });
    probe.start(0);
    sincePass.start();
    const TickClock ticks(figure == Square ? f->tmr1 : f->StepTimer, r.longestTickUs);
    if (figure == Square) {
        f->KvadratButton->click();
        while (f->tmr1->isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return;
    }
    (figure == Dragon ? f->DragonButton : f->SerpinskyButton)->click();
    while (TFractalForm::DrawingsUnderWay() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Step by step, with one pass of event dispatch after every step; on canvas, which may
// repaint after every primitive, and with a yield of the processor at every pause when
// yielding (a pause of 0 ms that still calls the scheduler).
void drawStepByStep(TFractalForm* f, Figure figure, TCanvas& canvas, bool yielding) {
    const auto pause = [yielding] {
        if (yielding)
            std::this_thread::yield();
        QCoreApplication::processEvents();
    };
    Drawing::StopRequested = false;
    Drawing::StepDelay = 0;
    if (figure == Dragon) {
        TDragonRun run(100, 200, 500, 500, 17);
        while (DragonStep(run, canvas, 0x000000))
            pause();
    } else if (figure == Triangle) {
        canvas.SetPenColor(0);
        TSerpinskyRun run(10, 10, 10, 320, 500, 569, 10);
        while (SerpinskyStep(run, canvas))
            pause();
    } else {
        // The same eight levels one millisecond apart.
        f->KvadratButton->click();
        f->tmr1->stop();
        while (Drawing::HalfSize > 1) {
            QElapsedTimer tick;
            tick.start();
            while (tick.elapsed() < 1)
                QCoreApplication::processEvents();
            canvas.SetBrushColor(0xFFFFFF);
            canvas.SetPenColor(0);
            SquareStep(canvas);
        }
    }
}

void measure(benchmark::State& state, Figure figure, Way way, const char* name) {
    for (auto _ : state) {
        TFractalForm* f = freshWindow();
        prepare(f, figure);
        const int flushesBefore = f->pb1->flushCount();
        const long rssBefore = residentKiB();
        Result& r = results[name];
        QElapsedTimer clock;
        clock.start();
        const std::clock_t cpuStart = std::clock();
        if (way == Ours) {
            drawOurWay(f, figure, r);
        } else if (way == StepPerDispatch) {
            drawStepByStep(f, figure, f->pb1->Canvas(), false);
        } else {
            RepaintEveryPrimitive canvas(f->pb1);
            drawStepByStep(f, figure, canvas, true);
        }
        const double seconds = clock.nsecsElapsed() / 1e9;
        const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        handleEventsFor(60); // the last changes reach the screen
        r.seconds = seconds;
        r.cpuSeconds = cpuSeconds;
        r.flushes = f->pb1->flushCount() - flushesBefore;
        r.rssGrowthKiB = residentKiB() - rssBefore;
        state.SetIterationTime(seconds);
        state.counters["flushes"] = r.flushes;
    }
}

} // namespace

#define FIGURE_BENCHMARK(id, figure, way, name)                                                                        \
    BENCHMARK_CAPTURE(measure, id, figure, way, name)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond)

FIGURE_BENCHMARK(dragon17_ours, Dragon, Ours, "dragon depth 17");
FIGURE_BENCHMARK(dragon17_step_per_dispatch, Dragon, StepPerDispatch, "dragon depth 17 step per dispatch");
FIGURE_BENCHMARK(dragon17_repaint_each, Dragon, RepaintEach, "dragon depth 17 naive");
FIGURE_BENCHMARK(triangle10_ours, Triangle, Ours, "triangle depth 10");
FIGURE_BENCHMARK(triangle10_step_per_dispatch, Triangle, StepPerDispatch, "triangle depth 10 step per dispatch");
FIGURE_BENCHMARK(triangle10_repaint_each, Triangle, RepaintEach, "triangle depth 10 naive");
FIGURE_BENCHMARK(square300_ours, Square, Ours, "square size 300");
FIGURE_BENCHMARK(square300_repaint_each, Square, RepaintEach, "square size 300 naive");

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    CreateWindows();
    Application->MainForm()->Show();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nplatform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("%-18s %8s %8s %8s %8s %8s %10s %10s %8s %10s %10s %8s\n", "figure, top speed", "time s", "cpu s",
                "flushes", "tick ms", "turn ms", "per step s", "ratio", "naive s", "naive cpu", "naive fl", "ratio");
    for (const char* figure : {"dragon depth 17", "triangle depth 10", "square size 300"}) {
        const Result& ours = results[figure];
        const Result& stepwise = results[std::string(figure) + " step per dispatch"];
        const Result& naive = results[std::string(figure) + " naive"];
        if (ours.seconds == 0)
            continue;
        std::printf("%-18s %8.3f %8.3f %8d %8.1f %8.1f %10.3f %9.1fx %8.3f %10.3f %8d %9.1fx  rss +%ld KiB\n", figure,
                    ours.seconds, ours.cpuSeconds, ours.flushes, ours.longestTickUs / 1000.0,
                    ours.longestTurnUs / 1000.0, stepwise.seconds, stepwise.seconds / ours.seconds, naive.seconds,
                    naive.cpuSeconds, naive.flushes, naive.seconds > 0 ? naive.seconds / ours.seconds : 0.0,
                    ours.rssGrowthKiB);
        if (naive.seconds > 0) // collected by bench_report
            std::printf("ratio: %s at top speed | %.3f s, %d flushes | repaint per primitive %.3f s | %.1f\n", figure,
                        ours.seconds, ours.flushes, naive.seconds, naive.seconds / ours.seconds);
    }
    return 0;
}
