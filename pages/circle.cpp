/*
 * Reads a typed radius and computes a circle's area and length with pi to ten decimals.
 */
#include "pages/circle.h"

std::optional<int32_t> ReadRadius(QStringView text) {
    const ParsedInteger parsed = ParseInteger(text);
    // Rejects text with a nonzero errorPos or a radius above MaxRadius.
    if (parsed.errorPos != 0 || parsed.value > MaxRadius)
        return std::nullopt;
    return parsed.value;
}

Circle CircleByRadius(int32_t radius) {
    const long double r = radius;
    return {(r * r) * Pi10, (r * 2) * Pi10};
}
