#include "pages/EForm.h"

TEForm* EForm = nullptr;

TEForm::TEForm(QWidget* parent) : TForm(parent, Placement::SystemDefault) {
    setupUi(this);
    FinishSetup();
    SetActiveControl(Button1);
    Bind(Button1, &QPushButton::clicked, &TEForm::Button1Click);
}

void TEForm::Button1Click() { Close(); }
