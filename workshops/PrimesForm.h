// The primes workshop: primality test, primes up to N, the first K primes, factorisation.
#pragma once

#include "toolkit/Form.h"
#include "ui_PrimesForm.h"

class TPrimesForm : public TForm, public Ui::TPrimesForm
{
    Q_OBJECT
public:
    explicit TPrimesForm(QWidget* parent);

    void Button2Click();
};

extern TPrimesForm* PrimesForm;
