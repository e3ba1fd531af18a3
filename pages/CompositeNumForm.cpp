/*
 * Builds the page from its designed form on the palette's Base colour, with SystemDefault
 * placement; Back closes it.
 */
#include "pages/CompositeNumForm.h"

TСompositeNumForm* СompositeNumForm = nullptr;

TСompositeNumForm::TСompositeNumForm(QWidget* parent) : TForm(parent, Placement::SystemDefault) {
    setupUi(this);
    SetBackground(palette().color(QPalette::Base));
    FinishSetup();
    Bind(Back, &QPushButton::clicked, &TСompositeNumForm::BackClick);
}

void TСompositeNumForm::BackClick() { Close(); }
