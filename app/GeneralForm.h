// The main menu: a cascade of panels whose buttons switch panels, open section windows by
// the open-section protocol, or end the program.
#pragma once

#include "toolkit/Form.h"
#include "ui_GeneralForm.h"

class TGeneralFORM : public TForm, public Ui::TGeneralFORM {
    Q_OBJECT
public:
    explicit TGeneralFORM(QWidget* parent);

    // Panel switching
    void NumberVClick();
    void HelpClick();
    void Button2Click();
    void ConstaClick();
    void Button4Click();
    void PrimesClick();

    // Opening section windows
    void FibonachiClick();
    void AnalizButtonClick();
    void CalkuClick();
    void Button10Click();
    void Button3Click();
    void FraktClick();
    void Button1Click();
    void Button15Click();
    void Button16Click();
    void Button20Click();
    void Button6Click();
    void Button7Click();

    void ExitClick();

private:
    // What one press does to a panel. (Not Show/Hide: those would hide the window's own Show.)
    enum Change { Keep, Shown, Hidden };
    // One press's changes, applied together; every switching press also hides the hint. The
    // panel that the press opens takes the focus if it was closed.
    void switchPanels(QWidget* opened, Change groupBox2, Change sectionsRam, Change groupBox3, Change groupBox1,
                      Change groupBox5, Change helpRam);
    void setupButtons();
};

extern TGeneralFORM* GeneralFORM;
