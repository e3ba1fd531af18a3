// The page of the constant pi, with the circle calculator.
#pragma once

#include "toolkit/Form.h"
#include "ui_PiForm.h"

class TPiForm : public TForm, public Ui::TPiForm
{
    Q_OBJECT
public:
    explicit TPiForm(QWidget* parent);

    void Button1Click();
};

extern TPiForm* PiForm;
