// How long the pupil waits for the message box after pressing a button whose handler quotes
// what was typed: from the press to the first paint of the real message box of the default
// error report (a QMessageBox, laid out and shown as the program shows it).
// Usage: bench_message_box [runs] (default 3). Offscreen unless QT_QPA_PLATFORM says otherwise;
// on a display: bash -c 'source tests/e2e/lib.sh; start_xvfb; build/bench/bench_message_box'
#include "app/GeneralForm.h"
#include "app/Startup.h"
#include "lessons/Form666.h"
#include "toolkit/Application.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Notes the first paint of a message box and then closes it, as the pupil's OK would.
class BoxWatcher : public QObject {
public:
    QElapsedTimer clock;
    double paintedMs = -1;
    QString shownText;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && paintedMs < 0) {
            if (auto* box = qobject_cast<QMessageBox*>(static_cast<QWidget*>(watched)->window())) {
                paintedMs = clock.nsecsElapsed() / 1e6;
                shownText = box->text();
                QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
            }
        }
        return false;
    }
};

struct Case {
    const char* name;
    QLineEdit* box;
    QString typed;
    QPushButton* button;
};

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    CreateWindows();
    Application->MainForm()->Show();
    GeneralFORM->CalkuClick();
    QCoreApplication::processEvents();

    BoxWatcher watcher;
    application.installEventFilter(&watcher);
    TForm666* f = Form666;
    // The buttons are pressed from code, so the stage they belong to need not be shown.
    const Case cases[] = {
        {"answer box, 100 KB of digits", f->edt1, QString(100'000, u'8'), f->btn1},
        {"answer box, 1 MB of digits", f->edt1, QString(1'000'000, u'8'), f->btn1},
        {"answer box, NUL inside", f->edt1, QStringLiteral("12") + QChar(0) + QStringLiteral("34"), f->btn1},
        {"puzzle box, 1 M Cyrillic letters", f->edt2, QString(1'000'000, u'ж'), f->btn7},
        {"puzzle box, 1 MB of digits", f->edt2, QString(1'000'000, u'9'), f->btn7},
    };
    std::printf("%-34s %12s %12s  %s\n", "case", "median ms", "worst ms", "message shown (characters)");
    for (const Case& c : cases) {
        c.box->setText(c.typed);
        c.box->setCursorPosition(0);
        f->repaint(); // the pasted text is drawn before the press, as on screen
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            watcher.paintedMs = -1;
            watcher.clock.start();
            c.button->click(); // returns once the box is closed
            times.push_back(watcher.paintedMs);
        }
        std::sort(times.begin(), times.end());
        std::printf("%-34s %12.1f %12.1f  %lld\n", c.name, times[times.size() / 2], times.back(),
                    static_cast<long long>(watcher.shownText.size()));
        std::fflush(stdout);
    }
    return 0;
}
