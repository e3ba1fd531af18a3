// The fractal studio: the pupil picks a figure (square fractal, Sierpinski triangle, dragon
// curve), types its values and watches it grow on the paint box pb1. The square grows one
// level per tick of tmr1; the triangle and the dragon are drawn inside the OK press, pausing
// and dispatching events after every step, so any handler of any window (another drawing,
// Clear, Exit, the main menu replacing this window) can run in the middle of a drawing.
// The drawing state is shared by every instance (fractals/drawing.h).
// Beside the designed controls, the pupil can keep a drawing: the surface's context menu and
// the keys Ctrl+S and Ctrl+C save it as PNG or copy it, also in the middle of a drawing.
#pragma once

#include "fractals/figures.h"
#include "toolkit/Form.h"
#include "ui_FractalForm.h"

#include <QAction>
#include <QTimer>

class TFractalForm : public TForm, public Ui::TFractalForm {
    Q_OBJECT
public:
    explicit TFractalForm(QWidget* parent);

    QTimer* tmr1;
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
    void CleanerClick();
    void btn2Click();
    void HelpClick();
    void pb1ContextPopup(const QPoint& pos);
    // The surface as it is at the request, at its full resolution; a drawing under way is
    // neither stopped nor changed.
    void SaveDrawingClick();
    void CopyDrawingClick();

    // The dragon curve from (x1, y1) to (x2, y2) at depth k on this window's paint box.
    void Paint(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t k);

    // The figures' view of pb1's canvas.
    TCanvas& FigureCanvas() { return m_canvas; }

private:
    class BoxCanvas : public TCanvas {
    public:
        explicit BoxCanvas(TPaintBox*& box) : m_box(box) {}
        void SetPenColor(TColor color) override;
        void SetBrushColor(TColor color) override;
        void MoveTo(std::int64_t x, std::int64_t y) override;
        void LineTo(std::int64_t x, std::int64_t y) override;
        void Rectangle(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) override;

    private:
        TPaintBox*& m_box;
    };

    void setupDrawingActions();

    enum class Mode { Square, Triangle, Dragon };
    void bindMode(QRadioButton* radio, void (TFractalForm::*handler)());
    void switchMode(Mode mode);
    // The drawing surface's description follows a drawing from its start to its end.
    void drawingStarted(const QString& figure);
    void drawingFinished(const QString& figure);
    // Reads an integer field; a text that is not one is complained about and emptied.
    bool readField(QLineEdit* edit, std::int32_t& value);
    // Complains about a value out of range and empties its field.
    void reject(QLineEdit* edit, const char* message);

    BoxCanvas m_canvas{pb1};
    QString m_square; // the square drawing that this window's timer is drawing, if any
};

extern TFractalForm* FractalForm;
