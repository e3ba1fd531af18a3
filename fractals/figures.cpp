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

TSerpinskyRun::TSerpinskyRun(std::int32_t lastDepth, double xA, double yA, double xB, double yB, double xC, double yC)
    : m_lastDepth(lastDepth) {
    m_calls.reserve(static_cast<std::size_t>(std::max(lastDepth, 1)));
    m_calls.push_back({0, xA, yA, xB, yB, xC, yC, -1});
}

bool SerpinskyStep(TSerpinskyRun& run, TCanvas& canvas) {
    std::vector<TSerpinskyRun::Call>& calls = run.m_calls;
    while (!calls.empty()) {
        TSerpinskyRun::Call& c = calls.back(); // the innermost open call goes on where it stopped
        if (c.partsCalled < 0) {
            if (StopRequested) {
                calls.pop_back();
                continue;
            }
            ++c.depth;
            if (c.depth >= run.m_lastDepth) {
                TriangleSide(canvas, c.xA, c.yA, c.xB, c.yB);
                TriangleSide(canvas, c.xB, c.yB, c.xC, c.yC);
                TriangleSide(canvas, c.xC, c.yC, c.xA, c.yA);
                calls.pop_back();
                return true;
            }
            c.partsCalled = 0;
        }
        if (c.partsCalled == 3) { // the call returns, with its pause
            calls.pop_back();
            return true;
        }
        const double xAB = std::nearbyint((c.xA + c.xB) / 2), yAB = std::nearbyint((c.yA + c.yB) / 2);
        const double xBC = std::nearbyint((c.xB + c.xC) / 2), yBC = std::nearbyint((c.yB + c.yC) / 2);
        const double xCA = std::nearbyint((c.xC + c.xA) / 2), yCA = std::nearbyint((c.yC + c.yA) / 2);
        TSerpinskyRun::Call part;
        switch (c.partsCalled) {
        case 0:
            part = {c.depth, c.xA, c.yA, xAB, yAB, xCA, yCA, -1};
            break;
        case 1:
            part = {c.depth, xAB, yAB, c.xB, c.yB, xBC, yBC, -1};
            break;
        default:
            part = {c.depth, xCA, yCA, xBC, yBC, c.xC, c.yC, -1};
            break;
        }
        ++c.partsCalled;
        calls.push_back(part);
    }
    return false;
}

TDragonRun::TDragonRun(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int32_t k) {
    m_calls.reserve(static_cast<std::size_t>(std::max(k, 0)) + 1);
    m_calls.push_back({x1, y1, x2, y2, k, -1});
}

bool DragonStep(TDragonRun& run, TCanvas& canvas, TColor pen) {
    std::vector<TDragonRun::Call>& calls = run.m_calls;
    while (!calls.empty()) {
        TDragonRun::Call& c = calls.back(); // the innermost open call goes on where it stopped
        if (c.halvesCalled < 0) {
            if (StopRequested) {
                calls.pop_back();
                continue;
            }
            canvas.SetPenColor(pen);
            if (c.k <= 0) {
                canvas.MoveTo(c.x1, c.y1);
                canvas.LineTo(c.x2, c.y2);
                calls.pop_back();
                continue;
            }
            c.halvesCalled = 0;
        }
        if (c.halvesCalled == 2) { // the call returns, with its pause
            calls.pop_back();
            return true;
        }
        const std::int64_t x = (c.x1 + c.x2) / 2 + (c.y2 - c.y1) / 2;
        const std::int64_t y = (c.y1 + c.y2) / 2 - (c.x2 - c.x1) / 2;
        const TDragonRun::Call half = c.halvesCalled == 0 ? TDragonRun::Call{c.x2, c.y2, x, y, c.k - 1, -1}
                                                          : TDragonRun::Call{c.x1, c.y1, x, y, c.k - 1, -1};
        ++c.halvesCalled;
        calls.push_back(half);
    }
    return false;
}
