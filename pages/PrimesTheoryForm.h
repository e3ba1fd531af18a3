// The primes theory page: what a prime number is.
#pragma once

#include "toolkit/Form.h"
#include "ui_PrimesTheoryForm.h"

class TPrimesTheoryForm : public TForm, public Ui::TPrimesTheoryForm {
    Q_OBJECT
public:
    explicit TPrimesTheoryForm(QWidget* parent);

    void BackClick();
};

extern TPrimesTheoryForm* PrimesTheoryForm;
