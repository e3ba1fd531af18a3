// The figured numbers page.
#pragma once

#include "toolkit/Form.h"
#include "ui_FiguredNumberForm.h"

// The designed controls, Button1 among them, come in through Ui::TFiguredNumberForm and are made
// by setupUi.
class TFiguredNumberForm : public TForm, public Ui::TFiguredNumberForm {
    Q_OBJECT
public:
    explicit TFiguredNumberForm(QWidget* parent);

    void Button1Click();
};

// Defined as null in the page's source.
extern TFiguredNumberForm* FiguredNumberForm;
