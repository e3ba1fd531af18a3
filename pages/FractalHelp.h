// Advice on the values to type into the fractal window.
#pragma once

#include "toolkit/Form.h"
#include "ui_FractalHelp.h"

class TFractalHelp : public TForm, public Ui::TFractalHelp {
    Q_OBJECT
public:
    explicit TFractalHelp(QWidget* parent);

    void btn1Click();
};

extern TFractalHelp* FractalHelp;
