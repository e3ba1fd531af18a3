#include "fractals/FractalForm.h"

TFractalForm* FractalForm = nullptr;

TFractalForm::TFractalForm(QWidget* parent) : TForm(parent, Placement::ScreenCenter) {
    setupUi(this);
    FinishSetup();
    Bind(btn2, &QPushButton::clicked, &TFractalForm::btn2Click);
}

void TFractalForm::btn2Click() { Close(); }
