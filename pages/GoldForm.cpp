/*
 * Builds the page from its designed form with SystemDefault placement; Button1 closes it.
 */
#include "pages/GoldForm.h"

TGoldForm* GoldForm = nullptr;

TGoldForm::TGoldForm(QWidget* parent) : TForm(parent, Placement::SystemDefault) {
    setupUi(this);
    FinishSetup();
    Bind(Button1, &QPushButton::clicked, &TGoldForm::Button1Click);
}

void TGoldForm::Button1Click() { Close(); }
