#include "lessons/Form666.h"

#include "common/numbers.h"
#include "lessons/calculator.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Language.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

TForm666* Form666 = nullptr;

// One row per calculator key, in tab order. A size of 0 × 0 is the usual 50 × 40; a font size
// of 0 is the window's bold font. "typed" lists the characters that press the key; "keys" says
// whether characters typed while the key has the focus reach the calculator at all; "spoken" is
// the name a screen reader gives a key whose caption is a symbol (none: the caption itself).
struct TForm666::KeyDesign {
    const char* name;
    const char* caption;
    int left, top, width, height;
    int pixelSize;
    KeyHandler click;
    const char16_t* typed;
    bool keys;
    const char* spoken;
};

const TForm666::KeyDesign TForm666::Keypad[] = {
    {"Digit1", "1", 560, 64, 0, 0, 0, &TForm666::DigitClick, u"1", true, ""},
    {"Digit2", "2", 608, 64, 0, 0, 0, &TForm666::DigitClick, u"2", true, ""},
    {"Digit3", "3", 656, 64, 0, 0, 0, &TForm666::DigitClick, u"3", true, ""},
    {"Digit4", "4", 560, 104, 0, 0, 0, &TForm666::DigitClick, u"4", true, ""},
    {"Digit5", "5", 608, 104, 0, 0, 0, &TForm666::DigitClick, u"5", true, ""},
    {"Digit6", "6", 656, 104, 0, 0, 0, &TForm666::DigitClick, u"6", true, ""},
    {"Digit7", "7", 560, 144, 0, 0, 0, &TForm666::DigitClick, u"7", true, ""},
    {"Digit8", "8", 608, 144, 0, 0, 0, &TForm666::DigitClick, u"8", true, ""},
    {"Digit9", "9", 656, 144, 0, 0, 0, &TForm666::DigitClick, u"9", true, ""},
    {"Digit0", "0", 704, 144, 0, 0, 0, &TForm666::DigitClick, u"0", true, ""},
    //: The key of the decimal separator: a comma in Russian, a point in English.
    {"Zap", ",", 704, 104, 0, 0, 0, &TForm666::ZapClick, u",.", true, QT_TRANSLATE_NOOP("TForm666", "Запятая")},
    {"Button12", "+", 704, 24, 0, 0, 0, &TForm666::ActionClick, u"+", true, QT_TRANSLATE_NOOP("TForm666", "Плюс")},
    {"Button13", "-", 752, 104, 0, 0, 0, &TForm666::ActionClick, u"-", true, QT_TRANSLATE_NOOP("TForm666", "Минус")},
    {"Button14", "*", 752, 64, 0, 0, 0, &TForm666::ActionClick, u"*", true, QT_TRANSLATE_NOOP("TForm666", "Умножить")},
    {"Button15", "/", 752, 24, 0, 0, 0, &TForm666::ActionClick, u"/", true, QT_TRANSLATE_NOOP("TForm666", "Разделить")},
    {"Button16", "=", 752, 144, 0, 0, 0, &TForm666::ActionClick, u"\r", true, QT_TRANSLATE_NOOP("TForm666", "Равно")},
    {"Button17", "C", 704, 64, 0, 0, 0, &TForm666::ZeroClick, u"", true, QT_TRANSLATE_NOOP("TForm666", "Сброс")},
    {"Button1", "sqrt", 560, 24, 0, 0, 16, &TForm666::Button1Click, u"", true,
     QT_TRANSLATE_NOOP("TForm666", "Квадратный корень")},
    {"Button2", "-/+", 656, 24, 49, 41, 0, &TForm666::Button2Click, u"", false,
     QT_TRANSLATE_NOOP("TForm666", "Сменить знак")},
    {"Button3", QT_TRANSLATE_NOOP("TForm666", "Выход"), 560, 184, 241, 41, 0, &TForm666::Button3Click, u"", false, ""},
    {"btn2", "Sqr", 608, 24, 49, 41, 17, &TForm666::btn2Click, u"", false, QT_TRANSLATE_NOOP("TForm666", "Квадрат")},
};

TForm666::TForm666(QWidget* parent) : TForm(parent, Placement::ScreenCenter) {
    setupUi(this);
    setupKeys();
    SetBackground(QColor(255, 251, 240)); // cream
    FinishSetup();
    fitLessonText();
    lessonTextOnTop();
    setupTabOrder();
    setStage(1, false);

    Bind(btn1, &QPushButton::clicked, &TForm666::btn1Click);
    Bind(btn4, &QPushButton::clicked, &TForm666::btn4Click);
    Bind(btn3, &QPushButton::clicked, &TForm666::btn3Click);
    Bind(btn5, &QPushButton::clicked, &TForm666::btn5Click);
    Bind(btn6, &QPushButton::clicked, &TForm666::btn6Click);
    Bind(btn7, &QPushButton::clicked, &TForm666::btn7Click);
    Bind(btn8, &QPushButton::clicked, &TForm666::btn8Click);

    // An error here is reported like any other; the window opens all the same.
    Run([this] { FormCreate(); });
}

void TForm666::setupKeys() {
    m_typingTargets = {this, Edit1};
    for (const KeyDesign& design : Keypad) {
        // The separator's key shows the separator of the interface's language.
        const QString caption = design.click == &TForm666::ZapClick ? QString(DecimalSeparator()) : tr(design.caption);
        auto* key = new QPushButton(caption, this);
        key->setObjectName(QLatin1String(design.name));
        key->setGeometry(design.left, design.top, design.width ? design.width : 50, design.height ? design.height : 40);
        if (design.pixelSize)
            key->setProperty("pixelSize", design.pixelSize);
        if (*design.spoken)
            key->setAccessibleName(tr(design.spoken));
        const KeyHandler click = design.click;
        Bind(key, &QPushButton::clicked, [this, key, click] { (this->*click)(key); });
        for (const char16_t* c = design.typed; *c; ++c)
            m_keyForCharacter.insert(QChar(*c), key);
        if (design.keys)
            m_typingTargets.insert(key);
        if (key->objectName() == u"Button16")
            Button16 = key;
        m_keys.append(key);
    }
    for (QObject* target : std::as_const(m_typingTargets))
        target->installEventFilter(this);
}

void TForm666::fitLessonText() {
    // The lesson's lines were written for a narrower face than ours at the same height: the
    // lines of one weight are narrowed alike, just enough that none runs under the calculator.
    const int room = Edit1->x() - 4;
    for (const bool bold : {false, true}) {
        QList<QLabel*> labels;
        int widest = 0;
        for (QLabel* label : findChildren<QLabel*>()) {
            if (label->font().bold() != bold)
                continue;
            labels.append(label);
            widest = std::max(widest, label->x() + label->fontMetrics().horizontalAdvance(label->text()));
        }
        if (widest <= room)
            continue;
        const int stretch = 100 * room / widest;
        for (QLabel* label : std::as_const(labels)) {
            // The line keeps the width its design gave it, whatever its text takes now.
            if (!label->property("designedWidth").isValid())
                label->setProperty("designedWidth", label->width());
            QFont font = label->font();
            font.setStretch(stretch);
            label->setFont(font);
            label->resize(std::min(label->fontMetrics().horizontalAdvance(label->text()) + 1, room - label->x()),
                          label->height());
        }
    }
}

void TForm666::lessonTextOnTop() {
    // The lines are taller than their spacing, and the last line of the first exercise reaches
    // into the answer box and the button below it. Drawn above them (the labels leave their
    // background alone), every line keeps the tails of its letters; clicks go through them.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->raise();
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void TForm666::setupTabOrder() {
    QList<QWidget*> order{Edit1};
    for (QPushButton* key : std::as_const(m_keys))
        order.append(key);
    order += {edt1, btn1, btn4, btn3, btn5, btn6, btn7, btn8, edt2, edt3};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TForm666::changeDisplay(const std::function<void(QString&)>& routine) {
    QString text = Edit1->text();
    routine(text); // throws before it changes anything
    Edit1->setText(std::move(text));
    // Every key is answered by what the display shows, wherever the focus is.
    Announce(Edit1, Edit1->text());
}

// Calculator

void TForm666::DigitClick(QPushButton* key) {
    changeDisplay([&](QString& display) { Calculator::Digit(display, key->text()); });
}

void TForm666::ZapClick(QPushButton*) {
    changeDisplay([](QString& display) { Calculator::Comma(display, DecimalSeparator()); });
}

void TForm666::ActionClick(QPushButton* key) {
    changeDisplay([&](QString& display) { Calculator::Operation(display, key->text(), DecimalSeparator()); });
}

void TForm666::ZeroClick(QPushButton*) { changeDisplay(Calculator::Clear); }

void TForm666::Button1Click(QPushButton*) {
    changeDisplay([](QString& display) { Calculator::SquareRoot(display, DecimalSeparator()); });
}

void TForm666::btn2Click(QPushButton*) {
    changeDisplay([](QString& display) { Calculator::Square(display, DecimalSeparator()); });
}

void TForm666::Button2Click(QPushButton*) {
    changeDisplay([](QString& display) { Calculator::ChangeSign(display, DecimalSeparator()); });
}

void TForm666::Button3Click(QPushButton*) { Close(); }

void TForm666::FormCreate() {
    // Until this constructor returns, Form666 is still the previous lesson window: a number
    // left half-typed there is completed now, on that hidden display, and nothing is shown.
    TForm666* current = Form666 ? Form666 : this;
    current->changeDisplay(
        [&](QString& display) { Calculator::Operation(display, Button16->text(), DecimalSeparator()); });
}

void TForm666::Edit1KeyPress(QChar character) {
    if (QPushButton* key = m_keyForCharacter.value(character))
        key->click();
}

bool TForm666::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !m_typingTargets.contains(watched))
        return TForm::eventFilter(watched, event);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    // A key that its control does not want travels on to the window; it counts only where it
    // was typed.
    QWidget* typedInto = focusWidget();
    if (watched != (typedInto ? typedInto : this))
        return false;
    const bool enter = keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter;
    // A focused button presses itself on Enter.
    if (enter && qobject_cast<QPushButton*>(watched))
        return false;
    const QString text = keyEvent->text();
    const QChar character = enter ? QChar(u'\r') : text.size() == 1 ? text[0] : QChar();
    if (!character.isNull())
        Run([&] { Edit1KeyPress(character); });
    // A letter typed into the display changes nothing; a screen reader has just echoed it as
    // if it had been typed.
    if (watched == Edit1 && character.isPrint() && !m_keyForCharacter.contains(character))
        AnnounceRefusedCharacter(Edit1);
    return false; // the character is not consumed; the display ignores it
}

// Exercises

namespace {
const char* const WrongAnswer = QT_TRANSLATE_NOOP("TForm666", "Вы произвели неправильный подсчёт");
}

// A right answer brings up the next stage, where the focus goes to the answer box that the
// exercise is about (a screen reader reads the exercise with it); the closing "Ваши расчёты
// верны!" is read out. A wrong answer is told by its message box.
void TForm666::checkAnswer(int32_t expected, int nextStage) {
    if (ToInteger(edt1->text()) == expected)
        setStage(nextStage, true);
    else
        ShowMessage(tr(WrongAnswer));
}

void TForm666::btn1Click() { checkAnswer(87654321, 2); }
void TForm666::btn4Click() { checkAnswer(99999999, 3); }
void TForm666::btn5Click() { checkAnswer(123456789, 4); }

void TForm666::btn7Click() {
    // The second box is read only when the first one is right.
    if (ToFloat(edt2->text(), DecimalSeparator()) == 1500000 && ToFloat(edt3->text(), DecimalSeparator()) == 10737418) {
        setStage(5, true);
        AnnounceResult(lbl20);
    } else {
        ShowMessage(tr(WrongAnswer));
    }
}

void TForm666::btn3Click() { setStage(1, true); }
void TForm666::btn6Click() { setStage(2, true); }
void TForm666::btn8Click() { setStage(3, true); }

void TForm666::setStage(int stage, bool moveFocus) {
    // The stage is nothing but which exercise controls are visible: one bit per stage.
    enum : unsigned { S1 = 1, S2 = 2, S3 = 4, S4 = 8, S5 = 16 };
    const std::pair<QWidget*, unsigned> visibility[] = {
        {lbl2, S1},           {lbl3, S1},       {lbl4, S1},       {lbl5, S1},       {lbl7, S2},       {lbl8, S2},
        {lbl10, S3},          {lbl11, S3},      {lbl12, S3},      {lbl6, S4 | S5},  {lbl13, S4 | S5}, {lbl14, S4 | S5},
        {lbl15, S4 | S5},     {lbl16, S4 | S5}, {lbl17, S4 | S5}, {lbl18, S4 | S5}, {lbl19, S4 | S5}, {lbl20, S5},
        {edt1, S1 | S2 | S3}, {edt2, S4 | S5},  {edt3, S4 | S5},  {btn1, S1},       {btn4, S2},       {btn5, S3},
        {btn3, S2},           {btn6, S3},       {btn7, S4},       {btn8, S4 | S5},
    };
    const unsigned bit = 1u << (stage - 1);
    // What the answer boxes are about, for a reader that meets them.
    const QList<QLabel*> puzzle{lbl6, lbl13, lbl14, lbl15, lbl16, lbl17, lbl18, lbl19};
    const QList<QLabel*> exercise = stage == 1   ? QList<QLabel*>{lbl2, lbl3, lbl4, lbl5}
                                    : stage == 2 ? QList<QLabel*>{lbl7, lbl8}
                                                 : QList<QLabel*>{lbl10, lbl11, lbl12};
    edt1->setAccessibleDescription(JoinLines(exercise));
    edt2->setAccessibleDescription(JoinLines(puzzle));
    // The new stage comes up first and takes the focus, and only then does the old one go:
    // the button just pressed is never hidden under the focus, which would pass it on to
    // whatever control follows.
    for (const auto& [control, stages] : visibility)
        if (stages & bit)
            control->show();
    if (moveFocus) {
        QWidget* worked = btn8; // the closing stage has only its way back
        if (stage <= 3)
            worked = edt1;
        else if (stage == 4)
            worked = edt2;
        worked->setFocus(Qt::OtherFocusReason);
    }
    for (const auto& [control, stages] : visibility)
        if (!(stages & bit))
            control->hide();
}
