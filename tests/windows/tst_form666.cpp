// The lesson window driven through its real keys, typed characters and exercise controls.
#include "Fixture.h"

#include "lessons/CalculatorDisplay.h"
#include "lessons/Form666.h"
#include "lessons/calculator.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

// Opens a fresh lesson window from the main menu, with the registers as a freshly started
// program has them once the window is open.
TForm666* OpenFresh() {
    // The three Calculator registers are globals that outlive each window, as
    // registersOutliveTheWindow shows. Every test therefore starts from the values a newly started
    // program has. After clicking NumberV and Calku, FlushDeletes runs before Form666 is returned,
    // since reopening can give Form666 a new window, as reopeningMidTypingWithBadNumberStillOpens
    // checks.
    Calculator::Accumulator = 0;
    Calculator::PendingOperation = QStringLiteral("=");
    Calculator::EntryInProgress = false;
    Fixture::Click(GeneralFORM->NumberV);
    Fixture::Click(GeneralFORM->Calku);
    Fixture::FlushDeletes();
    return Form666;
}

// Shown returns the calculator display, Edit1, as text.
QString Shown() { return Form666->Edit1->text(); }

// Only buttons at or right of Edit1's x, 560, are searched, so the lesson's own buttons on the
// left never match a calculator caption. An unknown caption aborts the whole run through qFatal
// instead of failing one test.
QPushButton* Key(const QString& caption) {
    for (QPushButton* key : Form666->findChildren<QPushButton*>())
        if (key->text() == caption && key->x() >= Form666->Edit1->x())
            return key;
    qFatal("no key %s", qPrintable(caption));
}

// Captions are separated by single spaces and empty pieces are skipped, so "1 0 +" clicks "1", "0"
// and "+". A caption that contains a space cannot be clicked this way.
void Click(const QString& keys) {
    for (const QString& caption : keys.split(u' ', Qt::SkipEmptyParts))
        Fixture::Click(Key(caption));
}

// Types characters where the focus is, as the keyboard would.
void Type(const QString& characters) {
    // The focus widget is looked up again for each character because a keystroke can move the
    // focus. The form itself receives the key when nothing has focus, and '\r' is sent as the
    // Return key.
    for (QChar c : characters) {
        QWidget* target = Form666->focusWidget() ? Form666->focusWidget() : Form666;
        if (c == u'\r')
            QTest::keyClick(target, Qt::Key_Return);
        else
            QTest::keyClicks(target, QString(c));
    }
}

// MessageTexts drains all pending messages and prefixes each with its kind, so a test compares the
// kind and the text in a single string list.
QStringList MessageTexts() {
    QStringList texts;
    for (const ShownMessage& m : Fixture::TakeMessages())
        texts << QString(m.kind == MessageKind::Error ? "error: " : "message: ") + m.text;
    return texts;
}

// ExerciseControls lists the 28 lesson controls whose visibility changes from stage to stage; lbl1
// is left out because it is always visible. Stage compares against this list, so a control missing
// here is ignored.
const QStringList ExerciseControls{"lbl2",  "lbl3",  "lbl4",  "lbl5",  "lbl7",  "lbl8",  "lbl10",
                                   "lbl11", "lbl12", "lbl6",  "lbl13", "lbl14", "lbl15", "lbl16",
                                   "lbl17", "lbl18", "lbl19", "lbl20", "edt1",  "edt2",  "edt3",
                                   "btn1",  "btn4",  "btn5",  "btn3",  "btn6",  "btn7",  "btn8"};

// The exercise controls each stage shows (lbl1 is always there).
QStringList StageControls(int stage) {
    // Stages 1 to 3 each use edt1 with their own buttons, while stages 4 and 5 share the puzzle
    // set. Stage 4 adds the btn7 button and stage 5 adds the lbl20 label instead.
    const QStringList puzzle{"lbl6",  "lbl13", "lbl14", "lbl15", "lbl16", "lbl17",
                             "lbl18", "lbl19", "edt2",  "edt3",  "btn8"};
    switch (stage) {
    case 1:
        return {"lbl2", "lbl3", "lbl4", "lbl5", "edt1", "btn1"};
    case 2:
        return {"lbl7", "lbl8", "edt1", "btn4", "btn3"};
    case 3:
        return {"lbl10", "lbl11", "lbl12", "edt1", "btn5", "btn6"};
    case 4:
        return puzzle + QStringList{"btn7"};
    default:
        return puzzle + QStringList{"lbl20"};
    }
}

// The visible controls are compared to each stage's list as sets, so their order does not matter.
// When no stage matches exactly, the function warns with the visible names and returns 0, which
// fails the callers' QCOMPARE.
int Stage() {
    QStringList shown;
    for (const QString& name : ExerciseControls)
        if (Form666->findChild<QWidget*>(name)->isVisible())
            shown << name;
    for (int stage = 1; stage <= 5; ++stage) {
        QStringList expected = StageControls(stage);
        if (QSet<QString>(expected.begin(), expected.end()) == QSet<QString>(shown.begin(), shown.end()))
            return stage;
    }
    qWarning() << "no stage shows" << shown;
    return 0;
}

// WrongAnswer carries the "message: " prefix of MessageTexts, because a wrong answer is shown as a
// plain message and not as an error.
const QString WrongAnswer = QStringLiteral("message: Вы произвели неправильный подсчёт");

} // namespace

class TestForm666 : public QObject {
    Q_OBJECT
private slots:
    // This runs once, before init opens a window. It checks that the hidden window built at
    // start-up left the registers at pending "=", with no entry in progress and an accumulator of
    // 0.
    void initTestCase() {
        // The lesson window created hidden at start-up has pressed "=" and nothing else.
        QVERIFY(Form666 && !Form666->isVisible());
        QCOMPARE(Calculator::PendingOperation, QStringLiteral("="));
        QCOMPARE(Calculator::EntryInProgress, false);
        QCOMPARE(Calculator::Accumulator, 0.0);
    }
    void init() {
        OpenFresh();
        Fixture::TakeMessages();
    }
    // Every test must consume each message it caused; any message left over fails the test here.
    void cleanup() { QCOMPARE(MessageTexts(), QStringList()); }

    void opensReadyForTyping();
    void controlsAtDesignedPlaces_data();
    void controlsAtDesignedPlaces();
    void lessonTextFitsLeftOfCalculator();
    void tabOrder();
    void clickedSequences_data();
    void clickedSequences();
    void typedCharacters_data();
    void typedCharacters();
    void enterOnFocusedKeyPressesOnlyThatKey();
    void typingWhereItDoesNothing_data();
    void typingWhereItDoesNothing();
    void errorsReportedAndNothingChanges_data();
    void errorsReportedAndNothingChanges();
    void registersOutliveTheWindow();
    void reopeningMidTypingCompletesOutOfSight_data();
    void reopeningMidTypingCompletesOutOfSight();
    void reopeningMidTypingWithBadNumberStillOpens();
    void stagesWalkForwardAndBack();
    void linesReadWhole_data();
    void linesReadWhole();
    void answers_data();
    void answers();
    void longDisplayShowsItsEnd();
    void randomTypingAndClicks();
};

// A new window shows "0" with the focus on the display, the first stage's controls, and three
// empty answer boxes.
void TestForm666::opensReadyForTyping() {
    QVERIFY(Form666->isVisible());
    QCOMPARE(Form666->windowTitle(), QStringLiteral("Калькулятор"));
    QCOMPARE(Form666->size(), QSize(816, 295));
    QCOMPARE(Form666->font().pixelSize(), 19);
    QVERIFY(Form666->font().bold());
    QCOMPARE(Shown(), QStringLiteral("0"));
    QCOMPARE(Form666->focusWidget(), static_cast<QWidget*>(Form666->Edit1));
    QCOMPARE(Stage(), 1);
    for (const char* box : {"edt1", "edt2", "edt3"})
        QVERIFY(Form666->findChild<QLineEdit*>(box)->text().isEmpty());
}

// Each row's tag is the control's objectName, and controlsAtDesignedPlaces finds the control by
// that tag. The key lambda defaults to a 50×40 control with a 19-pixel font, and every row expects
// bold. The expected text is read through the "text" property, so buttons and line edits are
// checked the same way.
void TestForm666::controlsAtDesignedPlaces_data() {
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    const auto key = [](const char* name, int x, int y, const char* text, int w = 50, int h = 40, int px = 19) {
        QTest::newRow(name) << QRect(x, y, w, h) << px << true << QString::fromUtf8(text);
    };
    QTest::newRow("Edit1") << QRect(560, 0, 241, 24) << 13 << true << "0";
    key("Button1", 560, 24, "sqrt", 50, 40, 16);
    key("btn2", 608, 24, "Sqr", 49, 41, 17);
    key("Button2", 656, 24, "-/+", 49, 41);
    key("Button12", 704, 24, "+");
    key("Button15", 752, 24, "/");
    key("Digit1", 560, 64, "1");
    key("Digit2", 608, 64, "2");
    key("Digit3", 656, 64, "3");
    key("Button17", 704, 64, "C");
    key("Button14", 752, 64, "*");
    key("Digit4", 560, 104, "4");
    key("Digit5", 608, 104, "5");
    key("Digit6", 656, 104, "6");
    key("Zap", 704, 104, ",");
    key("Button13", 752, 104, "-");
    key("Digit7", 560, 144, "7");
    key("Digit8", 608, 144, "8");
    key("Digit9", 656, 144, "9");
    key("Digit0", 704, 144, "0");
    key("Button16", 752, 144, "=");
    key("Button3", 560, 184, "Выход", 241, 41);
    QTest::newRow("edt1") << QRect(0, 96, 185, 32) << 19 << true << "";
    QTest::newRow("edt2") << QRect(0, 208, 185, 32) << 19 << true << "";
    QTest::newRow("edt3") << QRect(216, 208, 185, 32) << 19 << true << "";
    // btn1, btn4 and btn5 share one place, as do btn3 and btn6. Only the buttons of the current
    // stage are visible there.
    key("btn1", 424, 96, "Далее", 105, 33, 17);
    key("btn4", 424, 96, "Далее", 105, 33, 17);
    key("btn5", 424, 96, "Далее", 105, 33, 17);
    key("btn3", 296, 96, "Назад", 105, 33, 17);
    key("btn6", 296, 96, "Назад", 105, 33, 17);
    key("btn7", 408, 248, "Конец", 105, 33, 17);
    key("btn8", 408, 208, "Назад", 105, 33, 17);
}

void TestForm666::controlsAtDesignedPlaces() {
    QFETCH(QRect, geometry);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    auto* control = Form666->findChild<QWidget*>(QTest::currentDataTag());
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->property("text").toString(), text);
}

// There are 19 lesson labels: lbl1 plus the 18 labels in ExerciseControls. Each label's text,
// measured from its x, must end inside its own geometry; right() is x + width - 1, hence the +1.
// It must also end left of 560, where the calculator column begins.
void TestForm666::lessonTextFitsLeftOfCalculator() {
    const QRegularExpression lessonLine(QStringLiteral("^lbl\\d+$"));
    const auto labels = Form666->findChildren<QLabel*>(lessonLine);
    QCOMPARE(labels.size(), 19);
    for (const QLabel* label : labels) {
        QCOMPARE(label->font().pixelSize(), 17);
        const int right = label->x() + label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(right <= label->geometry().right() + 1 && right < 560, qPrintable(label->objectName()));
    }
    // Texts are kept exactly, doubled and edge spaces included.
    QCOMPARE(Form666->lbl5->text(),
             QStringLiteral(" из получившихся значений в поле чтобы проверить правильность вычислений."));
    QCOMPARE(Form666->lbl13->text(),
             QStringLiteral("К одному купцу, очень богатому, как-то пришёл  человек с очень  странным "));
    QVERIFY(Form666->lbl1->font().bold() && Form666->lbl20->font().bold());
    QVERIFY(!Form666->lbl2->font().bold());
}

// The focus chain is walked once around, starting and ending at Edit1, and only widgets that
// accept Tab focus are kept, so labels drop out. The do-while keeps Edit1 as the first entry.
void TestForm666::tabOrder() {
    const QStringList expected{"Edit1",    "Digit1",   "Digit2",   "Digit3",   "Digit4",  "Digit5",   "Digit6",
                               "Digit7",   "Digit8",   "Digit9",   "Digit0",   "Zap",     "Button12", "Button13",
                               "Button14", "Button15", "Button16", "Button17", "Button1", "Button2",  "Button3",
                               "btn2",     "edt1",     "btn1",     "btn4",     "btn3",    "btn5",     "btn6",
                               "btn7",     "btn8",     "edt2",     "edt3"};
    QStringList chain;
    QWidget* w = Form666->Edit1;
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != Form666->Edit1);
    QCOMPARE(chain, expected);
}

void TestForm666::clickedSequences_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");
    // Operations apply strictly left to right with no precedence: 2 + 3 gives 5, and 5 × 4 gives
    // 20.
    QTest::newRow("left to right") << "2 + 3 * 4 ="
                                   << "20";
    // After the division by zero the accumulator still holds 7, so "+ 1 =" shows 8.
    QTest::newRow("division by zero then continue") << "7 / 0 = + 1 ="
                                                    << "8";
    // A comma pressed right after an operation does not make the 3 a fraction: 5 + 3 gives 8.
    QTest::newRow("comma after operation") << "5 + , 3 ="
                                           << "8";
    // sqrt turns 9 into 3, and with the pending "+" the "=" gives 6, that is, 3 + 3 and not 5 + 3.
    QTest::newRow("unary replaces left operand") << "5 + 9 sqrt ="
                                                 << "6";
    // C resets the left operand to 0 but keeps the pending "*", so the "=" gives 0 × 5 = 0.
    QTest::newRow("clear keeps pending operation") << "2 * C 5 ="
                                                   << "0";
    // The quotient is shown with a decimal comma and 15 significant digits.
    QTest::newRow("two thirds") << "2 / 3 ="
                                << "0,666666666666667";
    QTest::newRow("nines") << "1 2 3 4 5 6 7 8 9 * 9 ="
                           << "1111111101";
    // A leading zero stays in the number being typed.
    QTest::newRow("zero in front") << "5 + 0 7"
                                   << "07";
}

void TestForm666::clickedSequences() {
    QFETCH(QString, keys);
    QFETCH(QString, display);
    Click(keys);
    QCOMPARE(Shown(), display);
}

// Return on the display acts as "=", while a typed '=' character is ignored: "2+3=" still shows
// the 3 being typed. A '.' acts as the comma, and letters, spaces and C do nothing, so "7C c x 8"
// shows 78.
void TestForm666::typedCharacters_data() {
    QTest::addColumn<QString>("characters");
    QTest::addColumn<QString>("display");
    QTest::newRow("enter on the display is equals") << "2+3\r"
                                                    << "5";
    QTest::newRow("equals sign is no key") << "2+3="
                                           << "3";
    QTest::newRow("point is the comma") << ".5*2\r"
                                        << "1";
    QTest::newRow("comma") << "1,25-1\r"
                           << "0,25";
    QTest::newRow("division and multiplication") << "9/4*2\r"
                                                 << "4,5";
    QTest::newRow("letters, space and C do nothing") << "7C c x 8"
                                                     << "78";
}

void TestForm666::typedCharacters() {
    QFETCH(QString, characters);
    QFETCH(QString, display);
    Type(characters);
    QCOMPARE(Shown(), display);
    QCOMPARE(Form666->focusWidget(), static_cast<QWidget*>(Form666->Edit1));
}

// After the "5" click the Digit5 key keeps the focus, and Return presses it again, giving 55
// instead of "=". The "=" click gives 2 + 551 = 553. A second "=" through Return leaves 553, so
// repeating "=" does not add again.
void TestForm666::enterOnFocusedKeyPressesOnlyThatKey() {
    Click("2 + 5"); // the "5" key keeps the focus
    QCOMPARE(Form666->focusWidget()->objectName(), QStringLiteral("Digit5"));
    Type("\r");
    QCOMPARE(Shown(), QStringLiteral("55"));
    Type("1"); // digits typed on a focused key still reach the calculator
    QCOMPARE(Shown(), QStringLiteral("551"));
    Fixture::Click(Key("="));
    QCOMPARE(Shown(), QStringLiteral("553"));
    Type("\r"); // "=" focused: pressed once more, which changes nothing
    QCOMPARE(Shown(), QStringLiteral("553"));
}

void TestForm666::typingWhereItDoesNothing_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("sign change key") << "Button2";
    QTest::newRow("square key") << "btn2";
    QTest::newRow("exit key") << "Button3";
    QTest::newRow("answer box") << "edt1";
    QTest::newRow("next button") << "btn1";
}

// Typing "4" first puts an entry in progress. On these focused controls the typed digits and
// operators must not reach the calculator, so the display stays 4 and "=" stays pending. In edt1
// the characters land in the box itself, and Return there does not act as "=".
void TestForm666::typingWhereItDoesNothing() {
    QFETCH(QString, focus);
    Type("4");
    Form666->findChild<QWidget*>(focus)->setFocus();
    QCOMPARE(Form666->focusWidget()->objectName(), focus);
    QTest::keyClicks(Form666->focusWidget(), "12+3*");
    QCOMPARE(Shown(), QStringLiteral("4"));
    QCOMPARE(Calculator::EntryInProgress, true);
    QCOMPARE(Calculator::PendingOperation, QStringLiteral("="));
    if (focus == u"edt1") {
        QCOMPARE(Form666->edt1->text(), QStringLiteral("12+3*"));
        QTest::keyClick(Form666->edt1, Qt::Key_Return);
        QCOMPARE(Shown(), QStringLiteral("4"));
        QCOMPARE(Calculator::EntryInProgress, true);
    }
    QVERIFY(Form666->isVisible());
}

// "4 -/+" gives -4, whose square root fails. After "7 / 0 =" the display holds the division
// message, which sqrt then tries to read as a number. 10000000 squared twice is 1E28; the comma
// appended to it makes "1E28,", which "*" cannot read. Five squarings reach 1E224, and a sixth
// would be 1E448, beyond the largest double, about 1.8E308.
void TestForm666::errorsReportedAndNothingChanges_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("message");
    QTest::newRow("root of negative") << "4 -/+"
                                      << "sqrt"
                                      << "Invalid floating point operation.";
    QTest::newRow("division message is no number") << "7 / 0 ="
                                                   << "sqrt"
                                                   << "'Делить на 0 нельзя' is not a valid floating point value.";
    QTest::newRow("scientific with comma") << "1 0 0 0 0 0 0 0 Sqr Sqr ,"
                                           << "*"
                                           << "'1E28,' is not a valid floating point value.";
    QTest::newRow("overflow") << "1 0 0 0 0 0 0 0 Sqr Sqr Sqr Sqr Sqr"
                              << "Sqr"
                              << "Floating point overflow.";
}

// The display and all three registers are saved before the failing key. The key must report
// exactly one error, change none of them, and leave the window usable afterwards.
void TestForm666::errorsReportedAndNothingChanges() {
    QFETCH(QString, keys);
    QFETCH(QString, failing);
    QFETCH(QString, message);
    Click(keys);
    const QString display = Shown();
    const double accumulator = Calculator::Accumulator;
    const QString pending = Calculator::PendingOperation;
    const bool entry = Calculator::EntryInProgress;
    Click(failing);
    QCOMPARE(MessageTexts(), QStringList{"error: " + message});
    QCOMPARE(Shown(), display);
    QCOMPARE(Calculator::Accumulator, accumulator);
    QCOMPARE(Calculator::PendingOperation, pending);
    QCOMPARE(Calculator::EntryInProgress, entry);
    // The window stays usable.
    Click("C 2 + 2 =");
    QCOMPARE(Shown(), QStringLiteral("4"));
}

// "2 + 3 =" leaves 5 in the accumulator. The reopened window shows 0, yet "+ 1 =" gives 6 because
// the register survived closing.
void TestForm666::registersOutliveTheWindow() {
    Click("2 + 3 = Выход");
    QVERIFY(!Form666->isVisible());
    Fixture::Click(GeneralFORM->Calku);
    QCOMPARE(Shown(), QStringLiteral("0"));
    Click("+ 1 =");
    QCOMPARE(Shown(), QStringLiteral("6"));
}

void TestForm666::reopeningMidTypingCompletesOutOfSight_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("afterReopening");
    QTest::addColumn<QString>("display");
    QTest::newRow("pending addition") << "2 + 3"
                                      << "+ 1 ="
                                      << "6";
    QTest::newRow("pending division by zero") << "7 / 0"
                                              << "+ 1 ="
                                              << "8";
    QTest::newRow("number only") << "4 2"
                                 << "* 2 ="
                                 << "84";
}

// When the window is reopened with an entry in progress, the pending operation is completed out of
// sight. Afterwards the display shows 0, "=" is pending and no entry is in progress. For example,
// 2 + 3 becomes 5, so "+ 1 =" gives 6, and 42 × 2 gives 84.
void TestForm666::reopeningMidTypingCompletesOutOfSight() {
    QFETCH(QString, keys);
    QFETCH(QString, afterReopening);
    QFETCH(QString, display);
    Click(keys + " Выход");
    QVERIFY(Calculator::EntryInProgress);
    Fixture::Click(GeneralFORM->Calku);
    QVERIFY(Form666->isVisible());
    QCOMPARE(Shown(), QStringLiteral("0"));
    QCOMPARE(Calculator::PendingOperation, QStringLiteral("="));
    QVERIFY(!Calculator::EntryInProgress);
    Click(afterReopening);
    QCOMPARE(Shown(), display);
}

// The out-of-sight "=" on reopening cannot read "1E28,", so it reports an error. The new window
// opens anyway, with the accumulator still 1e28 and the entry still in progress.
void TestForm666::reopeningMidTypingWithBadNumberStillOpens() {
    Click("1 0 0 0 0 0 0 0 Sqr Sqr , Выход");
    const TForm666* previous = Form666;
    Fixture::Click(GeneralFORM->Calku);
    QCOMPARE(MessageTexts(), QStringList{"error: '1E28,' is not a valid floating point value."});
    QVERIFY(Form666 != previous);
    QVERIFY(Form666->isVisible());
    QCOMPARE(Shown(), QStringLiteral("0"));
    QCOMPARE(Calculator::Accumulator, 1e28); // the failed "=" changed nothing
    QVERIFY(Calculator::EntryInProgress);
}

// A wrong answer shows WrongAnswer and keeps the stage. "Back" keeps the typed answers, and btn8
// returns to stage 3 from both stage 4 and stage 5. None of this changes the calculator display,
// and OpenFresh brings back stage 1 with empty boxes.
void TestForm666::stagesWalkForwardAndBack() {
    QCOMPARE(Stage(), 1);
    QTest::keyClicks(Form666->edt1, "87654321");
    Fixture::Click(Form666->btn1);
    QCOMPARE(Stage(), 2);
    QCOMPARE(Form666->edt1->text(), QStringLiteral("87654321")); // answers stay in the boxes
    Fixture::Click(Form666->btn4);
    QCOMPARE(MessageTexts(), QStringList{WrongAnswer});
    QCOMPARE(Stage(), 2);
    Fixture::Click(Form666->btn3);
    QCOMPARE(Stage(), 1);
    Fixture::Click(Form666->btn1);
    QCOMPARE(Stage(), 2);
    Form666->edt1->setText(QStringLiteral("99999999"));
    Fixture::Click(Form666->btn4);
    QCOMPARE(Stage(), 3);
    Fixture::Click(Form666->btn6);
    QCOMPARE(Stage(), 2);
    Fixture::Click(Form666->btn4);
    Form666->edt1->setText(QStringLiteral("123456789"));
    Fixture::Click(Form666->btn5);
    QCOMPARE(Stage(), 4);
    QVERIFY(Form666->edt2->text().isEmpty() && Form666->edt3->text().isEmpty());
    QTest::keyClicks(Form666->edt2, "1500000");
    QTest::keyClicks(Form666->edt3, "10737418");
    Fixture::Click(Form666->btn8);
    QCOMPARE(Stage(), 3);
    QCOMPARE(Form666->edt1->text(), QStringLiteral("123456789"));
    Fixture::Click(Form666->btn5);
    QCOMPARE(Stage(), 4);
    Fixture::Click(Form666->btn7);
    QCOMPARE(Stage(), 5);
    Fixture::Click(Form666->btn8);
    QCOMPARE(Stage(), 3);
    Fixture::Click(Form666->btn5);
    QCOMPARE(Form666->edt2->text(), QStringLiteral("1500000"));
    Fixture::Click(Form666->btn7);
    QCOMPARE(Stage(), 5);
    // The calculator is untouched by all of this, and a new window starts over.
    QCOMPARE(Shown(), QStringLiteral("0"));
    OpenFresh();
    QCOMPARE(Stage(), 1);
    QVERIFY(Form666->edt1->text().isEmpty());
}

void TestForm666::linesReadWhole_data() {
    QTest::addColumn<int>("stage");
    for (int stage = 1; stage <= 5; ++stage)
        QTest::addRow("stage %d", stage) << stage;
}

// Each line of the lesson painted alone, compared with the same place in the window: every
// dark pixel of its letters, the tails of "у", "р", "д", "ц" and of commas included, is dark
// in the window too, not covered by the line below it, the answer box or a button.
void TestForm666::linesReadWhole() {
    // Stages 1 to 3 need one right answer each, and std::min caps that walk at three steps. Stage
    // 5 additionally needs the puzzle answers and btn7.
    QFETCH(int, stage);
    const QStringList answers{"87654321", "99999999", "123456789"};
    QPushButton* const next[] = {Form666->btn1, Form666->btn4, Form666->btn5};
    for (int s = 1; s < std::min(stage, 4); ++s) {
        Form666->edt1->setText(answers[s - 1]);
        Fixture::Click(next[s - 1]);
    }
    if (stage == 5) {
        Form666->edt2->setText(QStringLiteral("1500000"));
        Form666->edt3->setText(QStringLiteral("10737418"));
        Fixture::Click(Form666->btn7);
    }
    QCOMPARE(Stage(), stage);

    const QImage window = Form666->grab().toImage();
    // A pixel counts as dark when its alpha is above 128 and its gray level is below 100. A dark
    // pixel in a label painted alone that is not dark at the same place in the whole window means
    // something covers it.
    const auto dark = [](QRgb pixel) { return qAlpha(pixel) > 128 && qGray(pixel) < 100; };
    QStringList faults;
    for (QLabel* label : Form666->findChildren<QLabel*>()) {
        if (!label->isVisible())
            continue;
        const QImage alone = label->grab().toImage();
        int covered = 0, lowest = -1;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                if (dark(alone.pixel(x, y)) && !dark(window.pixel(label->pos() + QPoint(x, y)))) {
                    ++covered;
                    lowest = y;
                }
        if (covered)
            faults
                << QString("%1: %2 pixels covered, down to row %3").arg(label->objectName()).arg(covered).arg(lowest);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    // The lines lie over the top of the answer box, yet a click there still reaches it.
    const QWidget* box = stage < 4 ? Form666->edt1 : Form666->edt2;
    // The probe sits 20 pixels right of the box's left edge and 1 pixel below its top edge, where
    // the lines above overlap the box. childAt must still return the box.
    QCOMPARE(Form666->childAt(box->pos() + QPoint(20, 1)), box);
}

// Stages 1 to 3 read edt1 as a 32-bit integer. Leading zeros, leading blanks and "$" hexadecimal
// are accepted, for example $5397FB1 is 87654321. Trailing blanks, inner spaces and fractions are
// rejected, as is 4382370625, which exceeds 4294967295. In stage 4 both boxes are read as floating
// point with a decimal comma, an exponent, surrounding blanks or a sign. A wrong first value stops
// before edt3 is read.
void TestForm666::answers_data() {
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("first");  // edt1, or edt2 in the puzzle
    QTest::addColumn<QString>("second"); // edt3
    QTest::addColumn<int>("reached");
    QTest::addColumn<QString>("message");
    const QString notInteger = QStringLiteral("error: '%1' is not a valid integer value.");
    const QString notNumber = QStringLiteral("error: '%1' is not a valid floating point value.");
    QTest::newRow("1 right") << 1 << "87654321"
                             << "" << 2 << "";
    QTest::newRow("1 leading zero") << 1 << "087654321"
                                    << "" << 2 << "";
    QTest::newRow("1 leading blanks") << 1 << "  87654321"
                                      << "" << 2 << "";
    QTest::newRow("1 hexadecimal") << 1 << "$5397FB1"
                                   << "" << 2 << "";
    QTest::newRow("1 reversed") << 1 << "12345678"
                                << "" << 1 << WrongAnswer;
    QTest::newRow("1 empty") << 1 << ""
                             << "" << 1 << notInteger.arg("");
    QTest::newRow("1 spaces inside") << 1 << "87 654 321"
                                     << "" << 1 << notInteger.arg("87 654 321");
    QTest::newRow("1 trailing blank") << 1 << "87654321 "
                                      << "" << 1 << notInteger.arg("87654321 ");
    QTest::newRow("1 beyond 32 bits") << 1 << "4382370625"
                                      << "" << 1 << notInteger.arg("4382370625");
    QTest::newRow("1 fraction") << 1 << "87654321,0"
                                << "" << 1 << notInteger.arg("87654321,0");
    QTest::newRow("2 right") << 2 << "99999999"
                             << "" << 3 << "";
    QTest::newRow("3 right") << 3 << "123456789"
                             << "" << 4 << "";
    QTest::newRow("3 negative") << 3 << "-123456789"
                                << "" << 3 << WrongAnswer;
    QTest::newRow("4 right") << 4 << "1500000"
                             << "10737418" << 5 << "";
    QTest::newRow("4 with fraction zeros") << 4 << "1500000,0"
                                           << "10737418,00" << 5 << "";
    QTest::newRow("4 exponent and blanks") << 4 << " 1,5E6 "
                                           << "+10737418" << 5 << "";
    QTest::newRow("4 kopecks kept") << 4 << "1500000"
                                    << "10737418,23" << 4 << WrongAnswer;
    QTest::newRow("4 first wrong, second not read") << 4 << "1550000"
                                                    << "" << 4 << WrongAnswer;
    QTest::newRow("4 first right, second empty") << 4 << "1500000"
                                                 << "" << 4 << notNumber.arg("");
    QTest::newRow("4 first not a number") << 4 << "1 500 000"
                                          << "10737418" << 4 << notNumber.arg("1 500 000");
    QTest::newRow("4 point is no separator") << 4 << "1500000.0"
                                             << "10737418" << 4 << notNumber.arg("1500000.0");
    QTest::newRow("4 huge") << 4 << "1E5000"
                            << "10737418" << 4 << notNumber.arg("1E5000");
    // The message keeps the whole text, past a NUL too; a pasted page it quotes by its beginning.
    const QString nul = QStringLiteral("12") + QChar(0) + QStringLiteral("34");
    QTest::newRow("1 NUL inside") << 1 << nul << "" << 1 << notInteger.arg(nul);
    QTest::newRow("1 a megabyte of digits")
        << 1 << QString(1'000'000, u'8') << "" << 1 << notInteger.arg(QString(60, u'8') + u'…');
    QTest::newRow("4 a million Cyrillic letters")
        << 4 << QString(1'000'000, u'ж') << "" << 4 << notNumber.arg(QString(60, u'ж') + u'…');
}

// After the walk, the box under test is edt2 in stage 4 and edt1 otherwise. edt3 is filled even in
// stages 1 to 3, where it is hidden. The forward button is btn7 in stage 4. Whether the answer
// passes or fails, both boxes must keep their text.
void TestForm666::answers() {
    QFETCH(int, stage);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, reached);
    QFETCH(QString, message);
    // Walk to the stage with the right answers, then give the answer under test.
    const char* rightAnswers[] = {"87654321", "99999999", "123456789"};
    QPushButton* next[] = {Form666->btn1, Form666->btn4, Form666->btn5};
    for (int s = 1; s < stage; ++s) {
        Form666->edt1->setText(QString::fromLatin1(rightAnswers[s - 1]));
        Fixture::Click(next[s - 1]);
    }
    QCOMPARE(Stage(), stage);
    QLineEdit* box = stage == 4 ? Form666->edt2 : Form666->edt1;
    box->setText(first);
    Form666->edt3->setText(second);
    Fixture::Click(stage == 4 ? Form666->btn7 : next[stage - 1]);
    QCOMPARE(MessageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(Stage(), reached);
    QCOMPARE(box->text(), first);
    QCOMPARE(Form666->edt3->text(), second);
}

// "1", 2000 zeros and ",5" make 2003 characters. "=" reports an overflow, since about 1E2000
// exceeds the double range. Copying the selection must still yield all 2003 characters.
void TestForm666::longDisplayShowsItsEnd() {
    // 2 000 typed digits and a comma: the display keeps them all and still reads as a number.
    Type("1");
    for (int i = 0; i < 2000; ++i)
        Key("0")->click();
    Type(",5");
    QCOMPARE(Shown().size(), 2003);
    QVERIFY(Shown().endsWith(u"0,5"));
    Form666->Edit1->repaint(); // draws only its end, without a crash
    Type("\r");
    QCOMPARE(MessageTexts(), QStringList{"error: Floating point overflow."});
    Form666->Edit1->selectAll();
    Form666->Edit1->copy();
    QCOMPARE(QGuiApplication::clipboard()->text().size(), 2003);
}

// The fixed seed 1717 gives the same 200 sequences of 25 steps on every run, each step randomly
// typing a character or clicking a key. Quoted texts may contain any character, so the pattern
// lets "." match line breaks. After each sequence only the three allowed errors may have appeared,
// the pending operation must be one of five, and the accumulator must be finite.
void TestForm666::randomTypingAndClicks() {
    const QString characters = QStringLiteral("0123456789,.+-*/\r=C x");
    const QStringList captions{"1", "9", "0", ",", "+", "-", "*", "/", "=", "C", "sqrt", "Sqr", "-/+"};
    const QRegularExpression allowed(
        QStringLiteral("^error: ('.*' is not a valid floating point value|Invalid floating point "
                       "operation|Floating point overflow)\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    QRandomGenerator random(1717);
    int reported = 0;
    for (int sequence = 0; sequence < 200; ++sequence) {
        Form666->Edit1->setFocus();
        for (int i = 0; i < 25; ++i) {
            if (random.bounded(2))
                Type(QString(characters[random.bounded(int(characters.size()))]));
            else
                Fixture::Click(Key(captions[random.bounded(int(captions.size()))]));
        }
        for (const QString& message : MessageTexts()) {
            ++reported;
            QVERIFY2(allowed.match(message).hasMatch(), qPrintable(message));
        }
        QVERIFY(QStringList({"=", "+", "-", "*", "/"}).contains(Calculator::PendingOperation));
        QVERIFY(std::isfinite(Calculator::Accumulator));
        // Every 50th sequence the window is closed with the exit key and reopened, which completes
        // any pending entry out of sight.
        if (sequence % 50 == 49) {
            Fixture::Click(Key("Выход"));
            Fixture::Click(GeneralFORM->Calku);
            Fixture::FlushDeletes();
        }
    }
    // At least one error must have been reported, so the error path was reached. The final
    // TakeMessages leaves nothing behind for cleanup to find.
    QVERIFY(reported > 0);
    Fixture::TakeMessages();
}

ARIFMORA_TEST_MAIN(TestForm666)
#include "tst_form666.moc"
