#include "workshops/FibonachiForm.h"

TFibonachiForm* FibonachiForm = nullptr;

TFibonachiForm::TFibonachiForm(QWidget* parent) : TForm(parent, Placement::ScreenCenter) {
    setupUi(this);
    FinishSetup();
    Bind(Button1, &QPushButton::clicked, &TFibonachiForm::Button1Click);
}

void TFibonachiForm::Button1Click() { Close(); }
