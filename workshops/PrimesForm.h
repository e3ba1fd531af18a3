// The primes workshop: primality test, primes up to N, the first K primes, factorisation.
// A radio button chooses the mode, which shows the input field and that mode's action
// button; every answer goes into the one memo, with the answer picture beside it.
#pragma once

#include "toolkit/Form.h"
#include "ui_PrimesForm.h"

#include <QStringList>

class TPrimesForm : public TForm, public Ui::TPrimesForm {
    Q_OBJECT
public:
    explicit TPrimesForm(QWidget* parent);

    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void DetermineButtonClick();
    void FindButtonClick();
    void Button1Click();
    void Button4Click();
    void Button2Click();
    // Enter in the input field presses the chosen mode's button.
    void Edit1Enter();

private:
    void bindMode(QRadioButton* radio, void (TPrimesForm::*handler)());
    void enterMode(QPushButton* action, QLabel* hint);
    void reject();
    void showAnswer(const QStringList& lines);
};

extern TPrimesForm* PrimesForm;
