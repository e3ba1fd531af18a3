// The series analysis: a typed comma-separated series of integers, classified and summed.
#pragma once

#include "toolkit/Form.h"
#include "ui_Analiz.h"

class TAnaliz : public TForm, public Ui::TAnaliz
{
    Q_OBJECT
public:
    explicit TAnaliz(QWidget* parent);

    void Button2Click();
};

extern TAnaliz* Analiz;
