// What assistive technology learns of every window, read through Qt's accessibility
// interfaces as the platform bridge reads them: names and descriptions of the controls, the
// drawing surface's description following a drawing, the calculator display's text, radio
// buttons that act when toggled, the tab orders, and a focus that can be seen. (The events
// that carry results need a listening bridge; test_accessibility.sh hears them over AT-SPI.)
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
#include "toolkit/ColorBox.h"
#include "toolkit/Image.h"
#include "toolkit/PaintBox.h"
#include "workshops/Analiz.h"
#include "workshops/FibonachiForm.h"
#include "workshops/PrimesForm.h"

#include <QAccessible>
#include <QComboBox>
#include <QTimer>

namespace {

TForm* windowNamed(const QString& name) {
    const QHash<QString, std::function<TForm*()>> windows{
        {"GeneralFORM", [] { return GeneralFORM; }},
        {"PrimesTheoryForm", [] { return PrimesTheoryForm; }},
        {"PrimesForm", [] { return PrimesForm; }},
        {"FibonachiForm", [] { return FibonachiForm; }},
        {"Analiz", [] { return Analiz; }},
        {"FractalHelp", [] { return FractalHelp; }},
        {"FractalTheoryForm", [] { return FractalTheoryForm; }},
        {"FractalForm", [] { return FractalForm; }},
        {"FiguredNumberForm", [] { return FiguredNumberForm; }},
        {"PiForm", [] { return PiForm; }},
        {"CompositeNumForm", [] { return СompositeNumForm; }},
        {"EForm", [] { return EForm; }},
        {"GoldForm", [] { return GoldForm; }},
        {"Form666", [] { return Form666; }},
    };
    return windows.value(name)();
}

QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

bool isRussianSentence(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return text.contains(cyrillic) && text.endsWith(u'.');
}

void setText(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void openFromMenu(QPushButton* button) {
    GeneralFORM->Run([] {
        GeneralFORM->NumberVClick();
        GeneralFORM->Button2Click();
        GeneralFORM->PrimesClick();
    });
    GeneralFORM->Run([button] {
        if (button == GeneralFORM->Frakt || button == GeneralFORM->Button1)
            GeneralFORM->Button4Click();
        if (button == GeneralFORM->Button15 || button == GeneralFORM->Button16 || button == GeneralFORM->Button20)
            GeneralFORM->ConstaClick();
    });
    Fixture::Click(button);
    Fixture::FlushDeletes();
}

QString surface() { return FractalForm->pb1->accessibleDescription(); }

bool insideComboBox(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p))
            return true;
    return false;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void windowsArePicturesOrControlsWithNames_data();
    void windowsArePicturesOrControlsWithNames();
    void fieldsAreNamedByTheirLabelsAndModes();
    void calculatorDisplayIsReadable();
    void drawingSurfaceFollowsTheDrawing();
    void radioButtonsActWhenToggled();
    void tabOrderFollowsTheDesignOrReadingOrder_data();
    void tabOrderFollowsTheDesignOrReadingOrder();
    void tabKeyReachesEveryShownControl();
    void focusIsVisible_data();
    void focusIsVisible();
};

void TestAccessibility::windowsArePicturesOrControlsWithNames_data() {
    QTest::addColumn<QString>("window");
    for (const char* name : {"GeneralFORM", "PrimesTheoryForm", "PrimesForm", "FibonachiForm", "Analiz", "FractalHelp",
                             "FractalTheoryForm", "FractalForm", "FiguredNumberForm", "PiForm", "CompositeNumForm",
                             "EForm", "GoldForm", "Form666"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Every picture has a role, a name and a one-sentence Russian description; every control that
// takes the focus has a name; a colour box, whose own name is its current colour, is tied to
// the label that explains it.
void TestAccessibility::windowsArePicturesOrControlsWithNames() {
    QFETCH(QString, window);
    TForm* form = windowNamed(window);
    QCOMPARE(accessible(form)->role(), QAccessible::Window);
    QVERIFY(!accessible(form)->text(QAccessible::Name).isEmpty());
    QStringList faults;
    int checked = 0;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->window() != form || insideComboBox(w))
            continue; // a colour box's own parts
        QAccessibleInterface* iface = accessible(w);
        const QString name = iface->text(QAccessible::Name);
        const QString description = iface->text(QAccessible::Description);
        if (qobject_cast<TImage*>(w) || qobject_cast<TPaintBox*>(w)) {
            const QAccessible::Role role = qobject_cast<TImage*>(w) ? QAccessible::Graphic : QAccessible::Canvas;
            if (iface->role() != role || name.isEmpty() || !isRussianSentence(description))
                faults << QStringLiteral("%1 (%2, %3)").arg(w->objectName(), name, description);
            ++checked;
        } else if (qobject_cast<QComboBox*>(w)) {
            const auto labels = iface->relations(QAccessible::Label); // the labels of this box
            if (labels.isEmpty() || labels.first().first->text(QAccessible::Name).isEmpty())
                faults << w->objectName() + " has no label";
            ++checked;
        } else if (w->focusPolicy() & Qt::TabFocus) {
            if (name.isEmpty())
                faults << w->objectName() + " has no name";
            ++checked;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    QVERIFY(checked > 0);
}

// A field is named by the caption beside it; the one input field of a workshop is described
// by the hint of the chosen mode.
void TestAccessibility::fieldsAreNamedByTheirLabelsAndModes() {
    openFromMenu(GeneralFORM->Button7);
    for (auto [radio, hint] :
         {std::pair{PrimesForm->RadioButton1, PrimesForm->Label2}, {PrimesForm->RadioButton4, PrimesForm->Label4}}) {
        Fixture::Click(radio);
        QCOMPARE(accessible(PrimesForm->Edit1)->text(QAccessible::Description), hint->text());
    }
    openFromMenu(GeneralFORM->Fibonachi);
    Fixture::Click(FibonachiForm->RadioButton2);
    QCOMPARE(accessible(FibonachiForm->Edit1)->text(QAccessible::Description), FibonachiForm->Label4->text());
    QCOMPARE(accessible(Analiz->Edit10)->text(QAccessible::Name), Analiz->sr->text());
    QCOMPARE(accessible(Analiz->Edit1)->text(QAccessible::Name), Analiz->Label1->text());
    QCOMPARE(accessible(PiForm->Edit3)->text(QAccessible::Name), PiForm->Label6->text());
    QCOMPARE(accessible(PiForm->Edit4)->text(QAccessible::Name), PiForm->Label7->text());
    QCOMPARE(accessible(EForm->Edit1)->text(QAccessible::Name), EForm->Label7->text());
    PrimesForm->Close();
    FibonachiForm->Close();
}

// The display is read as a text box: its whole number, however it was typed.
void TestAccessibility::calculatorDisplayIsReadable() {
    openFromMenu(GeneralFORM->Calku);
    QAccessibleInterface* display = accessible(Form666->Edit1);
    QCOMPARE(display->role(), QAccessible::EditableText);
    QVERIFY(display->state().readOnly);
    QAccessibleTextInterface* text = display->textInterface();
    QVERIFY(text);
    for (const char* name : {"Digit1", "Digit2", "Button12", "Digit3", "Digit0", "Button16"})
        Fixture::Click(Form666->findChild<QPushButton*>(name));
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("42"));
    QCOMPARE(display->text(QAccessible::Value), QStringLiteral("42"));
    QCOMPARE(display->text(QAccessible::Name), QStringLiteral("Табло калькулятора"));
    // A key whose caption is a symbol is named by what it does.
    QCOMPARE(accessible(Form666->findChild<QPushButton*>("Button1"))->text(QAccessible::Name),
             QStringLiteral("Квадратный корень"));
    QCOMPARE(accessible(Form666->findChild<QPushButton*>("Digit7"))->text(QAccessible::Name), QStringLiteral("7"));
    Form666->Close();
}

// The surface's description names the figure and its values and says whether it is being
// drawn or finished; Clear, and a drawing stopped by it, leave the surface described as blank.
void TestAccessibility::drawingSurfaceFollowsTheDrawing() {
    openFromMenu(GeneralFORM->Frakt);
    TFractalForm* f = FractalForm;
    const QString blank = surface();
    QVERIFY(isRussianSentence(blank));

    Fixture::Click(f->rb3);
    QCOMPARE(accessible(f->edt3)->text(QAccessible::Name), f->Label1->text()); // "Детализация"
    setText(f->edt1, "500");
    setText(f->edt2, "500");
    setText(f->edt3, "3");
    f->trckbr1->setValue(90); // 10 ms after each of the seven steps
    QString whileDrawing;
    QTimer::singleShot(0, [&] { whileDrawing = surface(); });
    Fixture::Click(f->DragonButton);
    QVERIFY(Fixture::DrawingsEnded());
    const QString dragon = "Кривая дракона: координата 1 — 500, координата 2 — 500, детализация 3";
    QCOMPARE(whileDrawing, dragon + "; рисуется.");
    QCOMPARE(surface(), dragon + "; готово.");

    Fixture::Click(f->rb2);
    setText(f->edt4, "4");
    QTimer::singleShot(0, [&] { Fixture::Click(f->Cleaner); });
    Fixture::Click(f->SerpinskyButton); // stopped after its first step
    QVERIFY(Fixture::DrawingsEnded());
    QCOMPARE(surface(), blank);

    Fixture::Click(f->rb1);
    QCOMPARE(accessible(f->edt3)->text(QAccessible::Name), f->lbl8->text()); // "Размер фрактала"
    setText(f->edt1, "320");
    setText(f->edt2, "240");
    setText(f->edt3, "8");
    f->trckbr2->setValue(1000); // a level every millisecond
    Fixture::Click(f->KvadratButton);
    const QString square = "Квадрат: координата 1 — 320, координата 2 — 240, размер фрактала 8";
    QCOMPARE(surface(), square + "; рисуется.");
    QTRY_COMPARE(surface(), square + "; готово.");
    Fixture::Click(f->Cleaner);
    QCOMPARE(surface(), blank);
    f->Close();
}

// Assistive technology checks a radio button without clicking it; the mode must follow.
void TestAccessibility::radioButtonsActWhenToggled() {
    openFromMenu(GeneralFORM->Frakt);
    QAccessibleInterface* dragon = accessible(FractalForm->rb3);
    QVERIFY(dragon->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    dragon->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(FractalForm->DragonButton->isVisibleTo(FractalForm));
    QVERIFY(!FractalForm->KvadratButton->isVisibleTo(FractalForm));
    FractalForm->Close();

    openFromMenu(GeneralFORM->Button7);
    accessible(PrimesForm->RadioButton4)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(PrimesForm->Button4->isVisible() && PrimesForm->Edit1->isVisible());
    PrimesForm->Close();
}

void TestAccessibility::tabOrderFollowsTheDesignOrReadingOrder_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    // The main menu's order follows the screen: the menu, then the panels column by column, each
    // from the top; the exit comes last, never between the menu and the panels it opens.
    QTest::newRow("main menu") << "GeneralFORM"
                               << QStringList{"NumberV",  "Help",         "Button2", "Fibonachi", "Consta",
                                              "Button4",  "AnalizButton", "Calku",   "Primes",    "Button10",
                                              "Button3",  "Frakt",        "Button1", "Button15",  "Button16",
                                              "Button20", "Button6",      "Button7", "Exit"};
    // The workshops have no designed order: theirs is the reading order, row by row from the
    // top, left to right. The fractal window's OK buttons come after the fields they read.
    QTest::newRow("primes") << "PrimesForm"
                            << QStringList{"RadioButton1", "RadioButton2",    "RadioButton3", "RadioButton4",
                                           "Edit1",        "DetermineButton", "FindButton",   "Button1",
                                           "Button4",      "MemoPrimes",      "Button2"};
    QTest::newRow("fibonacci") << "FibonachiForm"
                               << QStringList{"RadioButton1", "RadioButton2", "Edit1",         "Button2",
                                              "FindButton",   "Button4",      "FebonachiEdit", "Button1"};
    QTest::newRow("analysis") << "Analiz" << QStringList{"Edit1",  "Button1", "Button3", "Edit2",  "Edit9",
                                                         "Edit3",  "Edit10",  "Edit4",   "Edit11", "Edit5",
                                                         "Edit12", "Edit7",   "Edit6",   "Edit8",  "Button2"};
    QTest::newRow("fractals")
        << "FractalForm"
        << QStringList{"rb1",          "rb2",     "rb3",    "Help", "edt3",   "edt4",          "trckbr1",
                       "trckbr2",      "edt1",    "clrbx1", "edt2", "clrbx2", "KvadratButton", "SerpinskyButton",
                       "DragonButton", "Cleaner", "btn2"};
}

void TestAccessibility::tabOrderFollowsTheDesignOrReadingOrder() {
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    TForm* form = windowNamed(window);
    QStringList chain;
    QWidget* first = form->findChild<QWidget*>(order.first());
    QWidget* w = first;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->window() == form)
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first);
    QCOMPARE(chain, order);
}

// With the keyboard alone: Tab visits every control in sight once, in order, entering the
// radio buttons at the checked one and leaving a memo instead of typing a tab into it; the
// arrow keys choose among the radio buttons.
void TestAccessibility::tabKeyReachesEveryShownControl() {
    openFromMenu(GeneralFORM->Button7);
    QVERIFY(QTest::qWaitForWindowActive(PrimesForm));
    QTest::keyClick(PrimesForm->RadioButton1, Qt::Key_Space);
    QTest::keyClicks(PrimesForm->Edit1, "97");
    QTest::keyClick(PrimesForm->DetermineButton, Qt::Key_Space);
    QVERIFY(PrimesForm->MemoPrimes->isVisible());
    PrimesForm->RadioButton1->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < 6; ++i) {
        QVERIFY(QApplication::focusWidget());
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited,
             (QStringList{"RadioButton1", "Edit1", "DetermineButton", "MemoPrimes", "Button2", "RadioButton1"}));
    QCOMPARE(PrimesForm->MemoPrimes->toPlainText(), QStringLiteral("ДА"));
    PrimesForm->RadioButton1->setFocus(Qt::TabFocusReason);
    for (QRadioButton* next : {PrimesForm->RadioButton2, PrimesForm->RadioButton3, PrimesForm->RadioButton4}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), next);
        QVERIFY(next->isChecked());
    }
    QVERIFY(PrimesForm->Button4->isVisible()); // the mode of the last one
    PrimesForm->Close();
}

void TestAccessibility::focusIsVisible_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("other"); // where the focus is before
    QTest::newRow("push button") << "PrimesForm"
                                 << "Button2"
                                 << "Button1";
    QTest::newRow("radio button") << "PrimesForm"
                                  << "RadioButton1"
                                  << "Button2";
    QTest::newRow("edit box") << "Analiz"
                              << "Edit1"
                              << "Button1";
    QTest::newRow("memo") << "FibonachiForm"
                          << "FebonachiEdit"
                          << "Button1";
    QTest::newRow("track bar") << "FractalForm"
                               << "trckbr1"
                               << "btn2";
    QTest::newRow("colour box") << "FractalForm"
                                << "clrbx1"
                                << "btn2";
    QTest::newRow("calculator display") << "Form666"
                                        << "Edit1"
                                        << "Button3";
}

// A control looks different with the focus than without it.
void TestAccessibility::focusIsVisible() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, other);
    const QHash<QString, QPushButton*> opener{{"PrimesForm", GeneralFORM->Button7},
                                              {"Analiz", GeneralFORM->AnalizButton},
                                              {"FibonachiForm", GeneralFORM->Fibonachi},
                                              {"FractalForm", GeneralFORM->Frakt},
                                              {"Form666", GeneralFORM->Calku}};
    openFromMenu(opener.value(window));
    TForm* form = windowNamed(window);
    for (QWidget* w : form->findChildren<QWidget*>())
        if (w->parentWidget() == form)
            w->show(); // whatever the mode, every control in sight
    QVERIFY(QTest::qWaitForWindowActive(form));
    QWidget* widget = form->findChild<QWidget*>(control);
    QWidget* elsewhere = form->findChild<QWidget*>(other);
    QVERIFY(widget && elsewhere);
    elsewhere->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(elsewhere->hasFocus());
    const QImage without = widget->grab().toImage();
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
    const QImage with = widget->grab().toImage();
    QVERIFY2(with != without, "the focus leaves no mark");
    form->Close();
}

ARIFMORA_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
