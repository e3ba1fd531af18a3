#include "workshops/PrimesForm.h"

TPrimesForm* PrimesForm = nullptr;

TPrimesForm::TPrimesForm(QWidget* parent) : TForm(parent, Placement::ScreenCenter) {
    setupUi(this);
    FinishSetup();
    Bind(Button2, &QPushButton::clicked, &TPrimesForm::Button2Click);
}

void TPrimesForm::Button2Click() { Close(); }
