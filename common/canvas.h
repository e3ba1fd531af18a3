// A drawing surface as the number logic sees it: pen and brush colours, move-to, line-to and
// rectangle, with no window toolkit behind it. The paint box implements it on the screen; the
// tests record what is drawn through it.
#pragma once

#include <cstdint>

// A colour as 0xRRGGBB.
using TColor = std::uint32_t;

// Coordinates are 64-bit so that points computed from typed values near the ends of the 32-bit
// range reach the surface unwrapped; whatever lies outside the surface is clipped by the
// implementation.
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
