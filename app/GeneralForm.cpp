/*
 * The main menu window: the constructor builds the designed form, gives the first focus to NumberV
 * and binds each button to its handler. Six handlers switch panels through switchPanels, each
 * passing one fixed Keep, Shown or Hidden for each of the six panels. Twelve open a section window
 * by passing that section's current-instance pointer to OpenSection, and Exit closes the window.
 */
#include "app/GeneralForm.h"

#include "fractals/FractalForm.h"
#include "lessons/Form666.h"
#include "pages/CompositeNumForm.h"
#include "pages/EForm.h"
#include "pages/FiguredNumberForm.h"
#include "pages/FractalTheoryForm.h"
#include "pages/GoldForm.h"
#include "pages/PiForm.h"
#include "pages/PrimesTheoryForm.h"
#include "toolkit/Accessibility.h"
#include "workshops/Analiz.h"
#include "workshops/FibonachiForm.h"
#include "workshops/PrimesForm.h"

// Null until CreateMainWindow in Startup hands it to Application->CreateForm; the benchmarks reach
// the menu's handlers through it.
TGeneralFORM* GeneralFORM = nullptr;

TGeneralFORM::TGeneralFORM(QWidget* parent) : TForm(parent, Placement::ScreenCenter) {
    setupUi(this);
    FinishSetup();
    // NumberV, the first switching button, holds the keyboard focus when the menu opens.
    SetActiveControl(NumberV);
    setupButtons();
}

void TGeneralFORM::setupButtons() {
    Bind(NumberV, &QPushButton::clicked, &TGeneralFORM::NumberVClick);
    Bind(Help, &QPushButton::clicked, &TGeneralFORM::HelpClick);
    Bind(Exit, &QPushButton::clicked, &TGeneralFORM::ExitClick);
    Bind(Button2, &QPushButton::clicked, &TGeneralFORM::Button2Click);
    Bind(Fibonachi, &QPushButton::clicked, &TGeneralFORM::FibonachiClick);
    Bind(Consta, &QPushButton::clicked, &TGeneralFORM::ConstaClick);
    Bind(Button4, &QPushButton::clicked, &TGeneralFORM::Button4Click);
    Bind(AnalizButton, &QPushButton::clicked, &TGeneralFORM::AnalizButtonClick);
    Bind(Calku, &QPushButton::clicked, &TGeneralFORM::CalkuClick);
    Bind(Primes, &QPushButton::clicked, &TGeneralFORM::PrimesClick);
    Bind(Button10, &QPushButton::clicked, &TGeneralFORM::Button10Click);
    Bind(Button3, &QPushButton::clicked, &TGeneralFORM::Button3Click);
    Bind(Frakt, &QPushButton::clicked, &TGeneralFORM::FraktClick);
    Bind(Button1, &QPushButton::clicked, &TGeneralFORM::Button1Click);
    Bind(Button15, &QPushButton::clicked, &TGeneralFORM::Button15Click);
    Bind(Button16, &QPushButton::clicked, &TGeneralFORM::Button16Click);
    Bind(Button20, &QPushButton::clicked, &TGeneralFORM::Button20Click);
    Bind(Button6, &QPushButton::clicked, &TGeneralFORM::Button6Click);
    Bind(Button7, &QPushButton::clicked, &TGeneralFORM::Button7Click);
    // What a switching button opens, as assistive technology tells it.
    SetExpands(NumberV, GroupBox2);
    SetExpands(Help, HelpRam);
    SetExpands(Button2, SectionsRam);
    SetExpands(Consta, GroupBox1);
    SetExpands(Button4, GroupBox3);
    SetExpands(Primes, GroupBox5);
}

void TGeneralFORM::switchPanels(QWidget* opened, Change groupBox2, Change sectionsRam, Change groupBox3,
                                Change groupBox1, Change groupBox5, Change helpRam) {
    // Read before any panel changes, since the passes below change opened's visibility. Pressing
    // NumberV with GroupBox2 hidden gives true and moves the focus into it; pressing it again with
    // GroupBox2 shown gives false, and the focus stays on the button.
    const bool opens = opened->isHidden();
    // Keep leaves a panel untouched, whatever its current state.
    const auto apply = [](QWidget* panel, Change change) {
        if (change != Keep)
            panel->setVisible(change == Shown);
    };
    // Hide before showing, so that two overlapping panels are never visible together.
    const std::pair<QWidget*, Change> changes[] = {{GroupBox2, groupBox2}, {SectionsRam, sectionsRam},
                                                   {GroupBox3, groupBox3}, {GroupBox1, groupBox1},
                                                   {GroupBox5, groupBox5}, {HelpRam, helpRam}};
    for (const auto& [panel, change] : changes)
        if (change == Hidden)
            apply(panel, change);
    for (const auto& [panel, change] : changes)
        if (change == Shown)
            apply(panel, change);
    Image2->hide();
    // A panel that opens takes the focus on its first button, so that the keyboard goes on
    // where the new choices are (the help panel has none: the focus stays).
    if (opens) {
        // The topmost button by y(), searched through all descendants; on equal y the first one
        // found stays.
        QPushButton* first = nullptr;
        for (QPushButton* button : opened->findChildren<QPushButton*>())
            if (!first || button->y() < first->y())
                first = button;
        if (first)
            first->setFocus(Qt::TabFocusReason);
    }
}

// GroupBox2 is kept by every press except its own and Help's, so it stays open while the panels
// after it switch; only PrimesClick also keeps SectionsRam.
void TGeneralFORM::NumberVClick() { switchPanels(GroupBox2, Shown, Keep, Hidden, Hidden, Hidden, Hidden); }
// Help hides all five other panels, GroupBox2 included, and shows only HelpRam.
void TGeneralFORM::HelpClick() { switchPanels(HelpRam, Hidden, Hidden, Hidden, Hidden, Hidden, Shown); }
void TGeneralFORM::Button2Click() { switchPanels(SectionsRam, Keep, Shown, Hidden, Hidden, Hidden, Hidden); }
void TGeneralFORM::ConstaClick() { switchPanels(GroupBox1, Keep, Hidden, Hidden, Shown, Hidden, Hidden); }
void TGeneralFORM::Button4Click() { switchPanels(GroupBox3, Keep, Hidden, Shown, Hidden, Hidden, Hidden); }
void TGeneralFORM::PrimesClick() { switchPanels(GroupBox5, Keep, Keep, Hidden, Hidden, Shown, Hidden); }

// Each section opens through OpenSection with the global pointer of that section's window, the
// same pointers that CreateSectionWindows fills at start-up.
void TGeneralFORM::FibonachiClick() { OpenSection(FibonachiForm); }
void TGeneralFORM::AnalizButtonClick() { OpenSection(Analiz); }
void TGeneralFORM::CalkuClick() { OpenSection(Form666); }
void TGeneralFORM::Button10Click() { OpenSection(FiguredNumberForm); }
void TGeneralFORM::Button3Click() { OpenSection(СompositeNumForm); }
void TGeneralFORM::FraktClick() { OpenSection(FractalForm); }
void TGeneralFORM::Button1Click() { OpenSection(FractalTheoryForm); }
void TGeneralFORM::Button15Click() { OpenSection(PiForm); }
void TGeneralFORM::Button16Click() { OpenSection(EForm); }
void TGeneralFORM::Button20Click() { OpenSection(GoldForm); }
void TGeneralFORM::Button6Click() { OpenSection(PrimesTheoryForm); }
void TGeneralFORM::Button7Click() { OpenSection(PrimesForm); }

void TGeneralFORM::ExitClick() { Close(); }
