#include "fractals/figures.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Drawing; // the figures work on the shared drawing state

namespace {

// A centre beyond the 32-bit range lies so far off the surface that neither it nor any of
// its descendants (their offsets add up to less than 300) can reach it; pinning it to the
// range keeps the table's entries 32-bit without changing a pixel.
std::int32_t pinned(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Halves go to the even neighbour, as the default rounding mode does.
std::int64_t rounded(double v) { return static_cast<std::int64_t>(std::nearbyint(v)); }

} // namespace

void SquareStep(TCanvas& canvas) {
    const std::int64_t h = HalfSize;
    ParentIndex = DrawIndex;
    for (std::int32_t i = 0; i < LevelCount; ++i) {
        const TSquareEntry& e = SquareTable[DrawIndex];
        if (e.visible)
            canvas.Rectangle(std::int64_t{e.x} - h, std::int64_t{e.y} - h, std::int64_t{e.x} + h,
                             std::int64_t{e.y} + h);
        ++DrawIndex;
    }
    LevelCount *= 4;
    ChildIndex = DrawIndex;

    // The level after the last drawn one is never drawn; its children are not written, so
    // the table is never overrun (half-sizes above 255 would need 87 381 entries). The
    // counters still advance as if they were.
    const bool lastLevel = h / 2 <= 1;
    const std::int32_t parents = LevelCount / 4;
    for (std::int32_t i = 0; i < parents; ++i) {
        if (CornerCycle > 4)
            CornerCycle = 1;
        if (!lastLevel && ChildIndex + 3 <= SquareTableSize) {
            const TSquareEntry p = SquareTable[ParentIndex];
            const std::int64_t px = p.x, py = p.y;
            TSquareEntry* child = &SquareTable[ChildIndex];
            child[0] = {pinned(px - h), pinned(py - h), p.visible};
            child[1] = {pinned(px + h), pinned(py - h), p.visible};
            child[2] = {pinned(px + h), pinned(py + h), p.visible};
            child[3] = {pinned(px - h), pinned(py + h), p.visible};
            // From the second generation on, the corner pointing back to the grandparent's
            // centre stays empty.
            if (LevelCount > 4) {
                switch (CornerCycle) {
                case 3:
                    child[0].visible = false;
                    break;
                case 4:
                    child[1].visible = false;
                    break;
                case 1:
                    child[2].visible = false;
                    break;
                case 2:
                    child[3].visible = false;
                    break;
                default:
                    break;
                }
            }
        }
        ++CornerCycle;
        ChildIndex += 4;
        ++ParentIndex;
    }
    HalfSize = static_cast<std::int32_t>(h / 2);
}

void TriangleSide(TCanvas& canvas, double xa, double ya, double xb, double yb) {
    canvas.MoveTo(rounded(xa), rounded(ya));
    canvas.LineTo(rounded(xb), rounded(yb));
}

void SerpinskyStep(TDrawingHost& host, std::int32_t depth, std::int32_t lastDepth, double xA, double yA, double xB,
                   double yB, double xC, double yC) {
    if (StopRequested || host.Abandoned())
        return;
    ++depth;
    if (depth >= lastDepth) {
        TriangleSide(host.Canvas(), xA, yA, xB, yB);
        TriangleSide(host.Canvas(), xB, yB, xC, yC);
        TriangleSide(host.Canvas(), xC, yC, xA, yA);
    } else {
        const double xAB = std::nearbyint((xA + xB) / 2), yAB = std::nearbyint((yA + yB) / 2);
        const double xBC = std::nearbyint((xB + xC) / 2), yBC = std::nearbyint((yB + yC) / 2);
        const double xCA = std::nearbyint((xC + xA) / 2), yCA = std::nearbyint((yC + yA) / 2);
        SerpinskyStep(host, depth, lastDepth, xA, yA, xAB, yAB, xCA, yCA);
        SerpinskyStep(host, depth, lastDepth, xAB, yAB, xB, yB, xBC, yBC);
        SerpinskyStep(host, depth, lastDepth, xCA, yCA, xBC, yBC, xC, yC);
    }
    host.Pause();
}

void DragonStep(TDrawingHost& host, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                std::int32_t k) {
    if (StopRequested || host.Abandoned())
        return;
    TCanvas& canvas = host.Canvas();
    canvas.SetPenColor(host.CurveColor());
    if (k <= 0) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
        return;
    }
    const std::int64_t x = (x1 + x2) / 2 + (y2 - y1) / 2;
    const std::int64_t y = (y1 + y2) / 2 - (x2 - x1) / 2;
    DragonStep(host, x2, y2, x, y, k - 1);
    DragonStep(host, x1, y1, x, y, k - 1);
    host.Pause();
}
