#include "lessons/Form666.h"

TForm666* Form666 = nullptr;

TForm666::TForm666(QWidget* parent) : TForm(parent, Placement::ScreenCenter) {
    setupUi(this);
    SetBackground(QColor(255, 251, 240));
    FinishSetup();
    Bind(Button3, &QPushButton::clicked, &TForm666::Button3Click);
}

void TForm666::Button3Click() { Close(); }
