// Test doubles: a canvas that records what a figure does instead of painting it, so that the
// figures can be checked primitive by primitive without a window, and a loop that draws a
// run to its end as the window does, pause after pause.
#pragma once

#include "fractals/figures.h"

#include <functional>
#include <vector>

struct TRecordedPrimitive {
    enum Kind { Line, Rect } kind;
    std::int64_t x1, y1, x2, y2; // a line's ends, or left, top, right, bottom
    TColor pen;
    TColor brush; // rectangles only
    bool operator==(const TRecordedPrimitive&) const = default;
};

class TRecordingCanvas : public TCanvas {
public:
    std::vector<TRecordedPrimitive> primitives;
    TColor pen = 0;
    TColor brush = 0xFFFFFF;

    void SetPenColor(TColor color) override { pen = color; }
    void SetBrushColor(TColor color) override { brush = color; }
    void MoveTo(std::int64_t x, std::int64_t y) override {
        m_x = x;
        m_y = y;
    }
    void LineTo(std::int64_t x, std::int64_t y) override {
        primitives.push_back({TRecordedPrimitive::Line, m_x, m_y, x, y, pen, 0});
        m_x = x;
        m_y = y;
    }
    void Rectangle(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) override {
        primitives.push_back({TRecordedPrimitive::Rect, l, t, r, b, pen, brush});
    }

private:
    std::int64_t m_x = 0, m_y = 0;
};

// Advances a run (step() gives true when a pause is due) until it has ended, and gives the
// number of pauses. onPause runs in each pause, as a handler dispatched there would.
template <class Step> long DrawToEnd(Step step, const std::function<void(long pause)>& onPause = {}) {
    long pauses = 0;
    while (step()) {
        ++pauses;
        if (onPause)
            onPause(pauses);
    }
    return pauses;
}
