/*
 * Reads a position and computes the workshop's series, which starts 1, 2 rather than 1, 1.
 */
#include "workshops/fibonacci.h"

#include "common/numbers.h"

namespace Fibonacci {

std::optional<int32_t> ReadPosition(QStringView text) {
    const ParsedInteger parsed = ParseInteger(text);
    if (parsed.errorPos != 0 || parsed.value > LargestPosition)
        return std::nullopt;
    return parsed.value;
}

std::vector<int32_t> FirstNumbers(int32_t n) {
    std::vector<int32_t> numbers;
    int32_t a = 1;
    int32_t b = 2;
    for (int32_t k = 1; k <= n; ++k) {
        numbers.push_back(a);
        // At k = 40 this is s(42) = 433 494 437, which still fits in 32 bits.
        const int32_t next = a + b;
        a = b;
        b = next;
    }
    return numbers;
}

int32_t NumberAt(int32_t n) {
    int32_t previous = 0;
    int32_t current = 1;
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t next = current + previous;
        previous = current;
        current = next;
    }
    // After k steps current holds s(k): for n = 4 it runs through 1, 2, 3, 5 and returns 5.
    return current;
}

} // namespace Fibonacci
