#include "workshops/PrimesForm.h"

#include "toolkit/Accessibility.h"
#include "workshops/primes.h"

TPrimesForm* PrimesForm = nullptr;

TPrimesForm::TPrimesForm(QWidget* parent) : TForm(parent, Placement::ScreenCenter) {
    setupUi(this);
    FinishSetup();
    bindMode(RadioButton1, &TPrimesForm::RadioButton1Click);
    bindMode(RadioButton2, &TPrimesForm::RadioButton2Click);
    bindMode(RadioButton3, &TPrimesForm::RadioButton3Click);
    bindMode(RadioButton4, &TPrimesForm::RadioButton4Click);
    Bind(DetermineButton, &QPushButton::clicked, &TPrimesForm::DetermineButtonClick);
    Bind(FindButton, &QPushButton::clicked, &TPrimesForm::FindButtonClick);
    Bind(Button1, &QPushButton::clicked, &TPrimesForm::Button1Click);
    Bind(Button4, &QPushButton::clicked, &TPrimesForm::Button4Click);
    Bind(Button2, &QPushButton::clicked, &TPrimesForm::Button2Click);
    Bind(Edit1, &QLineEdit::returnPressed, &TPrimesForm::Edit1Enter);
}

void TPrimesForm::enterMode(QPushButton* action, QLabel* hint) {
    Edit1->show();
    Edit1->clear();
    Edit1->setAccessibleDescription(hint->text()); // what the chosen mode asks for
    MemoPrimes->hide();                            // its lines stay until the next answer replaces them
    Image2->hide();
    for (QPushButton* button : {DetermineButton, FindButton, Button1, Button4})
        button->setVisible(button == action);
}

void TPrimesForm::RadioButton1Click() { enterMode(DetermineButton, Label2); }
void TPrimesForm::RadioButton2Click() { enterMode(FindButton, Label1); }
void TPrimesForm::RadioButton3Click() { enterMode(Button1, Label3); }
void TPrimesForm::RadioButton4Click() { enterMode(Button4, Label4); }

void TPrimesForm::reject() {
    ShowMessage(tr("Введите корректное значение!"));
    Edit1->clear();
}

void TPrimesForm::showAnswer(const QStringList& lines) {
    // One text replaces the memo at once: five thousand appends would lay it out each time.
    MemoPrimes->setPlainText(lines.join(u'\n'));
    Image2->show();
    MemoPrimes->show();
    AnnounceResult(MemoPrimes);
}

void TPrimesForm::DetermineButtonClick() {
    if (const auto lines = PrimesWorkshop::Determine(Edit1->text()))
        showAnswer(*lines);
    else
        reject();
}

void TPrimesForm::FindButtonClick() {
    if (const auto lines = PrimesWorkshop::PrimesUpToN(Edit1->text()))
        showAnswer(*lines);
    else
        reject();
}

void TPrimesForm::Button1Click() {
    if (const auto lines = PrimesWorkshop::FirstKPrimes(Edit1->text()))
        showAnswer(*lines);
    else
        reject();
}

void TPrimesForm::Button4Click() {
    // The memo is emptied before the input is checked, so a rejected number leaves it empty.
    MemoPrimes->clear();
    if (const auto lines = PrimesWorkshop::Factors(Edit1->text()))
        showAnswer(*lines);
    else
        reject();
}

void TPrimesForm::Button2Click() { Close(); }

void TPrimesForm::Edit1Enter() {
    for (QPushButton* action : {DetermineButton, FindButton, Button1, Button4})
        if (action->isVisible())
            return action->click();
}

void TPrimesForm::bindMode(QRadioButton* radio, void (TPrimesForm::*handler)()) {
    // A radio button acts when it becomes checked; pressing the checked one again changes nothing.
    Bind(radio, &QRadioButton::toggled, [this, radio, handler] {
        if (radio->isChecked())
            (this->*handler)();
    });
}
