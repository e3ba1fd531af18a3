/*
 * Builds the theory page from its designed form with Designed placement, then moves it to a fixed
 * point; CloseButton closes it.
 */
#include "pages/FractalTheoryForm.h"

TFractalTheoryForm* FractalTheoryForm = nullptr;

TFractalTheoryForm::TFractalTheoryForm(QWidget* parent) : TForm(parent, Placement::Designed) {
    setupUi(this);
    move(342, 165); // the designed position of the outer frame
    FinishSetup();
    Bind(CloseButton, &QPushButton::clicked, &TFractalTheoryForm::CloseButtonClick);
}

void TFractalTheoryForm::CloseButtonClick() { Close(); }
