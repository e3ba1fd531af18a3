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

#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

using Fixture::Click;

namespace {

const QString title = QStringLiteral("Интерактивный справочник \"Арифмора\"");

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

// Section windows alive, the replaced ones not yet released included.
int liveWindows() { return int(Application->Forms().size()) - 1; }

// What a real message box showed while it was open.
struct SeenBox {
    int shown = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    QMessageBox::StandardButtons standardButtons;
    int buttons = 0;
    QFont font; // the text's
};

// Runs an action with no message sink installed, so that the program shows its real modal
// boxes; each box is read while it is open and closed with its first button.
SeenBox showReal(const std::function<void()>& action) {
    SeenBox seen;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        ++seen.shown;
        seen.icon = box->icon();
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.standardButtons = box->standardButtons();
        seen.buttons = int(box->buttons().size());
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            seen.font = label->font();
        if (box->buttons().isEmpty())
            box->done(0);
        else
            QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
    });
    watch.start();
    const MessageSink recording = SetMessageSink({});
    action();
    SetMessageSink(recording);
    return seen;
}

} // namespace

Q_DECLARE_METATYPE(Current)

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void panelSwitching_data();
    void panelSwitching();
    void panelsAreWhite();
    void openEverySection_data();
    void openEverySection();
    void reopeningGivesAFreshWindow();
    void centringIsExact_data();
    void centringIsExact();
    void sectionOpensCentred();
    void closingOneWindowLeavesTheOthers();
    void enterPressesTheFocusedButton();
    void windowReplacedInsideItsOwnHandler();
    void replacedWindowsAreReleased();
    void lateStartUpWindowsReplaceNoCurrentOne();
    void startUpFinishesAfterTheFirstPaint();
    void designedFamiliesAreLiberationSans_data();
    void designedFamiliesAreLiberationSans();
    void windowsNameTheInstalledFamily();
    void handlerErrorsAreReported_data();
    void handlerErrorsAreReported();
    void realMessageBoxes();
    void quotedTextKeepsItsDirectionToItself_data();
    void quotedTextKeepsItsDirectionToItself();
    void exitEndsTheProgram();
};

void TestShell::startState() {
    QVERIFY(GeneralFORM->isVisible());
    QCOMPARE(GeneralFORM->windowTitle(), title);
    QCOMPARE(GeneralFORM->size(), QSize(912, 412));
    QCOMPARE(Application->MainForm(), GeneralFORM);
    QCOMPARE(liveWindows(), 13);
    for (QWidget* w : Application->Forms().mid(1)) {
        QVERIFY(!w->isVisible());
        QVERIFY(w->isWindow());
    }
    QVERIFY(FractalHelp);
    QCOMPARE(visiblePanels(), QStringList{"MenuRam"});
    QVERIFY(GeneralFORM->Image2->isVisible());
    QCOMPARE(GeneralFORM->focusWidget(), GeneralFORM->NumberV);

    // Keyboard order: as on the screen, the menu, then the panels column by column, each from
    // the top; the exit last.
    QStringList order;
    for (QWidget* w = GeneralFORM->nextInFocusChain(); w != GeneralFORM; w = w->nextInFocusChain())
        if (qobject_cast<QPushButton*>(w))
            order << w->objectName();
    QCOMPARE(order, (QStringList{"NumberV", "Help", "Button2", "Fibonachi", "Consta", "Button4", "AnalizButton",
                                 "Calku", "Primes", "Button10", "Button3", "Frakt", "Button1", "Button15", "Button16",
                                 "Button20", "Button6", "Button7", "Exit"}));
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

// Inside every panel, wherever no control lies, the window's white shows: no grey veil over
// the panel, and so no stripes where labels lie.
void TestShell::panelsAreWhite() {
    QStringList seen, faults;
    for (const QStringList& path : {QStringList{"Help"}, QStringList{"NumberV", "Button2", "Primes"},
                                    QStringList{"NumberV", "Consta"}, QStringList{"NumberV", "Button4"}}) {
        press(path);
        const QImage window = GeneralFORM->grab().toImage();
        for (QGroupBox* panel : GeneralFORM->findChildren<QGroupBox*>()) {
            if (!panel->isVisible() || panel->window() != GeneralFORM)
                continue;
            seen << panel->objectName();
            const QList<QWidget*> controls = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            int top = panel->height();
            for (const QWidget* control : controls)
                top = std::min(top, control->y());
            int grey = 0;
            for (int y = top; y < panel->height() - 4; ++y)
                for (int x = 4; x < panel->width() - 4; ++x) {
                    const bool onControl = std::any_of(controls.begin(), controls.end(), [&](const QWidget* c) {
                        return c->isVisible() && c->geometry().contains(x, y);
                    });
                    grey += !onControl && window.pixel(panel->pos() + QPoint(x, y)) != qRgb(255, 255, 255);
                }
            if (grey)
                faults << QString("%1: %2 pixels not white").arg(panel->objectName()).arg(grey);
        }
    }
    seen.removeDuplicates();
    QCOMPARE(seen.size(), 7);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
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
    press(path.mid(0, path.size() - 1)); // the switching buttons
    const QStringList panels = visiblePanels();
    press({path.last()}); // the opening button
    TForm* opened = current();
    QVERIFY(opened != before);
    QVERIFY(opened->isVisible());
    QCOMPARE(opened->windowTitle(), caption);
    QCOMPARE(opened->size(), size);
    QVERIFY(opened->isWindow());
    // No buttons in the caption bar, but a minimise button on the fractal window (with which
    // Qt also marks a system menu; what the window manager is asked for has none).
    const bool fractal = opened == FractalForm;
    QCOMPARE(bool(opened->windowFlags() & Qt::WindowMinimizeButtonHint), fractal);
    QVERIFY(!(opened->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(fractal || !(opened->windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(!before || !before->isVisible());
    QCOMPARE(visiblePanels(), panels); // opening changes no panel
    // An ordinary window of its own, tied to no other: a window manager then lets the main
    // menu come to the front over it. Not modal, so the menu stays usable.
    QCOMPARE(opened->windowType(), Qt::Window);
    QVERIFY(!opened->parentWidget());
    QVERIFY(!opened->windowHandle()->transientParent());
    QCOMPARE(opened->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());

    QPushButton* close = closeButtonOf(opened);
    QVERIFY(close);
    Click(close);
    QVERIFY(!opened->isVisible());
    QVERIFY(GeneralFORM->isVisible());
}

void TestShell::centringIsExact_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("origin");
    const QRect screen(0, 0, 1280, 1024);
    QTest::newRow("lesson, even space") << screen << QSize(816, 295) << QPoint(232, 364);
    QTest::newRow("main menu") << screen << QSize(912, 412) << QPoint(184, 306);
    QTest::newRow("fractals, odd space both ways") << screen << QSize(985, 603) << QPoint(147, 210);
    QTest::newRow("as large as the area") << screen << QSize(1280, 1024) << QPoint(0, 0);
    QTest::newRow("one pixel larger") << screen << QSize(1281, 1025) << QPoint(-1, -1);
    QTest::newRow("two pixels larger") << screen << QSize(1282, 1026) << QPoint(-1, -1);
    QTest::newRow("three pixels larger") << screen << QSize(1283, 1027) << QPoint(-2, -2);
    QTest::newRow("area beside a panel") << QRect(48, 24, 1232, 1000) << QSize(816, 295) << QPoint(256, 376);
    QTest::newRow("second screen") << QRect(1280, 0, 1024, 768) << QSize(711, 318) << QPoint(1436, 225);
}

void TestShell::centringIsExact() {
    QFETCH(QRect, available);
    QFETCH(QSize, size);
    QFETCH(QPoint, origin);
    QCOMPARE(CentredOrigin(available, size), origin);
}

// A window opened at the screen's centre is placed there by the same rule.
void TestShell::sectionOpensCentred() {
    press({"NumberV", "Calku"});
    QCOMPARE(Form666->pos(), CentredOrigin(Form666->screen()->availableGeometry(), Form666->size()));
    Click(closeButtonOf(Form666));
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

// A window replaced while one of its handlers runs is never destroyed under that handler.
// Replaced by the handler itself, it is released once the handler has returned. Replaced
// while the handler waits in a modal box (the box's loop handles timers, and an
// accessibility action can still press the main menu's buttons), it is kept, hidden.
void TestShell::windowReplacedInsideItsOwnHandler() {
    press({"NumberV", "Button2", "Primes", "Button7"});
    QPointer<TForm> replacing = PrimesForm;
    auto* button = new QPushButton(replacing);
    button->show();
    bool aliveInside = false;
    replacing->Bind(button, &QPushButton::clicked, [&] {
        GeneralFORM->Button7Click(); // replaces this very window
        QCoreApplication::processEvents();
        aliveInside = replacing && !replacing->isVisible();
    });
    Click(button);
    QVERIFY(aliveInside);
    QVERIFY(PrimesForm != replacing);
    Fixture::FlushDeletes();
    QVERIFY(replacing.isNull());

    QPointer<TForm> waiting = PrimesForm;
    auto* askButton = new QPushButton(waiting);
    askButton->show();
    bool aliveAfterBox = false;
    waiting->Bind(askButton, &QPushButton::clicked, [&] {
        // Comes inside the box's loop, as the click of an accessibility action would.
        QTimer::singleShot(0, [] { GeneralFORM->Run([] { GeneralFORM->Button7Click(); }); });
        const SeenBox seen = showReal([] { ShowMessage(QStringLiteral("Вопрос")); });
        aliveAfterBox = seen.shown == 1 && waiting && !waiting->isVisible();
    });
    Click(askButton);
    QVERIFY(aliveAfterBox);
    QVERIFY(PrimesForm != waiting);
    Fixture::FlushDeletes();
    QVERIFY(waiting);
    delete waiting.data(); // kept to the program's end; the windows counted below are the others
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

// The program builds its section windows once the main window is on screen. A section opened
// before that keeps being the current one; every other reference gets its start-up window.
void TestShell::lateStartUpWindowsReplaceNoCurrentOne() {
    press({"NumberV", "Fibonachi"});
    TForm* opened = FibonachiForm;
    const int before = liveWindows();
    QPointer<TForm> pi = PiForm;
    PiForm = nullptr; // as if its start-up window were not built yet
    CreateSectionWindows();
    QCOMPARE(FibonachiForm, opened);
    QVERIFY(FibonachiForm->isVisible());
    QVERIFY(PiForm && PiForm != pi && !PiForm->isVisible());
    QCOMPARE(liveWindows(), before + 1);
    delete pi.data();
    Click(closeButtonOf(FibonachiForm));
}

// The rest of the start-up waits for the main window's first paint, and then happens once.
void TestShell::startUpFinishesAfterTheFirstPaint() {
    QPointer<TForm> pi = PiForm;
    PiForm = nullptr;
    Application->setWindowIcon(QIcon());
    FinishStartUpOnceShown();
    QCoreApplication::processEvents();
    QVERIFY(!PiForm); // not painted yet
    GeneralFORM->repaint();
    QTRY_VERIFY(PiForm);
    QVERIFY(PiForm != pi && !PiForm->isVisible());
    QVERIFY(!Application->windowIcon().availableSizes().isEmpty());
    TForm* built = PiForm;
    GeneralFORM->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(PiForm, built); // a later paint builds nothing
    delete pi.data();
}

void TestShell::designedFamiliesAreLiberationSans_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << false;
    QTest::newRow("MS Sans Serif, bold") << "MS Sans Serif" << true;
    QTest::newRow("Tahoma") << "Tahoma" << false;
}

// A font that names a designed family draws Liberation Sans' letters, and a character that
// family lacks (a pasted airplane, a letter of another script) still comes from another
// installed family, as in any Qt program.
void TestShell::designedFamiliesAreLiberationSans() {
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFont font(family);
    font.setPixelSize(11);
    font.setBold(bold);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(font).bold(), bold);
    QFont liberation(QStringLiteral("Liberation Sans"));
    liberation.setPixelSize(11);
    liberation.setBold(bold);
    const QString text = QString::fromUtf8("Простые числа 1,5 + 2");
    QCOMPARE(QFontMetrics(font).horizontalAdvance(text), QFontMetrics(liberation).horizontalAdvance(text));
    QVERIFY(QFontMetrics(font).inFontUcs4(0x2708)); // AIRPLANE, not in Liberation Sans
}

// Where a window's design names "MS Sans Serif" or "Tahoma", the window names Liberation Sans
// itself, so that no lookup of a missing family ever happens (it would make Qt ask fontconfig
// for fallbacks of that name).
void TestShell::windowsNameTheInstalledFamily() {
    QStringList others;
    for (QWidget* w : QApplication::allWidgets())
        if (w->font().family() != QStringLiteral("Liberation Sans"))
            others << w->objectName() + ": " + w->font().family();
    QCOMPARE(others, QStringList());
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
    QTest::newRow("letter after quotes gets a full stop") << "'' is not"
                                                          << "'' is not.";
    QTest::newRow("closing quote kept") << "'x'"
                                        << "'x'";
    QTest::newRow("bracket kept") << "(x)"
                                  << "(x)";
    QTest::newRow("slash, just after the full stop, gets one") << "a/"
                                                               << "a/.";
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

// The boxes themselves, as the pupil sees them: an error that a handler of the lesson does
// not catch, and a complaint of the fractal window.
void TestShell::realMessageBoxes() {
    press({"NumberV", "Calku"});
    const auto key = [](const char* name) { Click(Form666->findChild<QPushButton*>(name)); };
    key("Digit4");
    key("Button2");                                          // -/+
    const SeenBox error = showReal([&] { key("Button1"); }); // sqrt of -4
    QCOMPARE(error.shown, 1);
    QCOMPARE(error.icon, QMessageBox::Critical);
    QCOMPARE(error.caption, title);
    QCOMPARE(error.text, QStringLiteral("Invalid floating point operation."));
    QCOMPARE(error.buttons, 1);
    QCOMPARE(error.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(Form666->Edit1->text(), QStringLiteral("-4")); // and the window goes on
    Click(closeButtonOf(Form666));

    press({"NumberV", "Button4", "Frakt"});
    Click(FractalForm->rb1);
    const SeenBox complaint = showReal([] { Click(FractalForm->KvadratButton); }); // no x typed
    QCOMPARE(complaint.shown, 1);
    QCOMPARE(complaint.icon, QMessageBox::NoIcon);
    QCOMPARE(complaint.caption, title);
    QCOMPARE(complaint.text, QStringLiteral("Вводите только целые числа")); // no full stop added
    QCOMPARE(complaint.buttons, 1);
    QCOMPARE(complaint.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    Click(closeButtonOf(FractalForm));
    QVERIFY(Fixture::TakeMessages().isEmpty()); // neither went to the recording sink
}

void TestShell::quotedTextKeepsItsDirectionToItself_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("Hebrew between digits") << QStringLiteral("12שלום34");
    QTest::newRow("Arabic first") << QStringLiteral("سبعة 7");
    QTest::newRow("an override left open") << QStringLiteral("\u202E12ab");
    QTest::newRow("an isolate's end, then an override") << QStringLiteral("1\u2069\u202E2");
}

// A typed answer in right-to-left letters, or with directional controls, is quoted in the
// lesson's error report; the box lays the message out as it lays out any other: left to
// right, the quote first and the designed words after it, each in its place.
void TestShell::quotedTextKeepsItsDirectionToItself() {
    QFETCH(QString, answer);
    press({"NumberV", "Calku"});
    Form666->edt1->setText(answer);
    const SeenBox box = showReal([] { Click(Form666->btn1); });
    Click(closeButtonOf(Form666));
    QCOMPARE(box.shown, 1);
    const QString words = QStringLiteral("' is not a valid integer value.");
    QVERIFY2(box.text.startsWith(u'\'') && box.text.endsWith(words), qPrintable(box.text));
    QVERIFY2(box.text.contains(answer), qPrintable(box.text));

    // The box's label lays its text out as a rich-text document does.
    QTextDocument document;
    document.setDefaultFont(box.font);
    document.setPlainText(box.text);
    document.size(); // lays it out
    const QTextBlock block = document.firstBlock();
    QCOMPARE(block.textDirection(), Qt::LeftToRight);
    const QTextLine line = block.layout()->lineAt(0);
    const qsizetype tail = box.text.size() - words.size();
    for (qsizetype i = tail; i < box.text.size(); ++i)
        QVERIFY2(line.cursorToX(int(i)) < line.cursorToX(int(i + 1)), qPrintable(QString::number(i)));
    for (qsizetype i = 0; i < tail; ++i) // the quote stays to the left of the words
        QVERIFY2(line.cursorToX(int(i)) <= line.cursorToX(int(tail)), qPrintable(QString::number(i)));
    QCOMPARE(line.cursorToX(0), line.naturalTextRect().left());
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
