/*
 * Provides the number theory behind the primes workshop: divisor counting, a sieve table, primes
 * up to a bound, the first K primes and factorisation. PrimesUpTo builds on PrimeTable, and
 * FirstPrimes builds on PrimesUpTo. The PrimesWorkshop functions parse the typed text and return
 * nothing for input the form must reject. Otherwise they return the lines the memo shows, some of
 * which are hint messages rather than answers.
 */
#include "workshops/primes.h"

#include "common/numbers.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

int CountDivisors(int32_t v) {
    if (v <= 0)
        return 0;
    // Divisors come in pairs k and v/k with k <= sqrt(v); a square root counts once.
    // The square is taken in 64 bits: near INT32_MAX it leaves the 32-bit range.
    int count = 0;
    for (int64_t k = 1; k * k <= v; ++k) {
        // For 36 the pairs 1·36, 2·18, 3·12 and 4·9 count as eight and 6 counts once, giving 9; a
        // prime gives exactly 2.
        if (v % k == 0)
            count += (k * k == v) ? 1 : 2;
    }
    return count;
}

std::vector<bool> PrimeTable(int32_t n) {
    // The table has at least two entries, so indices 0 and 1 exist even when n is below 1.
    std::vector<bool> prime(size_t(std::max(n, 1)) + 1, true);
    prime[0] = prime[1] = false;
    for (int64_t p = 2; p * p <= n; ++p) {
        if (!prime[size_t(p)])
            continue;
        // Crossing out starts at p·p because every smaller multiple has a smaller prime factor and
        // is already crossed out.
        for (int64_t m = p * p; m <= n; m += p)
            prime[size_t(m)] = false;
    }
    return prime;
}

std::vector<int32_t> PrimesUpTo(int32_t n) {
    std::vector<int32_t> primes;
    if (n < 2)
        return primes;
    const std::vector<bool> prime = PrimeTable(n);
    for (int32_t j = 2; j <= n; ++j) {
        if (prime[size_t(j)])
            primes.push_back(j);
    }
    return primes;
}

std::vector<int32_t> FirstPrimes(int32_t k) {
    if (k <= 0)
        return {};
    // The k-th prime lies below k(ln k + ln ln k) for k >= 6; sieve that far once.
    int64_t bound = 15;
    if (k >= 6) {
        const double x = double(k);
        // For k = 6 this is 6 × (1.79 + 0.58) ≈ 14.3, so the bound is 15, above the sixth prime
        // 13. Below 6, the default 15 already holds the first five primes.
        bound = int64_t(x * (std::log(x) + std::log(std::log(x)))) + 1;
    }
    bound = std::min<int64_t>(bound, INT32_MAX);
    std::vector<int32_t> primes = PrimesUpTo(int32_t(bound));
    // Only trims the primes past the k-th; it never pads the list.
    primes.resize(std::min(primes.size(), size_t(k)));
    return primes;
}

std::vector<int32_t> Factorise(int32_t v) {
    // Dividing out the smallest factor first gives the same multiset as searching
    // downward for the largest; reversed, the order is the same too.
    std::vector<int32_t> factors;
    if (v <= 1)
        return factors;
    int32_t rest = v;
    for (int64_t p = 2; p * p <= rest; ++p) {
        while (rest % p == 0) {
            factors.push_back(int32_t(p));
            rest /= int32_t(p);
        }
    }
    // What remains after dividing up to its square root is one prime factor, larger than all found
    // so far. For 60, the factors 2, 2 and 3 are divided out, 5 remains, and the reversed result
    // is 5, 3, 2, 2.
    if (rest > 1)
        factors.push_back(rest);
    std::reverse(factors.begin(), factors.end());
    return factors;
}

namespace PrimesWorkshop {

namespace {

std::optional<int32_t> readNumber(QStringView text) {
    const ParsedInteger parsed = ParseInteger(text);
    if (parsed.errorPos != 0)
        return std::nullopt;
    return parsed.value;
}

QStringList numberLines(const std::vector<int32_t>& values) {
    QStringList lines;
    lines.reserve(qsizetype(values.size()));
    for (int32_t v : values)
        lines.append(QString::number(v));
    return lines;
}

} // namespace

std::optional<QStringList> Determine(QStringView text) {
    const auto v = readNumber(text);
    // Zero and negatives are rejected outright, while 1 and numbers above LargestTested get a hint
    // line instead of an answer.
    if (!v || *v <= 0)
        return std::nullopt;
    if (*v < 2 || *v > LargestTested)
        return QStringList{QCoreApplication::translate("PrimesWorkshop", "Введите число больше 1 и меньше 1 000 000")};
    return QStringList{CountDivisors(*v) == 2 ? QCoreApplication::translate("PrimesWorkshop", "ДА")
                                              : QCoreApplication::translate("PrimesWorkshop", "НЕТ")};
}

std::optional<QStringList> PrimesUpToN(QStringView text) {
    const auto n = readNumber(text);
    if (!n || *n > LargestListed || *n <= 0)
        return std::nullopt;
    if (*n == 1)
        return QStringList{QCoreApplication::translate("PrimesWorkshop", "Введите число больше 1")};
    return numberLines(PrimesUpTo(*n));
}

std::optional<QStringList> FirstKPrimes(QStringView text) {
    const auto k = readNumber(text);
    if (!k || *k > LargestListed || *k <= 0)
        return std::nullopt;
    QStringList lines;
    lines.reserve(*k);
    int found = 0;
    for (int32_t p : FirstPrimes(*k))
        lines.append(QString::number(++found) + QStringLiteral(") ") + QString::number(p));
    return lines;
}

std::optional<QStringList> Factors(QStringView text) {
    const auto v = readNumber(text);
    if (!v || *v <= 1 || *v > LargestFactorised)
        return std::nullopt;
    return numberLines(Factorise(*v));
}

} // namespace PrimesWorkshop
