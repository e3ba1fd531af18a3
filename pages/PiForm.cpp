#include "pages/PiForm.h"

TPiForm* PiForm = nullptr;

TPiForm::TPiForm(QWidget* parent) : TForm(parent, Placement::ScreenCenter) {
    setupUi(this);
    FinishSetup();
    Bind(Button1, &QPushButton::clicked, &TPiForm::Button1Click);
}

void TPiForm::Button1Click() { Close(); }
