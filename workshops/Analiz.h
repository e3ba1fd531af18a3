// The series analysis: the pupil types a comma-separated series of integers; "Начать Анализ"
// fills eleven result fields (primes, composites, parity, sign, sum, mean, extremes and
// the Fibonacci rule) and shows them; "Очистить поля" empties the input and hides them.
#pragma once

#include "toolkit/Form.h"
#include "ui_Analiz.h"

class TAnaliz : public TForm, public Ui::TAnaliz {
    Q_OBJECT
public:
    explicit TAnaliz(QWidget* parent);

    void Button1Click();
    void Button3Click();
    void Button2Click();
    // Enter in the series field presses "Начать Анализ".
    void Edit1Enter();

private:
    void showResults(bool visible);
};

extern TAnaliz* Analiz;
