// The Fibonacci workshop: the first N numbers of the series or the number at position N.
#pragma once

#include "toolkit/Form.h"
#include "ui_FibonachiForm.h"

class TFibonachiForm : public TForm, public Ui::TFibonachiForm
{
    Q_OBJECT
public:
    explicit TFibonachiForm(QWidget* parent);

    void Button1Click();
};

extern TFibonachiForm* FibonachiForm;
