// The page of the constant pi: texts, pictures, the first 1000 decimals, and a calculator
// that finds the area and the length of a circle from its radius.
#pragma once

#include "toolkit/Form.h"
#include "ui_PiForm.h"

class TPiForm : public TForm, public Ui::TPiForm {
    Q_OBJECT
public:
    explicit TPiForm(QWidget* parent);

    void Button1Click();
    void Button2Click();
};

extern TPiForm* PiForm;
