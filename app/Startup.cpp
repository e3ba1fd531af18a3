/*
 * Builds the program's windows: the main menu first, then one hidden instance of each section
 * window and the application's icon. main defers the second part with a one-shot event filter on
 * the main window, which queues FinishStartUp after the first paint. CreateWindows runs both parts
 * at once.
 */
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

#include <QEvent>
#include <QTimer>

namespace {

// A window opened from the main menu before its start-up instance was built is already current.
template <class W> void createIfMissing(W*& reference) {
    // A non-null reference keeps its window, so a section opened before this ran is not replaced.
    if (!reference)
        Application->CreateForm(reference);
}

// Runs once, right after the main window's first paint.
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(void (*action)()) : m_action(action) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Removed at the first paint, so a later paint cannot queue the action twice;
            // returning false lets the paint go on.
            watched->removeEventFilter(this);
            // Queued: the painted window reaches the screen first.
            QTimer::singleShot(0, watched, m_action);
            // deleteLater, not delete, because this runs inside the filter's own call.
            deleteLater();
        }
        return false;
    }

private:
    void (*m_action)();
};

} // namespace

// Needs GeneralFORM to exist, so it comes after CreateMainWindow; the filter has no parent and
// deletes itself.
void FinishStartUpOnceShown() { GeneralFORM->installEventFilter(new AfterFirstPaint(FinishStartUp)); }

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

void FinishStartUp() {
    CreateSectionWindows();
    Application->SetIcon();
}

void CreateWindows() {
    CreateMainWindow();
    FinishStartUp();
}
