// The program's shell: start-up, the main menu's panels, the open-section protocol,
// releasing replaced windows, the one catch point for handler errors, and exit.
#include "Fixture.h"

#include "common/errors.h"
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
#include "toolkit/Form.h"
#include "workshops/Analiz.h"
#include "workshops/FibonachiForm.h"
#include "workshops/PrimesForm.h"

#include <QGroupBox>
#include <QPointer>
#include <functional>

using Fixture::Click;

namespace {

const QString title = QStringLiteral("Интерактивный справочник \"Арифмора\"");

// Section windows are children of the main window too; only its own buttons count here.
QPushButton* menuButton(const QString& name) {
    for (auto* button : GeneralFORM->findChildren<QPushButton*>(name))
        if (button->window() == GeneralFORM)
            return button;
    qFatal("no main-menu button %s", qPrintable(name));
}

QStringList visiblePanels() {
    QStringList names;
    for (auto* panel : GeneralFORM->findChildren<QGroupBox*>())
        if (panel->isVisible() && panel->window() == GeneralFORM)
            names << panel->objectName();
    names.sort();
    return names;
}

// Presses main-menu buttons in order, as the pupil would.
void press(const QStringList& names) {
    for (const QString& name : names)
        Click(menuButton(name));
}

// The current instance of every section window, read through its reference.
using Current = std::function<TForm*()>;

struct Section {
    const char* row;
    QStringList path; // switching buttons, then the opening button
    Current current;
    QString caption;
    QSize size;
};

// clang-format off
QList<Section> sections() {
    const QStringList sectionsPanel{"NumberV"};
    const QStringList kinds{"NumberV", "Button2"};
    const QStringList primes{"NumberV", "Button2", "Primes"};
    const QStringList constants{"NumberV", "Consta"};
    const QStringList fractals{"NumberV", "Button4"};
    return {
        {"primes theory", primes + QStringList{"Button6"}, [] { return PrimesTheoryForm; }, title + " - Простые числа", {770, 370}},
        {"primes workshop", primes + QStringList{"Button7"}, [] { return PrimesForm; }, title + " - Простые числа", {624, 361}},
        {"fibonacci", sectionsPanel + QStringList{"Fibonachi"}, [] { return FibonachiForm; }, title + " - Числа Фибоначчи", {583, 270}},
        {"analysis", sectionsPanel + QStringList{"AnalizButton"}, [] { return Analiz; }, "Анализ числового ряда", {711, 318}},
        {"fractal theory", fractals + QStringList{"Button1"}, [] { return FractalTheoryForm; }, title + " - Фрактал", {912, 431}},
        {"fractals", fractals + QStringList{"Frakt"}, [] { return FractalForm; }, title + " - Фракталы", {985, 603}},
        {"figured", kinds + QStringList{"Button10"}, [] { return FiguredNumberForm; }, title + " - Фигурные числа", {827, 382}},
        {"pi", constants + QStringList{"Button15"}, [] { return PiForm; }, title + " - Константа Архимеда", {908, 441}},
        {"composite", kinds + QStringList{"Button3"}, [] { return СompositeNumForm; }, title + " - Составные числа", {686, 365}},
        {"e", constants + QStringList{"Button16"}, [] { return EForm; }, title + " - Константа Непера", {922, 426}},
        {"golden", constants + QStringList{"Button20"}, [] { return GoldForm; }, title + " - Золотое Сечение", {852, 414}},
        {"lesson", sectionsPanel + QStringList{"Calku"}, [] { return Form666; }, "Калькулятор", {816, 295}},
    };
}
// clang-format on

// The close button of each section window, found by the name its design gives it.
// clang-format off
const QMap<QString, QString> closeButtons{
    {"TPrimesTheoryForm", "Back"},  {"TPrimesForm", "Button2"},        {"TFibonachiForm", "Button1"},
    {"TAnaliz", "Button2"},         {"TFractalTheoryForm", "CloseButton"}, {"TFractalForm", "btn2"},
    {"TFiguredNumberForm", "Button1"}, {"TPiForm", "Button1"},        {"TСompositeNumForm", "Back"},
    {"TEForm", "Button1"},          {"TGoldForm", "Button1"},          {"TForm666", "Button3"},
    {"TFractalHelp", "btn1"},
};
// clang-format on

QPushButton* closeButtonOf(TForm* form) {
    return form->findChild<QPushButton*>(closeButtons.value(form->metaObject()->className()));
}

int liveWindows() { return GeneralFORM->findChildren<TForm*>(Qt::FindDirectChildrenOnly).size(); }

} // namespace

Q_DECLARE_METATYPE(Current)

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void panelSwitching_data();
    void panelSwitching();
    void openEverySection_data();
    void openEverySection();
    void reopeningGivesAFreshWindow();
    void closingOneWindowLeavesTheOthers();
    void enterPressesTheFocusedButton();
    void windowReplacedInsideItsOwnHandler();
    void replacedWindowsAreReleased();
    void handlerErrorsAreReported_data();
    void handlerErrorsAreReported();
    void exitEndsTheProgram();
};

void TestShell::startState() {
    QVERIFY(GeneralFORM->isVisible());
    QCOMPARE(GeneralFORM->windowTitle(), title);
    QCOMPARE(GeneralFORM->size(), QSize(912, 412));
    QCOMPARE(Application->MainForm(), GeneralFORM);
    QCOMPARE(liveWindows(), 13);
    for (QWidget* w : GeneralFORM->findChildren<TForm*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY(!w->isVisible());
        QVERIFY(w->isWindow());
    }
    QVERIFY(FractalHelp);
    QCOMPARE(visiblePanels(), QStringList{"MenuRam"});
    QVERIFY(GeneralFORM->Image2->isVisible());
    QCOMPARE(GeneralFORM->focusWidget(), GeneralFORM->NumberV);

    // Keyboard order: panel by panel, and within each panel by the designed tab order.
    QStringList order;
    for (QWidget* w = GeneralFORM->nextInFocusChain(); w != GeneralFORM; w = w->nextInFocusChain())
        if (qobject_cast<QPushButton*>(w))
            order << w->objectName();
    QCOMPARE(order, (QStringList{"Exit", "NumberV", "Help", "Primes", "Button10", "Button3", "Button15", "Button16",
                                 "Button20", "Consta", "AnalizButton", "Calku", "Button4", "Button2", "Fibonachi",
                                 "Frakt", "Button1", "Button6", "Button7"}));
    const QStringList plainCursor{"Button2", "Button3", "Button1", "Button6", "Button7"};
    for (QPushButton* button : GeneralFORM->findChildren<QPushButton*>()) {
        if (button->window() != GeneralFORM)
            continue;
        const bool hand = !plainCursor.contains(button->objectName());
        QVERIFY2(button->testAttribute(Qt::WA_SetCursor) == hand, qPrintable(button->objectName()));
        if (hand)
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    }
}

void TestShell::panelSwitching_data() {
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QStringList>("visible");

    QTest::newRow("help") << QStringList{"Help"} << QStringList{"HelpRam", "MenuRam"};
    QTest::newRow("help, sections") << QStringList{"Help", "NumberV"} << QStringList{"GroupBox2", "MenuRam"};
    QTest::newRow("kinds") << QStringList{"NumberV", "Button2"} << QStringList{"GroupBox2", "MenuRam", "SectionsRam"};
    QTest::newRow("primes") << QStringList{"NumberV", "Button2", "Primes"}
                            << QStringList{"GroupBox2", "GroupBox5", "MenuRam", "SectionsRam"};
    QTest::newRow("primes, then sections again")
        << QStringList{"NumberV", "Button2", "Primes", "NumberV"} << QStringList{"GroupBox2", "MenuRam", "SectionsRam"};
    QTest::newRow("constants hide kinds and primes")
        << QStringList{"NumberV", "Button2", "Primes", "Consta"} << QStringList{"GroupBox1", "GroupBox2", "MenuRam"};
    QTest::newRow("kinds hide constants")
        << QStringList{"NumberV", "Consta", "Button2"} << QStringList{"GroupBox2", "MenuRam", "SectionsRam"};
    QTest::newRow("fractals") << QStringList{"NumberV", "Button2", "Button4"}
                              << QStringList{"GroupBox2", "GroupBox3", "MenuRam"};
    QTest::newRow("same press twice") << QStringList{"NumberV", "Consta", "Consta"}
                                      << QStringList{"GroupBox1", "GroupBox2", "MenuRam"};
    QTest::newRow("help hides everything")
        << QStringList{"NumberV", "Button2", "Primes", "Help"} << QStringList{"HelpRam", "MenuRam"};
}

void TestShell::panelSwitching() {
    QFETCH(QStringList, presses);
    QFETCH(QStringList, visible);
    // Start each row from the help panel alone, which every row can leave.
    press({"Help"});
    press(presses);
    QCOMPARE(visiblePanels(), visible);
    QVERIFY(!GeneralFORM->Image2->isVisible());
}

void TestShell::openEverySection_data() {
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<Current>("current");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    for (const Section& s : sections())
        QTest::newRow(s.row) << s.path << s.current << s.caption << s.size;
}

void TestShell::openEverySection() {
    QFETCH(QStringList, path);
    QFETCH(Current, current);
    QFETCH(QString, caption);
    QFETCH(QSize, size);

    QPointer<TForm> before = current();
    press(path);
    const QStringList panels = visiblePanels();
    TForm* opened = current();
    QVERIFY(opened != before);
    QVERIFY(opened->isVisible());
    QCOMPARE(opened->windowTitle(), caption);
    QCOMPARE(opened->size(), size);
    QVERIFY(opened->isWindow());
    QVERIFY(!(opened->windowFlags() &
              (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint)));
    QVERIFY(!before || !before->isVisible());
    QCOMPARE(visiblePanels(), panels); // opening changes no panel

    QPushButton* close = closeButtonOf(opened);
    QVERIFY(close);
    Click(close);
    QVERIFY(!opened->isVisible());
    QVERIFY(GeneralFORM->isVisible());
}

void TestShell::reopeningGivesAFreshWindow() {
    press({"NumberV", "Fibonachi"});
    QPointer<TForm> first = FibonachiForm;
    first->findChild<QWidget*>("Button1")->setProperty("marker", 1);
    press({"Fibonachi"});
    QVERIFY(FibonachiForm != first);
    QVERIFY(FibonachiForm->isVisible());
    QVERIFY(!FibonachiForm->findChild<QWidget*>("Button1")->property("marker").isValid());
    Fixture::FlushDeletes();
    QVERIFY(first.isNull()); // the replaced window was released
    Click(closeButtonOf(FibonachiForm));
}

void TestShell::closingOneWindowLeavesTheOthers() {
    press({"NumberV", "Fibonachi", "AnalizButton", "Calku"});
    QVERIFY(FibonachiForm->isVisible() && Analiz->isVisible() && Form666->isVisible());
    Click(closeButtonOf(Analiz));
    QVERIFY(!Analiz->isVisible());
    QVERIFY(FibonachiForm->isVisible() && Form666->isVisible() && GeneralFORM->isVisible());
    Click(closeButtonOf(FibonachiForm));
    Click(closeButtonOf(Form666));
}

void TestShell::enterPressesTheFocusedButton() {
    for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        press({"NumberV"});
        GeneralFORM->Help->setFocus();
        QTest::keyClick(GeneralFORM->Help, key);
        QCOMPARE(visiblePanels(), (QStringList{"HelpRam", "MenuRam"}));
    }
}

// A window replaced while its own handler runs (as a drawing that dispatches events can
// be) stays alive until that handler returns, then is released.
void TestShell::windowReplacedInsideItsOwnHandler() {
    press({"NumberV", "Button2", "Primes", "Button7"});
    QPointer<TForm> running = PrimesForm;
    bool aliveInside = false;
    running->Run([&] {
        GeneralFORM->Button7Click(); // replaces this very window
        for (int i = 0; i < 5; ++i) {
            Application->ProcessMessages();
            Fixture::FlushDeletes();
        }
        aliveInside = !running.isNull() && !running->isVisible();
        // Nested handlers of the replaced window also keep it alive.
        running->Run([&] {
            Application->ProcessMessages();
            Fixture::FlushDeletes();
        });
        aliveInside = aliveInside && !running.isNull();
    });
    QVERIFY(aliveInside);
    QVERIFY(PrimesForm != running);
    Application->ProcessMessages();
    Fixture::FlushDeletes();
    QVERIFY(running.isNull());
    Click(closeButtonOf(PrimesForm));
}

void TestShell::replacedWindowsAreReleased() {
    for (int i = 0; i < 30; ++i) {
        for (const Section& s : sections())
            press(s.path);
        Fixture::FlushDeletes();
    }
    QCOMPARE(liveWindows(), 13);
    for (const Section& s : sections())
        Click(closeButtonOf(s.current()));
}

void TestShell::handlerErrorsAreReported_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter gets a full stop") << "'x' is not a valid integer value"
                                             << "'x' is not a valid integer value.";
    QTest::newRow("full stop kept") << "Done."
                                    << "Done.";
    QTest::newRow("exclamation kept") << "Stop!"
                                      << "Stop!";
    QTest::newRow("closing quote kept") << "'' is not"
                                        << "'' is not.";
    QTest::newRow("bracket kept") << "(x)"
                                  << "(x)";
    QTest::newRow("cyrillic letter") << "Ошибка"
                                     << "Ошибка.";
}

void TestShell::handlerErrorsAreReported() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    press({"NumberV", "Fibonachi"});
    auto* button = new QPushButton(FibonachiForm);
    button->show();
    int runs = 0;
    FibonachiForm->Bind(button, &QPushButton::clicked, [&] {
        ++runs;
        throw EError(message);
    });
    Fixture::TakeMessages();
    Click(button);
    Click(button); // the window stays usable
    QCOMPARE(runs, 2);
    const QList<ShownMessage> messages = Fixture::TakeMessages();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0].kind, MessageKind::Error);
    QCOMPARE(messages[0].text, shown);
    Click(closeButtonOf(FibonachiForm));
}

void TestShell::exitEndsTheProgram() {
    press({"NumberV", "Fibonachi", "AnalizButton"});
    Click(GeneralFORM->Exit);
    QVERIFY(Application->Terminated());
    QVERIFY(!GeneralFORM->isVisible());
    QVERIFY(!FibonachiForm->isVisible());
    QVERIFY(!Analiz->isVisible());
}

ARIFMORA_TEST_MAIN(TestShell)
#include "tst_shell.moc"
