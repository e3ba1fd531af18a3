/*
 * Builds the primes theory page, centred on the screen from its designed form; its Back button
 * closes the page.
 */
#include "pages/PrimesTheoryForm.h"

TPrimesTheoryForm* PrimesTheoryForm = nullptr;

TPrimesTheoryForm::TPrimesTheoryForm(QWidget* parent) : TForm(parent, Placement::ScreenCenter) {
    setupUi(this);
    FinishSetup();
    Bind(Back, &QPushButton::clicked, &TPrimesTheoryForm::BackClick);
}

void TPrimesTheoryForm::BackClick() { Close(); }
