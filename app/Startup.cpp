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

void CreateWindows() {
    Application->CreateForm(GeneralFORM);
    Application->CreateForm(PrimesTheoryForm);
    Application->CreateForm(PrimesForm);
    Application->CreateForm(FibonachiForm);
    Application->CreateForm(Analiz);
    Application->CreateForm(FractalHelp);
    Application->CreateForm(FractalTheoryForm);
    Application->CreateForm(FractalForm);
    Application->CreateForm(FiguredNumberForm);
    Application->CreateForm(PiForm);
    Application->CreateForm(СompositeNumForm);
    Application->CreateForm(EForm);
    Application->CreateForm(GoldForm);
    Application->CreateForm(Form666);
}
