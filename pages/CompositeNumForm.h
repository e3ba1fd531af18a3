// The composite numbers page.
#pragma once

#include "toolkit/Form.h"
#include "ui_CompositeNumForm.h"

class TСompositeNumForm : public TForm, public Ui::TСompositeNumForm {
    Q_OBJECT
public:
    explicit TСompositeNumForm(QWidget* parent);

    void BackClick();
};

extern TСompositeNumForm* СompositeNumForm;
