/*
 * Builds the page from its designed form on the palette's Light colour, with ScreenCenter
 * placement; Button1 closes it.
 */
#include "pages/FiguredNumberForm.h"

TFiguredNumberForm* FiguredNumberForm = nullptr;

TFiguredNumberForm::TFiguredNumberForm(QWidget* parent) : TForm(parent, Placement::ScreenCenter) {
    setupUi(this);
    SetBackground(palette().color(QPalette::Light));
    FinishSetup();
    Bind(Button1, &QPushButton::clicked, &TFiguredNumberForm::Button1Click);
}

void TFiguredNumberForm::Button1Click() { Close(); }
