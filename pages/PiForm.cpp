#include "pages/PiForm.h"

#include "common/numbers.h"
#include "pages/circle.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Language.h"

TPiForm* PiForm = nullptr;

TPiForm::TPiForm(QWidget* parent) : TForm(parent, Placement::ScreenCenter) {
    setupUi(this);
    FinishSetup();
    // The designed digits are written with a comma; they show the separator of the language.
    if (DecimalSeparator() != u',') {
        Edit1->setText(Edit1->text().replace(u',', DecimalSeparator()));
        Edit1->setCursorPosition(0);
    }
    SetActiveControl(Button1);
    Bind(Button1, &QPushButton::clicked, &TPiForm::Button1Click);
    Bind(Button2, &QPushButton::clicked, &TPiForm::Button2Click);
}

void TPiForm::Button1Click() { Close(); }

void TPiForm::Button2Click() {
    const std::optional<int32_t> radius = ReadRadius(Edit2->text());
    if (!radius) {
        // A rejected radius leaves the previous results as they were.
        ShowMessage(tr("Введите корректное значение!"));
        return;
    }
    const Circle circle = CircleByRadius(*radius);
    Edit3->setText(FormatDisplay(circle.area, DecimalSeparator()));
    Edit4->setText(FormatDisplay(circle.length, DecimalSeparator()));
    AnnounceResults({Edit3, Edit4});
}
