/*
 * Drives the series-analysis window. The analyse button passes the typed series and the separator
 * from DecimalSeparator() to SeriesAnalysis::Analyse. An empty or invalid answer becomes a
 * message; otherwise the eleven result texts are written, the result widgets are revealed and
 * announced. The clear button empties the input and hides the results, and Enter in the input acts
 * as the analyse button.
 */
#include "workshops/Analiz.h"

#include "toolkit/Accessibility.h"
#include "toolkit/Language.h"
#include "toolkit/LongResult.h"
#include "workshops/analysis.h"

#include <utility>

TAnaliz* Analiz = nullptr;

TAnaliz::TAnaliz(QWidget* parent) : TForm(parent, Placement::ScreenCenter) {
    setupUi(this);
    FinishSetup();
    Bind(Button1, &QPushButton::clicked, &TAnaliz::Button1Click);
    Bind(Button3, &QPushButton::clicked, &TAnaliz::Button3Click);
    Bind(Button2, &QPushButton::clicked, &TAnaliz::Button2Click);
    Bind(Edit1, &QLineEdit::returnPressed, &TAnaliz::Edit1Enter);
}

// Toggles the captions and the result fields as one group; the texts in the fields are not
// touched.
void TAnaliz::showResults(bool visible) {
    for (QLabel* label :
         {Label2, PrimesLabel, Label4, Label5, Label6, Label8, Label9, Label10, Label11, sr, Label13, Label14})
        label->setVisible(visible);
    for (QLineEdit* edit : {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12})
        edit->setVisible(visible);
}

void TAnaliz::Button1Click() {
    // The whole series is read before anything is written: a bad item leaves the old results.
    const SeriesAnalysis::Answer answer = SeriesAnalysis::Analyse(Edit1->text(), DecimalSeparator());
    switch (answer.status) {
    case SeriesAnalysis::Status::Empty:
        ShowMessage(tr("Введите числовой ряд или число!"));
        return;
    case SeriesAnalysis::Status::Invalid:
        ShowMessage(tr("Ошибка в вводе !"));
        return;
    case SeriesAnalysis::Status::Ok:
        break;
    }
    const SeriesAnalysis::Results& r = answer.results;
    // The references point into answer, which outlives both loops below. The array's order, not
    // the field numbers, sets the write and announcement order, so the Fibonacci field Edit6 comes
    // after the sign fields.
    const std::pair<QLineEdit*, const QString&> fields[] = {
        {Edit2, r.primes},   {Edit3, r.composites}, {Edit4, r.even},      {Edit5, r.odd},
        {Edit7, r.negative}, {Edit8, r.positive},   {Edit6, r.fibonacci}, {Edit9, r.sum},
        {Edit10, r.mean},    {Edit11, r.smallest},  {Edit12, r.largest}};
    for (const auto& [edit, text] : fields)
        WriteResult(edit, text); // a long list shows its beginning, as a written field does
    showResults(true);
    QList<QWidget*> results;
    for (const auto& field : fields)
        results.append(field.first);
    AnnounceResults(results);
}

void TAnaliz::Button3Click() {
    Edit1->clear();
    showResults(false); // the texts stay until the next analysis overwrites them
}

void TAnaliz::Button2Click() { Close(); }

void TAnaliz::Edit1Enter() {
    // Enter does nothing while the analyse button is hidden.
    if (Button1->isVisible())
        Button1->click();
}
