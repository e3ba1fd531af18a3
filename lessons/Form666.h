// The number-beauty lesson: guided exercises beside a micro-calculator.
#pragma once

#include "toolkit/Form.h"
#include "ui_Form666.h"

class TForm666 : public TForm, public Ui::TForm666
{
    Q_OBJECT
public:
    explicit TForm666(QWidget* parent);

    void Button3Click();
};

extern TForm666* Form666;
