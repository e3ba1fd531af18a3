// The fractal studio: the pupil picks a figure (square fractal, Sierpinski triangle, dragon
// curve), types its values and watches it grow on the paint box pb1. The square grows one
// level per tick of tmr1. The triangle and the dragon grow one step per tick of the window's
// StepTimer, whose interval is the pause the speed slider chose, so any handler of any window
// (another drawing, Clear, Exit, the main menu replacing this window) runs between two steps
// of a drawing. An OK press during a drawing starts its own at once; the drawings under way
// form a stack in which only the newest grows. The drawing state is shared by every instance
// (fractals/drawing.h).
// Beside the designed controls, the pupil can keep a drawing: the surface's context menu and
// the keys Ctrl+S and Ctrl+C save it as PNG or copy it, also in the middle of a drawing.
#pragma once

#include "fractals/figures.h"
#include "toolkit/Form.h"
#include "ui_FractalForm.h"

#include <QAction>
#include <QTimer>
#include <variant>

class TFractalForm : public TForm, public Ui::TFractalForm {
    Q_OBJECT
public:
    explicit TFractalForm(QWidget* parent);
    ~TFractalForm() override;

    QTimer* tmr1;
    // Carries the newest triangle or dragon drawing on, when it is this window's.
    QTimer* StepTimer;
    // «Сохранить рисунок…» (Ctrl+S) and «Копировать рисунок» (Ctrl+C), on pb1's context menu.
    QAction* SaveDrawing;
    QAction* CopyDrawing;

    void rb1Click();
    void rb2Click();
    void rb3Click();
    void KvadratButtonClick();
    void SerpinskyButtonClick();
    void DragonButtonClick();
    void Draw();
    void DrawSteps();
    void CleanerClick();
    void btn2Click();
    void HelpClick();
    void pb1ContextPopup(const QPoint& pos);
    // The surface as it is at the request, at its full resolution; a drawing under way is
    // neither stopped nor changed.
    void SaveDrawingClick();
    void CopyDrawingClick();

    // Starts the dragon curve from (x1, y1) to (x2, y2) at depth k on this window's paint box,
    // in the colour of its clrbx1; its first step is drawn at once, the others by StepTimer.
    void Paint(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t k);

    // A replaced window whose drawing is under way stays, hidden, until the drawing has ended.
    void Release() override;

    // Triangle and dragon drawings under way in all fractal windows, stopped ones included
    // until they have unwound.
    static int DrawingsUnderWay();

private:
    void setupDrawingActions();

    enum class Mode { Square, Triangle, Dragon };
    void bindMode(QRadioButton* radio, void (TFractalForm::*handler)());
    void switchMode(Mode mode);
    // Pushes a drawing, newest, and takes its first step.
    void startDrawing(std::variant<TSerpinskyRun, TDragonRun> figure, const QString& description);
    void drawSteps(bool firstOnly);
    bool ownsDrawing() const;
    // The drawing surface's description follows a drawing from its start to its end;
    // drawingFinished is the one place where a triangle, dragon or square drawing ends.
    void drawingStarted(const QString& figure);
    void drawingFinished(const QString& figure);
    // Reads an integer field; a text that is not one is complained about and emptied.
    bool readField(QLineEdit* edit, std::int32_t& value);
    // Complains about a value out of range and empties its field.
    void reject(QLineEdit* edit, const char* message);

    QString m_square;        // the square drawing that this window's timer is drawing, if any
    bool m_released = false; // replaced while a drawing of it was under way
};

extern TFractalForm* FractalForm;
