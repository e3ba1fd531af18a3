// The fractal window's figures at top speed (slider at 100: no pause, one pass of event
// dispatch per step), drawn by the window's own OK buttons and timer, against the naive
// baseline of repainting the paint box after every primitive, in the same run.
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
};
std::map<std::string, Result> results;

TFractalForm* freshWindow() {
    GeneralFORM->Run([] { GeneralFORM->FraktClick(); });
    // Let the window appear and settle before measuring.
    for (int i = 0; i < 20; ++i)
        Application->ProcessMessages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return FractalForm;
}

// Waits until the last changes of a drawing are on the screen.
void settle(TFractalForm* f) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60)
        Application->ProcessMessages();
    (void)f;
}

// The baseline: every primitive goes to the screen at once, and a zero pause still calls
// the scheduler.
class RepaintEveryPrimitive : public TDrawingHost, public TCanvas {
public:
    explicit RepaintEveryPrimitive(TFractalForm* f) : m_form(f) {}
    TCanvas& Canvas() override { return *this; }
    TColor CurveColor() override { return m_form->clrbx1->selected().rgb() & 0xFFFFFF; }
    void Pause() override {
        std::this_thread::yield();
        Application->ProcessMessages();
    }
    bool Abandoned() override { return false; }
    void SetPenColor(TColor c) override { m_form->pb1->Canvas().SetPenColor(c); }
    void SetBrushColor(TColor c) override { m_form->pb1->Canvas().SetBrushColor(c); }
    void MoveTo(std::int64_t x, std::int64_t y) override { m_form->pb1->Canvas().MoveTo(x, y); }
    void LineTo(std::int64_t x, std::int64_t y) override {
        m_form->pb1->Canvas().LineTo(x, y);
        m_form->pb1->repaint();
    }
    void Rectangle(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) override {
        m_form->pb1->Canvas().Rectangle(l, t, r, b);
        m_form->pb1->repaint();
    }

private:
    TFractalForm* m_form;
};

enum Figure { Dragon, Triangle, Square };

void prepare(TFractalForm* f, Figure figure) {
    (figure == Dragon ? f->rb3 : figure == Triangle ? f->rb2 : f->rb1)->click();
    f->trckbr1->setValue(100);
    f->trckbr2->setValue(1000);
    f->edt1->setText(figure == Square ? "288" : "500");
    f->edt2->setText(figure == Square ? "288" : "500");
    f->edt3->setText(figure == Square ? "300" : "17");
    f->edt4->setText("10");
}

void measure(benchmark::State& state, Figure figure, bool naive, const char* name) {
    for (auto _ : state) {
        TFractalForm* f = freshWindow();
        prepare(f, figure);
        const int flushesBefore = f->pb1->flushCount();
        const long rssBefore = residentKiB();
        QElapsedTimer clock;
        clock.start();
        const std::clock_t cpuStart = std::clock();
        if (!naive) {
            if (figure == Dragon)
                f->DragonButton->click();
            else if (figure == Triangle)
                f->SerpinskyButton->click();
            else {
                f->KvadratButton->click();
                while (f->tmr1->isActive())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
        } else {
            RepaintEveryPrimitive host(f);
            Drawing::StopRequested = false;
            Drawing::StepDelay = 0;
            f->Run([&] {
                if (figure == Dragon)
                    DragonStep(host, 100, 200, 500, 500, 17);
                else if (figure == Triangle) {
                    host.SetPenColor(0);
                    SerpinskyStep(host, 0, 10, 10, 10, 320, 500, 569, 10);
                } else {
                    // The same eight levels one millisecond apart, each square repainted.
                    f->KvadratButton->click();
                    f->tmr1->stop();
                    while (Drawing::HalfSize > 1) {
                        QElapsedTimer tick;
                        tick.start();
                        while (tick.elapsed() < 1)
                            Application->ProcessMessages();
                        host.SetBrushColor(0xFFFFFF);
                        host.SetPenColor(0);
                        SquareStep(host);
                    }
                }
            });
        }
        const double seconds = clock.nsecsElapsed() / 1e9;
        const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        settle(f);
        Result& r = results[name];
        r.seconds = seconds;
        r.cpuSeconds = cpuSeconds;
        r.flushes = f->pb1->flushCount() - flushesBefore;
        r.rssGrowthKiB = residentKiB() - rssBefore;
        state.SetIterationTime(seconds);
        state.counters["flushes"] = r.flushes;
    }
}

// The floor set by the pacing itself: the same number of passes of event dispatch with
// nothing drawn.
void dispatchOnly(benchmark::State& state, long passes, const char* name) {
    for (auto _ : state) {
        freshWindow();
        QElapsedTimer clock;
        clock.start();
        const std::clock_t cpuStart = std::clock();
        for (long i = 0; i < passes; ++i)
            Application->ProcessMessages();
        Result& r = results[name];
        r.seconds = clock.nsecsElapsed() / 1e9;
        r.cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        state.SetIterationTime(r.seconds);
    }
}

} // namespace

BENCHMARK_CAPTURE(dispatchOnly, dragon17_steps, 131071L, "dragon depth 17 dispatch")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(dispatchOnly, triangle10_steps, 29524L, "triangle depth 10 dispatch")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measure, dragon17_ours, Dragon, false, "dragon depth 17")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measure, dragon17_repaint_each, Dragon, true, "dragon depth 17 naive")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measure, triangle10_ours, Triangle, false, "triangle depth 10")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measure, triangle10_repaint_each, Triangle, true, "triangle depth 10 naive")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measure, square300_ours, Square, false, "square size 300")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measure, square300_repaint_each, Square, true, "square size 300 naive")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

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
    std::printf("%-18s %8s %8s %8s %8s %10s %8s %10s %10s %8s %9s\n", "figure, top speed", "time s", "cpu s", "flushes",
                "frames", "dispatch s", "disp cpu", "naive s", "naive cpu", "naive fl", "ratio");
    for (const char* figure : {"dragon depth 17", "triangle depth 10", "square size 300"}) {
        const Result& ours = results[figure];
        const Result& naive = results[std::string(figure) + " naive"];
        const Result& dispatch = results[std::string(figure) + " dispatch"];
        if (ours.seconds == 0)
            continue;
        // frames: how many 16 ms frames the drawing and the final flush span.
        std::printf("%-18s %8.3f %8.3f %8d %8d %10.3f %8.3f %10.3f %10.3f %8d %8.1fx  rss +%ld KiB\n", figure,
                    ours.seconds, ours.cpuSeconds, ours.flushes, int(ours.seconds * 1000 / 16) + 2, dispatch.seconds,
                    dispatch.cpuSeconds, naive.seconds, naive.cpuSeconds, naive.flushes,
                    naive.seconds > 0 ? naive.seconds / ours.seconds : 0.0, ours.rssGrowthKiB);
        if (naive.seconds > 0) // collected by bench_report
            std::printf("ratio: %s at top speed | %.3f s, %d flushes | repaint per primitive %.3f s | %.1f\n", figure,
                        ours.seconds, ours.flushes, naive.seconds, naive.seconds / ours.seconds);
    }
    return 0;
}
