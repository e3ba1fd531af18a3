// The Fibonacci workshop: the first N numbers of the series or the number at position N.
// A radio button chooses the mode; the memo shows the answer; "Очистить" empties both.
#pragma once

#include "toolkit/Form.h"
#include "ui_FibonachiForm.h"

class TFibonachiForm : public TForm, public Ui::TFibonachiForm {
    Q_OBJECT
public:
    explicit TFibonachiForm(QWidget* parent);

    void RadioButton1Click();
    void RadioButton2Click();
    void Button2Click();
    void FindButtonClick();
    void Button4Click();
    void Button1Click();
    // Enter in the input field presses the chosen mode's button.
    void Edit1Enter();

private:
    void bindMode(QRadioButton* radio, void (TFibonachiForm::*handler)());
    void enterMode(QPushButton* action, QLabel* hint);
};

extern TFibonachiForm* FibonachiForm;
