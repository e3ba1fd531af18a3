// The fractal theory page: what a fractal is, with the Mandelbrot set.
#pragma once

#include "toolkit/Form.h"
#include "ui_FractalTheoryForm.h"

class TFractalTheoryForm : public TForm, public Ui::TFractalTheoryForm {
    Q_OBJECT
public:
    explicit TFractalTheoryForm(QWidget* parent);

    void CloseButtonClick();
};

extern TFractalTheoryForm* FractalTheoryForm;
