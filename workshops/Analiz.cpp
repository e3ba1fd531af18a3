#include "workshops/Analiz.h"

#include "workshops/analysis.h"

TAnaliz* Analiz = nullptr;

TAnaliz::TAnaliz(QWidget* parent) : TForm(parent, Placement::ScreenCenter) {
    setupUi(this);
    FinishSetup();
    Bind(Button1, &QPushButton::clicked, &TAnaliz::Button1Click);
    Bind(Button3, &QPushButton::clicked, &TAnaliz::Button3Click);
    Bind(Button2, &QPushButton::clicked, &TAnaliz::Button2Click);
}

void TAnaliz::ShowResults(bool visible) {
    for (QLabel* label : {Label2, PrimesLabel, Label4, Label5, Label6, Label8, Label9, Label10, Label11, sr,
                          Label13, Label14})
        label->setVisible(visible);
    for (QLineEdit* edit : {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12})
        edit->setVisible(visible);
}

void TAnaliz::Button1Click() {
    // The whole series is read before anything is written: a bad item leaves the old results.
    const SeriesAnalysis::Answer answer = SeriesAnalysis::Analyse(Edit1->text());
    switch (answer.status) {
    case SeriesAnalysis::Status::Empty:
        ShowMessage(QStringLiteral("Введите числовой ряд или число!"));
        return;
    case SeriesAnalysis::Status::Invalid:
        ShowMessage(QStringLiteral("Ошибка в вводе !"));
        return;
    case SeriesAnalysis::Status::Ok:
        break;
    }
    const SeriesAnalysis::Results& r = answer.results;
    Edit2->setText(r.primes);
    Edit3->setText(r.composites);
    Edit4->setText(r.even);
    Edit5->setText(r.odd);
    Edit7->setText(r.negative);
    Edit8->setText(r.positive);
    Edit6->setText(r.fibonacci);
    Edit9->setText(r.sum);
    Edit10->setText(r.mean);
    Edit11->setText(r.smallest);
    Edit12->setText(r.largest);
    ShowResults(true);
}

void TAnaliz::Button3Click() {
    Edit1->clear();
    ShowResults(false); // the texts stay until the next analysis overwrites them
}

void TAnaliz::Button2Click() { Close(); }
