// The drawing state that every fractal window shares, and the small drawing interface the
// figures paint through (a paint box in the program, a recorder in the tests).
#pragma once

#include <cstdint>

// A colour as 0xRRGGBB.
using TColor = std::uint32_t;

// What a figure may do on a surface. Coordinates are 64-bit so that points computed from
// typed values near the ends of the 32-bit range reach the surface unwrapped; whatever lies
// outside the surface is clipped by the implementation.
class TCanvas {
public:
    virtual ~TCanvas() = default;
    virtual void SetPenColor(TColor color) = 0;
    virtual void SetBrushColor(TColor color) = 0;
    virtual void MoveTo(std::int64_t x, std::int64_t y) = 0;
    // A solid line one pixel wide from the pen position to (x, y), the end point itself
    // not drawn; the pen position moves to (x, y).
    virtual void LineTo(std::int64_t x, std::int64_t y) = 0;
    // Outline with the pen, inside filled with the brush; right and bottom are exclusive.
    virtual void Rectangle(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) = 0;
};

// The module-level drawing state: one set for the whole program, zero at start, shared by every
// fractal window and not reset when a window is created.
namespace Drawing {

// Set by Clear and Exit; every drawing step tests it first. Each OK press clears it.
extern bool StopRequested;
// Pause in milliseconds after each step of the triangle and the dragon.
extern std::int32_t StepDelay;
// Half side length of the squares of the level the next tick draws.
extern std::int32_t HalfSize;

struct TSquareEntry {
    std::int32_t x;
    std::int32_t y;
    bool visible;
};

constexpr int SquareTableSize = 66000;
// Centres of every square of the current square drawing, level after level. Indices run
// from 1 to SquareTableSize; element 0 is never used.
extern TSquareEntry SquareTable[SquareTableSize + 1];
extern std::int32_t LevelCount;  // entries of the level the next tick draws
extern std::int32_t DrawIndex;   // first entry of that level
extern std::int32_t ChildIndex;  // where the next generated entry goes
extern std::int32_t ParentIndex; // entry being expanded into children
extern std::int32_t CornerCycle; // picks the corner that gets no child

struct TPoint32 {
    std::int32_t x;
    std::int32_t y;
};
struct TTriangleCorners {
    TPoint32 A, B, C;
};
extern TTriangleCorners TriangleCorners;
// Depth typed at the last triangle press.
extern std::int32_t TriangleDepth;

// Triangle and dragon drawings now on the stack, in every fractal window together: an OK
// press during a drawing starts its drawing inside the running one. A square press only
// starts a timer and nests nothing.
extern int RunningDrawings;
// Every nested drawing holds its press, the figure's recursion and one pass of event dispatch
// on the stack: measured under X, about 5 KB each in the Release build and 6 KB in the
// sanitizer build. A press that would nest deeper than this is ignored, as a busy button's
// would be: far more drawings than a pupil starts at once, and still under 1 MB of the usual
// 8 MB stack.
constexpr int MostNestedDrawings = 100;

// Back to the program's start values (used by tests that need a known state).
void Reset();

} // namespace Drawing
