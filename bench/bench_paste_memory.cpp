// Memory held by long pastes: rounds of "select all, paste" of a long text into each kind of
// edit box, through real key presses (and the button that rejects it, where the pupil would
// press one), while the window stays open. Reports the growth of resident memory after the
// first and the last paste (with the text on show) and once the box is emptied again. A box gets digits; the memo gets
// numbers one per line, as it shows them (one line of a million digits takes the memo's line breaking many minutes).
// Usage: bench_paste_memory [rounds] [kilobytes] (default 10 rounds of 1000 KB).
#include "app/GeneralForm.h"
#include "app/Startup.h"
#include "bench/measure.h"
#include "lessons/Form666.h"
#include "pages/PiForm.h"
#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"
#include "workshops/Analiz.h"
#include "workshops/PrimesForm.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>

namespace {

void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(target, &up);
}

// What the process holds, without the free pages the allocator keeps for later.
long heldKiB() {
    malloc_trim(0);
    return residentKiB();
}

struct Case {
    const char* name;
    std::function<QWidget*()> open;   // opens the window; gives the box to paste into
    std::function<void()> afterPaste; // the press that follows the paste, if any
    bool lines = false;
};

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    const int kilobytes = argc > 2 ? std::atoi(argv[2]) : 1000;
    SetMessageSink([](const ShownMessage&) {});
    CreateWindows();
    Application->MainForm()->Show();

    const Case cases[] = {
        {"pi page: box of decimals",
         [] {
             GeneralFORM->Button15Click();
             return PiForm->Edit1;
         },
         nullptr},
        {"pi page: radius, rejected",
         [] {
             GeneralFORM->Button15Click();
             return PiForm->Edit2;
         },
         [] { PiForm->Button2->click(); }},
        {"pi page: result field",
         [] {
             GeneralFORM->Button15Click();
             return PiForm->Edit3;
         },
         nullptr},
        {"primes: input, rejected and emptied",
         [] {
             GeneralFORM->Button7Click();
             PrimesForm->RadioButton1->click();
             return PrimesForm->Edit1;
         },
         [] { PrimesForm->DetermineButton->click(); }},
        {"analysis: series, rejected",
         [] {
             GeneralFORM->AnalizButtonClick();
             return Analiz->Edit1;
         },
         [] { Analiz->Button1->click(); }},
        {"lesson: answer box, conversion error",
         [] {
             GeneralFORM->CalkuClick();
             return Form666->edt1;
         },
         [] { Form666->btn1->click(); }},
        {"primes: memo",
         [] {
             GeneralFORM->Button7Click();
             PrimesForm->RadioButton2->click();
             PrimesForm->Edit1->setText(QStringLiteral("100"));
             PrimesForm->FindButton->click();
             return PrimesForm->MemoPrimes;
         },
         nullptr, true},
    };

    const QString digits(qsizetype(kilobytes) * 1000, u'7');
    const QString lines = QStringLiteral("1234567\n").repeated(kilobytes * 125);
    std::printf("%d rounds of select all + paste of %d KB; resident memory growth in KiB\n", rounds, kilobytes);
    std::printf("%-38s %12s %12s %14s %9s\n", "box", "first paste", "last paste", "box emptied", "s/round");
    long total = 0;
    for (const Case& c : cases) {
        QWidget* box = c.open();
        QWidget* window = box->window();
        QCoreApplication::processEvents();
        QApplication::clipboard()->setText(c.lines ? lines : digits);
        box->setFocus();
        const long before = heldKiB();
        long afterFirst = 0;
        QElapsedTimer clock;
        clock.start();
        for (int round = 0; round < rounds; ++round) {
            press(box, Qt::Key_A, Qt::ControlModifier);
            press(box, Qt::Key_V, Qt::ControlModifier);
            if (c.afterPaste)
                c.afterPaste();
            window->repaint();
            QCoreApplication::processEvents(); // as the event loop runs between two pastes
            if (round == 0)
                afterFirst = heldKiB();
        }
        const double perRound = clock.elapsed() / 1000.0 / rounds;
        const long afterLast = heldKiB();
        // What the text on show takes (a line edit lays out all of it) goes with the text; what
        // stays after the program empties the box is what the pastes left behind.
        if (auto* edit = qobject_cast<QLineEdit*>(box))
            edit->setText(QString());
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
            memo->setPlainText(QString());
        window->repaint();
        QCoreApplication::processEvents();
        const long emptied = heldKiB();
        std::printf("%-38s %12ld %12ld %14ld %9.2f\n", c.name, afterFirst - before, afterLast - before,
                    emptied - before, perRound);
        std::fflush(stdout);
        total += emptied - before;
        window->hide();
    }
    std::printf("left behind by all the pastes, every window still open: %ld KiB (%.1f MiB)\n", total, total / 1024.0);
    return 0;
}
