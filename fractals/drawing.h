// The drawing state that every fractal window shares.
#pragma once

#include <cstdint>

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

// Back to the program's start values (used by tests that need a known state).
void Reset();

} // namespace Drawing
