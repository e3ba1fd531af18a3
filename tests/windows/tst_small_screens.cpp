// Every window on the smallest screens a school has (CTest runs this program on a free area of
// 1024 x 570, a netbook's 1024 x 600 less a panel, and at 200 % on 1920 x 1050): each lies
// whole on the screen, keeps its designed size where that fits, and otherwise shows its
// controls in a scroll area that brings each of them into sight, in the designed keyboard order.
#include "Fixture.h"

#include "fractals/FractalForm.h"
#include "lessons/Form666.h"
#include "pages/CompositeNumForm.h"
#include "pages/EForm.h"
#include "pages/FiguredNumberForm.h"
#include "pages/FractalHelp.h"
#include "pages/FractalTheoryForm.h"
#include "pages/GoldForm.h"
#include "pages/PiForm.h"
#include "pages/PrimesTheoryForm.h"
#include "workshops/Analiz.h"
#include "workshops/FibonachiForm.h"
#include "workshops/PrimesForm.h"

#include <QScreen>
#include <QScrollArea>
#include <functional>

namespace {

using Open = std::function<TForm*()>;

// The controls the keyboard visits, in its order.
QStringList keyboardOrder(TForm* form) {
    QStringList order;
    for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus && !w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            order << w->objectName();
    return order;
}

} // namespace

Q_DECLARE_METATYPE(Open)

class TestSmallScreens : public QObject {
    Q_OBJECT
private slots:
    void everyWindowIsWholeAndReachable_data();
    void everyWindowIsWholeAndReachable();
    void scrolledWindowKeepsItsKeyboardOrder();
};

void TestSmallScreens::everyWindowIsWholeAndReachable_data() {
    QTest::addColumn<Open>("open");
    QTest::addColumn<QSize>("designed");
    // clang-format off
    QTest::newRow("main menu") << Open([] { return static_cast<TForm*>(GeneralFORM); }) << QSize(912, 412);
    QTest::newRow("primes theory") << Open([] { OpenSection(PrimesTheoryForm); return static_cast<TForm*>(PrimesTheoryForm); }) << QSize(770, 370);
    QTest::newRow("primes") << Open([] { OpenSection(PrimesForm); return static_cast<TForm*>(PrimesForm); }) << QSize(624, 361);
    QTest::newRow("fibonacci") << Open([] { OpenSection(FibonachiForm); return static_cast<TForm*>(FibonachiForm); }) << QSize(583, 270);
    QTest::newRow("analysis") << Open([] { OpenSection(Analiz); return static_cast<TForm*>(Analiz); }) << QSize(711, 318);
    QTest::newRow("fractal help") << Open([] { OpenSection(FractalHelp); return static_cast<TForm*>(FractalHelp); }) << QSize(449, 205);
    QTest::newRow("fractal theory") << Open([] { OpenSection(FractalTheoryForm); return static_cast<TForm*>(FractalTheoryForm); }) << QSize(912, 431);
    QTest::newRow("fractals") << Open([] { OpenSection(FractalForm); return static_cast<TForm*>(FractalForm); }) << QSize(985, 603);
    QTest::newRow("figured") << Open([] { OpenSection(FiguredNumberForm); return static_cast<TForm*>(FiguredNumberForm); }) << QSize(827, 382);
    QTest::newRow("pi") << Open([] { OpenSection(PiForm); return static_cast<TForm*>(PiForm); }) << QSize(908, 441);
    QTest::newRow("composite") << Open([] { OpenSection(СompositeNumForm); return static_cast<TForm*>(СompositeNumForm); }) << QSize(686, 365);
    QTest::newRow("e") << Open([] { OpenSection(EForm); return static_cast<TForm*>(EForm); }) << QSize(922, 426);
    QTest::newRow("golden") << Open([] { OpenSection(GoldForm); return static_cast<TForm*>(GoldForm); }) << QSize(852, 414);
    QTest::newRow("lesson") << Open([] { OpenSection(Form666); return static_cast<TForm*>(Form666); }) << QSize(816, 295);
    // clang-format on
}

void TestSmallScreens::everyWindowIsWholeAndReachable() {
    QFETCH(Open, open);
    QFETCH(QSize, designed);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(available.size() == QSize(1024, 570) || available.size() == QSize(960, 525),
             "run this test on the screens it was written for (ARIFMORA_TEST_SCREEN)");
    TForm* form = open();
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    const QRect frame = form->frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 lies off the free area")
                                                       .arg(frame.x())
                                                       .arg(frame.y())
                                                       .arg(frame.width())
                                                       .arg(frame.height())));
    auto* scroll = form->findChild<QScrollArea*>(QStringLiteral("WindowScrollArea"));
    const QMargins margins(form->x() - frame.x(), form->y() - frame.y(), 0, 0);
    const bool fits = designed.width() + 2 * margins.left() <= available.width() &&
                      designed.height() + margins.top() + margins.left() <= available.height();
    if (fits) {
        QVERIFY(!scroll);
        QCOMPARE(form->size(), designed);
        return;
    }
    QVERIFY(scroll);
    QWidget* page = scroll->widget();
    QCOMPARE(page->size(), designed); // the design itself is untouched
    // Every control that the keyboard reaches comes into sight when it gets the focus.
    const QRect viewport(QPoint(), scroll->viewport()->size());
    QStringList hidden;
    for (QWidget* control : page->findChildren<QWidget*>()) {
        if (!control->isVisible() || !(control->focusPolicy() & Qt::TabFocus) || !control->isEnabled())
            continue;
        control->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const QRect seen(control->mapTo(scroll->viewport(), QPoint()), control->size());
        if (!viewport.contains(seen))
            hidden << control->objectName();
    }
    QVERIFY2(hidden.isEmpty(), qPrintable("out of sight: " + hidden.join(", ")));
    form->Close();
}

// The fractal window, too large for these screens, is visited in the order of its design.
void TestSmallScreens::scrolledWindowKeepsItsKeyboardOrder() {
    TFractalForm designed(nullptr); // never shown, so never fitted to the screen
    OpenSection(FractalForm);
    QVERIFY(FractalForm->findChild<QScrollArea*>(QStringLiteral("WindowScrollArea")));
    QCOMPARE(keyboardOrder(FractalForm), keyboardOrder(&designed));
    FractalForm->Close();
}

int main(int argc, char** argv) {
    Fixture::UseOffscreenScreen();
    TApplication application(argc, argv);
    Fixture::Start();
    TestSmallScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_small_screens.moc"
