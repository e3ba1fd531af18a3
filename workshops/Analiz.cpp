#include "workshops/Analiz.h"

TAnaliz* Analiz = nullptr;

TAnaliz::TAnaliz(QWidget* parent) : TForm(parent, Placement::ScreenCenter) {
    setupUi(this);
    FinishSetup();
    Bind(Button2, &QPushButton::clicked, &TAnaliz::Button2Click);
}

void TAnaliz::Button2Click() { Close(); }
