// The number-beauty lesson: five stages of exercises on the left, a micro-calculator on the
// right. The calculator's keys are made from one keypad table; their handlers only pass the
// display to the calculator routines of calculator.h, whose registers outlive the window.
#pragma once

#include "toolkit/Form.h"
#include "ui_Form666.h"

#include <QHash>
#include <QSet>
#include <cstdint>

class QLabel;
class QPushButton;

class TForm666 : public TForm, public Ui::TForm666 {
    Q_OBJECT
public:
    explicit TForm666(QWidget* parent);

    // Calculator keys; each gets the key that was pressed.
    void DigitClick(QPushButton* key);
    void ZapClick(QPushButton* key);
    void ActionClick(QPushButton* key);
    void ZeroClick(QPushButton* key);
    void Button1Click(QPushButton* key);
    void btn2Click(QPushButton* key);
    void Button2Click(QPushButton* key);
    void Button3Click(QPushButton* key);
    // A character typed into the window, the display or a calculator key: presses the key it
    // stands for.
    void Edit1KeyPress(QChar character);
    void FormCreate();

    // Exercises
    void btn1Click();
    void btn4Click();
    void btn3Click();
    void btn5Click();
    void btn6Click();
    void btn7Click();
    void btn8Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using KeyHandler = void (TForm666::*)(QPushButton*);
    struct KeyDesign;
    static const KeyDesign Keypad[];

    void setupKeys();
    void fitLessonText();
    void lessonTextOnTop();
    void setupTabOrder();
    void changeDisplay(const std::function<void(QString&)>& routine);
    void checkAnswer(int32_t expected, int nextStage);
    // Shows the controls of the stage and hides the others; with moveFocus, the focus goes to
    // the control where the stage is worked.
    void setStage(int stage, bool moveFocus);

    QPushButton* Button16 = nullptr; // "=", pressed when a lesson window is created
    QList<QPushButton*> m_keys;      // in keypad order, which is also the tab order
    QHash<QChar, QPushButton*> m_keyForCharacter;
    QSet<QObject*> m_typingTargets; // where typed characters drive the calculator
};

extern TForm666* Form666;
