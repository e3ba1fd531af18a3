// The page of the constant e.
#pragma once

#include "toolkit/Form.h"
#include "ui_EForm.h"

class TEForm : public TForm, public Ui::TEForm {
    Q_OBJECT
public:
    explicit TEForm(QWidget* parent);

    void Button1Click();
};

extern TEForm* EForm;
