// The golden section page.
#pragma once

#include "toolkit/Form.h"
#include "ui_GoldForm.h"

// The designed controls, Button1 among them, come in through Ui::TGoldForm and setupUi.
class TGoldForm : public TForm, public Ui::TGoldForm {
    Q_OBJECT
public:
    explicit TGoldForm(QWidget* parent);

    void Button1Click();
};

extern TGoldForm* GoldForm;
