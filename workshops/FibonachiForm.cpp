/*
 * Runs the Fibonacci window. Choosing a radio button sets the mode through enterMode, which shows
 * the input, the clear button and only that mode's action button. Both actions read the position
 * with Fibonacci::ReadPosition and write into the one memo, either the first N numbers one per
 * line or the single number at N, and then announce the memo. Enter in the input presses whichever
 * action button is visible.
 */
#include "workshops/FibonachiForm.h"

#include "toolkit/Accessibility.h"
#include "workshops/fibonacci.h"

#include <QStringList>

TFibonachiForm* FibonachiForm = nullptr;

TFibonachiForm::TFibonachiForm(QWidget* parent) : TForm(parent, Placement::ScreenCenter) {
    setupUi(this);
    FinishSetup();
    bindMode(RadioButton1, &TFibonachiForm::RadioButton1Click);
    bindMode(RadioButton2, &TFibonachiForm::RadioButton2Click);
    Bind(Button2, &QPushButton::clicked, &TFibonachiForm::Button2Click);
    Bind(FindButton, &QPushButton::clicked, &TFibonachiForm::FindButtonClick);
    Bind(Button4, &QPushButton::clicked, &TFibonachiForm::Button4Click);
    Bind(Button1, &QPushButton::clicked, &TFibonachiForm::Button1Click);
    Bind(Edit1, &QLineEdit::returnPressed, &TFibonachiForm::Edit1Enter);
}

void TFibonachiForm::enterMode(QPushButton* action, QLabel* hint) {
    Edit1->setAccessibleDescription(hint->text()); // what the chosen mode asks for
    Button2->setVisible(action == Button2);
    FindButton->setVisible(action == FindButton);
    Edit1->show();
    Button4->show();
    FebonachiEdit->clear(); // emptied, but a shown memo stays shown
}

void TFibonachiForm::RadioButton1Click() { enterMode(Button2, Label3); } // the typed number stays

void TFibonachiForm::RadioButton2Click() {
    enterMode(FindButton, Label4);
    Edit1->clear();
}

void TFibonachiForm::Button2Click() {
    const auto n = Fibonacci::ReadPosition(Edit1->text());
    // Only non-integers and positions above 40 are refused; zero and negatives pass and produce an
    // empty list, so the memo is shown empty.
    if (!n) {
        ShowMessage(tr("Ошибка в вводе !"));
        return;
    }
    QStringList lines;
    for (int32_t s : Fibonacci::FirstNumbers(*n))
        lines.append(QString::number(s));
    FebonachiEdit->setPlainText(lines.join(u'\n'));
    FebonachiEdit->show();
    AnnounceResult(FebonachiEdit);
}

void TFibonachiForm::FindButtonClick() {
    const auto n = Fibonacci::ReadPosition(Edit1->text());
    if (!n) {
        ShowMessage(tr("Ошибка в вводе !"));
        return;
    }
    FebonachiEdit->show();
    // A position of zero or less shows 1 here.
    FebonachiEdit->setPlainText(QString::number(Fibonacci::NumberAt(*n)));
    AnnounceResult(FebonachiEdit);
}

void TFibonachiForm::Button4Click() {
    Edit1->clear();
    FebonachiEdit->clear();
    FebonachiEdit->hide();
}

void TFibonachiForm::Button1Click() { Close(); }

void TFibonachiForm::Edit1Enter() {
    // The first visible action is clicked and the loop stops there; if neither is visible, Enter
    // does nothing.
    for (QPushButton* action : {Button2, FindButton})
        if (action->isVisible())
            return action->click();
}

void TFibonachiForm::bindMode(QRadioButton* radio, void (TFibonachiForm::*handler)()) {
    // A radio button acts when it becomes checked; pressing the checked one again changes nothing.
    Bind(radio, &QRadioButton::toggled, [this, radio, handler] {
        // toggled fires both for the button being checked and for the one being unchecked; this
        // test lets only the newly chosen mode run.
        if (radio->isChecked())
            (this->*handler)();
    });
}
