// The fractal studio: the square fractal, the Sierpinski triangle and the dragon curve.
#pragma once

#include "toolkit/Form.h"
#include "ui_FractalForm.h"

class TFractalForm : public TForm, public Ui::TFractalForm
{
    Q_OBJECT
public:
    explicit TFractalForm(QWidget* parent);

    void btn2Click();
};

extern TFractalForm* FractalForm;
