// The composite numbers page.
#pragma once

#include "toolkit/Form.h"
#include "ui_CompositeNumForm.h"

// The class and its instance reference begin with the Cyrillic capital С (U+0421), not the Latin
// C: that is the window's name throughout the program. GCC, moc and uic accept it; the file names
// stay ASCII.
class TСompositeNumForm : public TForm, public Ui::TСompositeNumForm {
    Q_OBJECT
public:
    explicit TСompositeNumForm(QWidget* parent);

    void BackClick();
};

extern TСompositeNumForm* СompositeNumForm;
