// Area and length of a circle from its radius, as the pi page computes them.
#pragma once

#include "common/numbers.h"

#include <QStringView>
#include <cstdint>
#include <optional>

// The page works with pi written to ten decimals, not with pi at full precision, so that
// the pupil can recognise the constant's digits in the results (radius 1 gives 3,1415926535).
inline constexpr long double Pi10 = 3.1415926535L;
inline constexpr int32_t MaxRadius = 1000000;

struct Circle {
    long double area;
    long double length;
};

// The radius typed by the pupil: a whole integer not above MaxRadius. Zero and negative
// radii are accepted and computed like any other.
std::optional<int32_t> ReadRadius(QStringView text);

// (r*r)*Pi10 and (r*2)*Pi10 in extended precision; every product is exact or rounded once,
// and r*r cannot overflow since r is converted first.
Circle CircleByRadius(int32_t radius);
