// Writes the picture that the fractal window's surface must show once a dragon curve is
// complete, drawn by the same figure code on the same kind of paint box, off screen:
//
//   e2e_reference OUT.png X2 Y2 DEPTH
//
// The dragon runs from (100, 200) to (X2, Y2) in black on white, as a fresh window draws it.
#include "fractals/figures.h"
#include "toolkit/PaintBox.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

class BoxCanvas : public TCanvas {
public:
    explicit BoxCanvas(TPaintCanvas& canvas) : m_canvas(canvas) {}
    void SetPenColor(TColor color) override { m_canvas.SetPenColor(color); }
    void SetBrushColor(TColor color) override { m_canvas.SetBrushColor(color); }
    void MoveTo(std::int64_t x, std::int64_t y) override { m_canvas.MoveTo(x, y); }
    void LineTo(std::int64_t x, std::int64_t y) override { m_canvas.LineTo(x, y); }
    void Rectangle(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) override {
        m_canvas.Rectangle(l, t, r, b);
    }

private:
    TPaintCanvas& m_canvas;
};

class Host : public TDrawingHost {
public:
    explicit Host(TCanvas& canvas) : m_canvas(canvas) {}
    TCanvas& Canvas() override { return m_canvas; }
    TColor CurveColor() override { return 0x000000; }
    void Pause() override {}
    bool Abandoned() override { return false; }

private:
    TCanvas& m_canvas;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s OUT.png X2 Y2 DEPTH\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TPaintBox box;
    box.resize(577, 577); // the window's paint box
    box.show();           // its image takes the size when it is first shown
    BoxCanvas canvas(box.Canvas());
    Host host(canvas);
    DragonStep(host, 100, 200, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    return box.image().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
