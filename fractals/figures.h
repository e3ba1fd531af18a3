// The geometry of the three figures of the fractal window. They know nothing of widgets:
// they paint through a TCanvas and pace themselves through a TDrawingHost.
#pragma once

#include "fractals/drawing.h"

// What the recursive figures need from the window they draw in.
class TDrawingHost {
public:
    virtual ~TDrawingHost() = default;
    // The surface to paint on, asked again before every primitive.
    virtual TCanvas& Canvas() = 0;
    // The dragon's pen colour, read again at every step.
    virtual TColor CurveColor() = 0;
    // The pause after a step and one pass of event dispatch; other handlers, another
    // drawing included, may run inside it.
    virtual void Pause() = 0;
    // True once the program is ending: the drawing returns without further steps.
    virtual bool Abandoned() = 0;
};

// One level of the square fractal: draws the LevelCount entries from DrawIndex with the
// canvas's current pen and brush, then writes the next level's entries and halves HalfSize.
// Call only while HalfSize > 1.
void SquareStep(TCanvas& canvas);

// A line between two corners, each coordinate rounded to the nearest whole number.
void TriangleSide(TCanvas& canvas, double xa, double ya, double xb, double yb);

// The Sierpinski triangle below the corners A, B, C, depth-first from corner A. A call
// at depth d draws its three sides when d + 1 reaches lastDepth, the depth its drawing
// started with (a nested drawing may change TriangleDepth; each keeps its own).
void SerpinskyStep(TDrawingHost& host, std::int32_t depth, std::int32_t lastDepth, double xA, double yA, double xB,
                   double yB, double xC, double yC);

// The dragon curve from (x1, y1) to (x2, y2) at depth k: 2^k segments, the half at the end
// point first. Apexes are computed in 64 bits, each halving truncating toward zero.
void DragonStep(TDrawingHost& host, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int32_t k);
