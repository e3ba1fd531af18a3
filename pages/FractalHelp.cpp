/*
 * Builds the help page from its designed form, with ScreenCenter placement; btn1 closes it.
 */
#include "pages/FractalHelp.h"

TFractalHelp* FractalHelp = nullptr;

TFractalHelp::TFractalHelp(QWidget* parent) : TForm(parent, Placement::ScreenCenter) {
    setupUi(this);
    FinishSetup();
    Bind(btn1, &QPushButton::clicked, &TFractalHelp::btn1Click);
}

void TFractalHelp::btn1Click() { Close(); }
