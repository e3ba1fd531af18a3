// The geometry of the three figures of the fractal window. They know nothing of widgets: they
// paint through a TCanvas. The square is drawn one level per call. The triangle and the dragon
// are recursions that pause after their steps; each drawing of them is a run that keeps the
// recursion's open calls itself, so that whoever draws it can let other work happen in every
// pause and carry the run on to its next pause afterwards.
#pragma once

#include "common/canvas.h"
#include "fractals/drawing.h"

#include <vector>

// One level of the square fractal: draws the LevelCount entries from DrawIndex with the
// canvas's current pen and brush, then writes the next level's entries and halves HalfSize.
// Call only while HalfSize > 1.
void SquareStep(TCanvas& canvas);

// A line between two corners, each coordinate rounded to the nearest whole number.
void TriangleSide(TCanvas& canvas, double xa, double ya, double xb, double yb);

// A Sierpinski triangle being drawn: the calls of its recursion that are still open, the
// outermost first. It starts as the call at depth 0 with the corners A, B, C.
class TSerpinskyRun {
public:
    // lastDepth is the depth the drawing started with: a drawing started in one of its pauses
    // may change TriangleDepth, and each keeps its own.
    TSerpinskyRun(std::int32_t lastDepth, double xA, double yA, double xB, double yB, double xC, double yC);

private:
    friend bool SerpinskyStep(TSerpinskyRun& run, TCanvas& canvas);
    struct Call {
        std::int32_t depth;
        double xA, yA, xB, yB, xC, yC;
        int partsCalled; // of the three smaller triangles; -1 until the call has begun
    };
    std::int32_t m_lastDepth;
    std::vector<Call> m_calls; // room for the deepest recursion is taken at the start
};

// Carries the triangle on to its next pause. A call that begins tests StopRequested first
// and returns at once while it is set; otherwise it draws its three sides when it has
// reached the drawing's last depth, else the triangles at A, at B and at C one after the
// other; every call that did not return at once ends with a pause. Gives true when a pause is
// due, false once the first call has returned (then nothing was drawn).
bool SerpinskyStep(TSerpinskyRun& run, TCanvas& canvas);

// A dragon curve being drawn, from (x1, y1) to (x2, y2) at depth k: the calls of its recursion
// that are still open, the outermost first. Apexes are computed in 64 bits.
class TDragonRun {
public:
    TDragonRun(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int32_t k);

private:
    friend bool DragonStep(TDragonRun& run, TCanvas& canvas, TColor pen);
    struct Call {
        std::int64_t x1, y1, x2, y2;
        std::int32_t k;
        int halvesCalled; // -1 until the call has begun
    };
    std::vector<Call> m_calls;
};

// Carries the curve on to its next pause: 2^k segments in all, the half at the end point
// first, each halving truncating toward zero. A call that begins tests StopRequested first
// and returns at once while it is set; otherwise it takes the pen colour, then draws its
// segment (depth 0) or its two halves followed by a pause. pen is the colour chosen when the
// step begins: nothing can change it before the next pause. Gives true when a pause is due,
// false once the first call has returned.
bool DragonStep(TDragonRun& run, TCanvas& canvas, TColor pen);
