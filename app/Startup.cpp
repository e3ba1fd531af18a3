#include "app/Startup.h"

#include "app/GeneralForm.h"
#include "fractals/FractalForm.h"
#include "lessons/Form666.h"
#include "pages/CompositeNumForm.h"
#include "pages/EForm.h"
#include "pages/FiguredNumberForm.h"
#include "pages/FractalHelp.h"
#include "pages/FractalTheoryForm.h"
#include "pages/GoldForm.h"
#include "pages/PiForm.h"
#include "pages/PrimesTheoryForm.h"
#include "workshops/Analiz.h"
#include "workshops/FibonachiForm.h"
#include "workshops/PrimesForm.h"

namespace {

// A window opened from the main menu before its start-up instance was built is already current.
template <class W> void createIfMissing(W*& reference) {
    if (!reference)
        Application->CreateForm(reference);
}

} // namespace

void CreateMainWindow() { Application->CreateForm(GeneralFORM); }

void CreateSectionWindows() {
    createIfMissing(PrimesTheoryForm);
    createIfMissing(PrimesForm);
    createIfMissing(FibonachiForm);
    createIfMissing(Analiz);
    createIfMissing(FractalHelp);
    createIfMissing(FractalTheoryForm);
    createIfMissing(FractalForm);
    createIfMissing(FiguredNumberForm);
    createIfMissing(PiForm);
    createIfMissing(СompositeNumForm);
    createIfMissing(EForm);
    createIfMissing(GoldForm);
    createIfMissing(Form666);
}

void CreateWindows() {
    CreateMainWindow();
    CreateSectionWindows();
}
