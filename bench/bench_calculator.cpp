// How quickly the lesson's calculator answers a key while its display holds a long number.
// The naive baseline is a read-only line edit as the display, the text set anew per key.
// Usage: bench_calculator [Google Benchmark options]
#include "app/GeneralForm.h"
#include "app/Startup.h"
#include "lessons/CalculatorDisplay.h"
#include "lessons/Form666.h"
#include "lessons/calculator.h"
#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

QString Digits(qsizetype length) { return QString(length, u'7'); }

// The calculator routine alone: one digit appended to a display of that length.
void EngineDigit(benchmark::State& state) {
    QString display = Digits(state.range(0));
    Calculator::EntryInProgress = true;
    for (auto _ : state) {
        Calculator::Digit(display, u"7");
        benchmark::DoNotOptimize(display.constData());
        if (display.size() > 2 * state.range(0) + 16) {
            state.PauseTiming();
            display = Digits(state.range(0));
            state.ResumeTiming();
        }
    }
}

// The comma key looks through the whole display for a comma.
void EngineComma(benchmark::State& state) {
    QString display = Digits(state.range(0));
    for (auto _ : state) {
        Calculator::Comma(display);
        state.PauseTiming();
        display.chop(1);
        state.ResumeTiming();
    }
}

// "=" reads the whole display: here a fraction with that many digits, a valid number.
void EngineEqualsOnLongFraction(benchmark::State& state) {
    const QString typed = QStringLiteral("0,") + QString(state.range(0), u'3');
    for (auto _ : state) {
        QString display = typed;
        Calculator::EntryInProgress = true;
        Calculator::PendingOperation = QStringLiteral("+");
        Calculator::Operation(display, u"=");
        benchmark::DoNotOptimize(display.constData());
    }
}

// The real window: the character typed into the display, through the key handler, the
// calculator and the display, which is painted before the next key.
void WindowTypedDigit(benchmark::State& state) {
    Form666->Edit1->setText(Digits(state.range(0)));
    Form666->Edit1->setFocus();
    Calculator::EntryInProgress = true;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        QCoreApplication::sendEvent(Form666->Edit1, &press);
        Form666->Edit1->repaint();
    }
    if (Form666->Edit1->text().size() <= state.range(0))
        state.SkipWithError("the typed digit did not arrive");
}

// The naive display: a read-only line edit given the whole text anew for every key.
void NaiveLineEditDigit(benchmark::State& state) {
    static QLineEdit* edit = [] {
        auto* e = new QLineEdit(Form666);
        e->setReadOnly(true);
        e->setMaxLength(std::numeric_limits<int>::max());
        e->setGeometry(Form666->Edit1->geometry());
        e->setFont(Form666->Edit1->font());
        e->show();
        return e;
    }();
    edit->setText(Digits(state.range(0)));
    for (auto _ : state) {
        edit->setText(edit->text() + u'7');
        edit->repaint();
    }
}

// Remembers each result's time per iteration for the closing comparison.
class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred)
                microseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> microseconds;
};

} // namespace

BENCHMARK(EngineDigit)->Arg(10)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineComma)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineEqualsOnLongFraction)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(WindowTypedDigit)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(NaiveLineEditDigit)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    SetMessageSink([](const ShownMessage&) {});
    CreateWindows();
    Application->MainForm()->Show();
    GeneralFORM->CalkuClick();
    QCoreApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* length : {"10", "1000", "100000"}) {
        const auto ours = reporter.microseconds.find(std::string("WindowTypedDigit/") + length);
        const auto naive = reporter.microseconds.find(std::string("NaiveLineEditDigit/") + length);
        if (ours != reporter.microseconds.end() && naive != reporter.microseconds.end()) {
            std::printf("display of %s digits: %.1f us per key, naive line edit %.1f us, "
                        "ratio %.1fx; a frame is 16 000 us\n",
                        length, ours->second, naive->second, naive->second / ours->second);
            // collected by bench_report
            std::printf("ratio: a key on a display of %s digits | %.1f us | line edit %.1f us | %.1f\n", length,
                        ours->second, naive->second, naive->second / ours->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
