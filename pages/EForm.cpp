#include "pages/EForm.h"

#include "toolkit/Language.h"

TEForm* EForm = nullptr;

TEForm::TEForm(QWidget* parent) : TForm(parent, Placement::SystemDefault) {
    setupUi(this);
    FinishSetup();
    // The designed digits are written with a comma; they show the separator of the language.
    if (DecimalSeparator() != u',') {
        Edit1->setText(Edit1->text().replace(u',', DecimalSeparator()));
        Edit1->setCursorPosition(0);
    }
    SetActiveControl(Button1);
    Bind(Button1, &QPushButton::clicked, &TEForm::Button1Click);
}

void TEForm::Button1Click() { Close(); }
