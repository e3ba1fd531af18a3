// The Fibonacci workshop's series: s(1) = 1, s(2) = 2, s(k) = s(k-1) + s(k-2).
#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace Fibonacci {
inline constexpr int32_t LargestPosition = 40; // s(40) = 165 580 141 fits in 32 bits

// The position typed by the pupil: any integer up to 40 (zero and negatives included),
// or nothing when the text is not an integer or the value is larger.
std::optional<int32_t> ReadPosition(QStringView text);

// s(1), ..., s(n) for n <= 40; empty for n <= 0.
std::vector<int32_t> FirstNumbers(int32_t n);

// s(n) for 1 <= n <= 40; 1 for n <= 0.
int32_t NumberAt(int32_t n);
} // namespace Fibonacci
