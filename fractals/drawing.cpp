/*
 * Defines the drawing state shared by all fractal windows, each value starting at zero or false,
 * and Reset, which returns every one of them to those values, table included.
 */
#include "fractals/drawing.h"

#include <cstring>

namespace Drawing {

bool StopRequested = false;
std::int32_t StepDelay = 0;
std::int32_t HalfSize = 0;
TSquareEntry SquareTable[SquareTableSize + 1] = {};
std::int32_t LevelCount = 0;
std::int32_t DrawIndex = 0;
std::int32_t ChildIndex = 0;
std::int32_t ParentIndex = 0;
std::int32_t CornerCycle = 0;
TTriangleCorners TriangleCorners = {};
std::int32_t TriangleDepth = 0;

void Reset() {
    StopRequested = false;
    StepDelay = 0;
    HalfSize = 0;
    std::memset(SquareTable, 0, sizeof SquareTable);
    LevelCount = DrawIndex = ChildIndex = ParentIndex = CornerCycle = 0;
    TriangleCorners = {};
    TriangleDepth = 0;
}

} // namespace Drawing
