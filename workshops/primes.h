// Prime numbers for the primes workshop and the series analysis: the divisor-count test,
// the lists the workshop shows, and the workshop's four answers as memo lines.
#pragma once

#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

// The number of k in 1..v that divide v; 0 for v <= 0. A number is prime exactly when the
// count is 2, so 0, 1 and every negative number are not prime.
int CountDivisors(int32_t v);

// table[i] tells whether i is prime, for 0 <= i <= max(n, 1): one sieve for many look-ups.
std::vector<bool> PrimeTable(int32_t n);

// Primes from 2 to n in ascending order (empty below 2).
std::vector<int32_t> PrimesUpTo(int32_t n);

// The first k primes (empty for k <= 0).
std::vector<int32_t> FirstPrimes(int32_t k);

// Prime factors of v with repetition, largest first (12 gives 3, 2, 2); empty for v <= 1.
std::vector<int32_t> Factorise(int32_t v);

// The workshop's answers to the text typed in its input field: the memo lines, or nothing
// when the input is rejected (a message box and an emptied field).
namespace PrimesWorkshop {
inline constexpr int32_t LargestTested = 999'999;
inline constexpr int32_t LargestListed = 5000;
inline constexpr int32_t LargestFactorised = 50'000;

std::optional<QStringList> Determine(QStringView text);    // is the number prime
std::optional<QStringList> PrimesUpToN(QStringView text);  // primes from 1 to N
std::optional<QStringList> FirstKPrimes(QStringView text); // "1) 2", "2) 3", ...
std::optional<QStringList> Factors(QStringView text);      // largest factor first
} // namespace PrimesWorkshop
