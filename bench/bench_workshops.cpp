// The number workshops at their largest accepted inputs: our logic against the workshops'
// first, step-by-step procedures (a divisor count that tries every k from 1 to v), measured
// in the same run, and each window's click handler, alone and with the repaint that follows
// it, against the 16 ms frame. The repaint is what Qt paints of the window for the handler's
// changes; a forced repaint of the whole window is reported beside it.
// Usage: bench_workshops [Google Benchmark flags]; the summary table comes last.
#include "app/GeneralForm.h"
#include "app/Startup.h"
#include "bench/measure.h"
#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"
#include "workshops/Analiz.h"
#include "workshops/FibonachiForm.h"
#include "workshops/PrimesForm.h"
#include "workshops/analysis.h"
#include "workshops/fibonacci.h"
#include "workshops/primes.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// ---- The step-by-step procedures: what the workshops computed before they were made fast.

QStringList NaiveDetermine(int32_t v) { return {naiveCountDivisors(v) == 2 ? "ДА" : "НЕТ"}; }

QStringList NaivePrimesUpTo(int32_t n) {
    QStringList lines;
    for (int32_t j = 2; j <= n; ++j)
        if (naiveCountDivisors(j) == 2)
            lines.append(QString::number(j));
    return lines;
}

QStringList NaiveFirstPrimes(int32_t k) {
    QStringList lines;
    int found = 0;
    for (int32_t candidate = 1; found < k; ++candidate) {
        if (candidate == 1)
            continue;
        if (candidate == 2 || naiveCountDivisors(candidate) == 2) {
            lines.append(QString::number(found + 1) + ") " + QString::number(candidate));
            ++found;
        }
    }
    return lines;
}

QStringList NaiveFactorise(int32_t v) {
    QStringList lines;
    int32_t rest = v, c = v;
    while (c > 1) {
        if (naiveCountDivisors(c) == 2 && rest % c == 0) {
            rest /= c;
            lines.append(QString::number(c));
            c = rest;
        } else {
            --c;
        }
    }
    return lines;
}

// The classification loop with one divisor count per item (lists and extremes included).
QStringList NaiveAnalyse(const std::vector<int32_t>& items) {
    QString primes, composites, even, odd, negative, positive;
    int64_t sum = 0;
    int32_t smallest = items.front(), largest = items.front();
    for (int32_t v : items) {
        smallest = std::min(smallest, v);
        largest = std::max(largest, v);
        sum += v;
        if (v % 2 == 0 && v != 0)
            even += QString::number(v) + u',';
        else if (v % 2 != 0)
            odd += QString::number(v) + u',';
        if (naiveCountDivisors(v) == 2)
            primes += QString::number(v) + u',';
        else if (v > 1)
            composites += QString::number(v) + u',';
        if (v < 0)
            negative += QString::number(v) + u',';
        else if (v > 0)
            positive += QString::number(v) + u',';
    }
    return {primes, composites, even, odd, negative, positive, QString::number(sum)};
}

// The analysis window's click written the straightforward way: every result field given its
// whole text, which a line edit lays out and draws in full.
void NaiveAnalysisClick(TAnaliz* a) {
    const SeriesAnalysis::Answer answer = SeriesAnalysis::Analyse(a->Edit1->text());
    const SeriesAnalysis::Results& r = answer.results;
    const std::pair<QLineEdit*, const QString&> fields[] = {
        {a->Edit2, r.primes},   {a->Edit3, r.composites}, {a->Edit4, r.even},      {a->Edit5, r.odd},
        {a->Edit7, r.negative}, {a->Edit8, r.positive},   {a->Edit6, r.fibonacci}, {a->Edit9, r.sum},
        {a->Edit10, r.mean},    {a->Edit11, r.smallest},  {a->Edit12, r.largest}};
    for (const auto& [edit, text] : fields) {
        edit->setText(text);
        edit->setCursorPosition(0);
        edit->show();
    }
}

// ---- Inputs.

QString LargeSeries() {
    // 10 000 items near a million, the largest accepted value: the costliest divisor counts.
    QRandomGenerator random(1000000);
    QStringList items;
    for (int i = 0; i < 10'000; ++i)
        items.append(QString::number(random.bounded(990'000, 1'000'001)));
    return items.join(u',');
}

std::vector<int32_t> Items(const QString& series) {
    std::vector<int32_t> items;
    for (const QString& item : series.split(u','))
        items.push_back(item.toInt());
    return items;
}

// ---- Cases: one row of the summary table each.

// The window's handler and one repaint, as a click would run them; the input is typed
// beforehand, outside the measurement.
struct Click {
    TForm* form;
    QLineEdit* edit;
    QString input;
    std::function<void()> handler;
    std::function<void()> reset = nullptr; // before each run, unmeasured: so that it writes anew
};

struct Case {
    std::string name;
    std::function<void()> ours;  // our logic
    std::function<void()> naive; // the step-by-step procedure on the same input
    Click click;                 // the window's click handler on the same input
    Click naiveClick = {};       // the same click written the straightforward way, if measured
};

template <class T> void Keep(T&& value) { benchmark::DoNotOptimize(value); }

std::vector<Case> Cases() {
    static const QString series = LargeSeries();
    static const std::vector<int32_t> items = Items(series);
    auto* p = PrimesForm;
    auto* f = FibonachiForm;
    auto* a = Analiz;
    // A new series: every result field gets a new text.
    const auto emptyResults = [a] {
        for (QLineEdit* edit : {a->Edit2, a->Edit3, a->Edit4, a->Edit5, a->Edit6, a->Edit7, a->Edit8, a->Edit9,
                                a->Edit10, a->Edit11, a->Edit12})
            edit->setText(QString());
    };
    return {
        {"primes: is 999983 prime", [] { Keep(PrimesWorkshop::Determine(u"999983")); },
         [] { Keep(NaiveDetermine(999'983)); }, Click{p, p->Edit1, "999983", [p] { p->DetermineButtonClick(); }}},
        {"primes: primes up to 5000", [] { Keep(PrimesWorkshop::PrimesUpToN(u"5000")); },
         [] { Keep(NaivePrimesUpTo(5000)); }, Click{p, p->Edit1, "5000", [p] { p->FindButtonClick(); }}},
        {"primes: first 5000 primes", [] { Keep(PrimesWorkshop::FirstKPrimes(u"5000")); },
         [] { Keep(NaiveFirstPrimes(5000)); }, Click{p, p->Edit1, "5000", [p] { p->Button1Click(); }}},
        {"primes: factorise 49152", [] { Keep(PrimesWorkshop::Factors(u"49152")); },
         [] { Keep(NaiveFactorise(49'152)); }, Click{p, p->Edit1, "49152", [p] { p->Button4Click(); }}},
        {"primes: factorise 50000", [] { Keep(PrimesWorkshop::Factors(u"50000")); },
         [] { Keep(NaiveFactorise(50'000)); }, Click{p, p->Edit1, "50000", [p] { p->Button4Click(); }}},
        {"fibonacci: first 40", [] { Keep(Fibonacci::FirstNumbers(40)); }, nullptr,
         Click{f, f->Edit1, "40", [f] { f->Button2Click(); }}},
        {"fibonacci: number at 40", [] { Keep(Fibonacci::NumberAt(40)); }, nullptr,
         Click{f, f->Edit1, "40", [f] { f->FindButtonClick(); }}},
        {"analysis: 10000 items near 1e6", [] { Keep(SeriesAnalysis::Analyse(series)); },
         [] { Keep(NaiveAnalyse(items)); }, Click{a, a->Edit1, series, [a] { a->Button1Click(); }, emptyResults},
         Click{a, a->Edit1, series, [a] { NaiveAnalysisClick(a); }, emptyResults}},
    };
}

// Collects the mean processor time per iteration (the machine is shared, so wall time
// says more about the neighbours than about us) of every benchmark, in milliseconds.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                ms[run.run_name.function_name] =
                    run.GetAdjustedCPUTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
};

void Register(const std::string& name, std::function<void()> body) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [body](benchmark::State& state) {
                                     for (auto _ : state)
                                         body();
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2);
}

enum class Repaint { None, Changes, Whole };

void Register(const std::string& name, const Click& click, Repaint repaint) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [click, repaint](benchmark::State& state) {
                                     click.edit->setText(click.input);
                                     click.form->repaint();
                                     for (auto _ : state) {
                                         if (click.reset) {
                                             state.PauseTiming();
                                             click.reset();
                                             click.form->repaint();
                                             state.ResumeTiming();
                                         }
                                         click.handler();
                                         // What the event loop paints next: the parts of the
                                         // window that the handler changed.
                                         if (repaint == Repaint::Changes)
                                             QCoreApplication::sendPostedEvents(click.form, QEvent::UpdateRequest);
                                         else if (repaint == Repaint::Whole)
                                             click.form->repaint();
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    SetMessageSink([](const ShownMessage& m) { std::fprintf(stderr, "message: %s\n", qPrintable(m.text)); });
    CreateWindows();
    Application->MainForm()->Show();
    // The three windows open as the pupil opens them, each in the mode its handlers need.
    GeneralFORM->Button7Click();
    GeneralFORM->FibonachiClick();
    GeneralFORM->AnalizButtonClick();
    PrimesForm->RadioButton1->click();
    FibonachiForm->RadioButton1->click();
    QCoreApplication::processEvents();

    const std::vector<Case> cases = Cases();
    for (const Case& c : cases) {
        Register(c.name + " / ours", c.ours);
        if (c.naive)
            Register(c.name + " / step-by-step", c.naive);
        Register(c.name + " / handler", c.click, Repaint::None);
        Register(c.name + " / handler+repaint", c.click, Repaint::Changes);
        Register(c.name + " / handler+whole repaint", c.click, Repaint::Whole);
        if (c.naiveClick.handler)
            Register(c.name + " / whole texts written+repaint", c.naiveClick, Repaint::Changes);
    }
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    std::printf("\nmean processor time per run, ms; handlers within one frame (16 ms)?\n");
    std::printf("%-32s %10s %14s %8s %10s %17s %13s\n", "case", "ours", "step-by-step", "ratio", "handler",
                "handler+repaint", "whole repaint");
    for (const Case& c : cases) {
        const auto find = [&](const char* suffix) {
            const auto it = collector.ms.find(c.name + suffix);
            return it == collector.ms.end() ? -1.0 : it->second;
        };
        const double ours = find(" / ours"), naive = find(" / step-by-step");
        const double handler = find(" / handler"), painted = find(" / handler+repaint");
        const double wholePainted = find(" / handler+whole repaint");
        if (ours < 0 || handler < 0 || painted < 0)
            continue; // filtered out
        char naiveText[32] = "-", ratioText[32] = "-";
        if (naive >= 0) {
            std::snprintf(naiveText, sizeof naiveText, "%.3f", naive);
            std::snprintf(ratioText, sizeof ratioText, "%.0fx", naive / ours);
        }
        std::printf("%-32s %10.4f %14s %8s %7.3f %-2s %11.3f %-4s %10.3f\n", c.name.c_str(), ours, naiveText, ratioText,
                    handler, handler <= 16.0 ? "ok" : "!!", painted, painted <= 16.0 ? "ok" : "!!", wholePainted);
        // collected by bench_report
        if (naive >= 0)
            std::printf("ratio: %s | %.4f ms | step-by-step %.3f ms | %.0f\n", c.name.c_str(), ours, naive,
                        naive / ours);
        const double naivePainted = find(" / whole texts written+repaint");
        if (naivePainted >= 0) {
            std::printf("%-32s whole texts written, with the repaint: %.3f ms\n", "", naivePainted);
            std::printf("ratio: %s, click with its repaint | %.2f ms | whole texts written %.1f ms | %.1f\n",
                        c.name.c_str(), painted, naivePainted, naivePainted / painted);
        }
    }
    benchmark::Shutdown();
    return 0;
}
