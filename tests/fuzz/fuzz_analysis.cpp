// The series analysis against a reference reading of the series done here on its own terms:
// the text is split at every comma, each piece read as an integer, and every result field
// recomputed by plain means (a 64-bit sum, trial division for primes).
//
// An input "*", r (two bytes, little-endian), text stands for the text written r times in a
// row, up to 64 Ki characters: a few bytes then make a series of thousands of items, whose sum
// leaves the 32-bit range. Any other input is the series itself.
#include "common/numbers.h"
#include "workshops/analysis.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <vector>

using SeriesAnalysis::Status;

namespace {

const QString NoSuchNumbers = QStringLiteral("Нет таких чисел");

// The series an input stands for: "*", r, text is the text r times over.
QString Series(const uint8_t* data, size_t size) {
    const auto text = [](const uint8_t* from, size_t n) {
        return QString::fromUtf8(reinterpret_cast<const char*>(from), qsizetype(n));
    };
    if (size < 3 || data[0] != '*')
        return text(data, size);
    const QString piece = text(data + 3, size - 3);
    const qsizetype repeats = data[1] | data[2] << 8;
    return piece.repeated(piece.isEmpty() ? 0 : std::min(repeats, (qsizetype(1) << 16) / piece.size()));
}

// Leading commas and one trailing comma are not items; every other piece between commas is.
// Empty: only commas. nullopt: some piece is empty, no integer, or out of range.
std::optional<std::vector<int32_t>> ReferenceItems(const QString& text, bool& empty) {
    qsizetype first = 0;
    while (first < text.size() && text[first] == u',')
        ++first;
    empty = first == text.size();
    if (empty)
        return std::vector<int32_t>{};
    QString rest = text.mid(first);
    if (!rest.endsWith(u','))
        rest += u',';
    QStringList pieces = rest.split(u',');
    pieces.removeLast(); // what follows the final comma
    std::vector<int32_t> items;
    for (const QString& piece : pieces) {
        if (piece.isEmpty())
            return std::nullopt;
        const ParsedInteger p = ParseInteger(piece);
        if (p.errorPos != 0 || p.value < -1'000'000 || p.value > 1'000'000)
            return std::nullopt;
        items.push_back(p.value);
    }
    return items;
}

bool IsPrime(int32_t v) {
    if (v < 2)
        return false;
    for (int32_t d = 2; int64_t(d) * d <= v; ++d)
        if (v % d == 0)
            return false;
    return true;
}

// A written list read back: "Нет таких чисел" is the empty list.
std::vector<int32_t> ReadList(const QString& field) {
    std::vector<int32_t> values;
    if (field == NoSuchNumbers)
        return values;
    for (const QString& piece : field.split(u',')) {
        // Plain decimal only: no blanks, no plus sign, no hexadecimal, no leading zeros.
        if (piece != QString::number(piece.toInt()))
            std::abort();
        values.push_back(piece.toInt());
    }
    if (values.empty())
        std::abort();
    return values;
}

// The items, in input order, that a predicate selects.
template <class P> std::vector<int32_t> Select(const std::vector<int32_t>& items, P keep) {
    std::vector<int32_t> out;
    for (int32_t v : items)
        if (keep(v))
            out.push_back(v);
    return out;
}

void Check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = Series(data, size);
    bool empty = false;
    const std::optional<std::vector<int32_t>> reference = ReferenceItems(text, empty);
    const SeriesAnalysis::Answer answer = SeriesAnalysis::Analyse(text);

    if (empty) {
        Check(answer.status == Status::Empty);
        return 0;
    }
    if (!reference) {
        Check(answer.status == Status::Invalid);
        return 0;
    }
    Check(answer.status == Status::Ok);
    const std::vector<int32_t>& items = *reference;
    const SeriesAnalysis::Results& r = answer.results;
    const size_t n = items.size();
    Check(n >= 1);

    // Every list holds exactly the selected items, in input order, repeats included.
    const std::vector<int32_t> primes = ReadList(r.primes);
    const std::vector<int32_t> composites = ReadList(r.composites);
    const std::vector<int32_t> even = ReadList(r.even);
    const std::vector<int32_t> odd = ReadList(r.odd);
    const std::vector<int32_t> negative = ReadList(r.negative);
    const std::vector<int32_t> positive = ReadList(r.positive);
    // Trial division once per value: a long series repeats its items.
    std::unordered_map<int32_t, bool> known;
    const auto isPrime = [&known](int32_t v) {
        const auto [at, fresh] = known.try_emplace(v, false);
        if (fresh)
            at->second = IsPrime(v);
        return at->second;
    };
    Check(primes == Select(items, isPrime));
    Check(composites == Select(items, [&](int32_t v) { return v > 1 && !isPrime(v); }));
    Check(even == Select(items, [](int32_t v) { return v != 0 && v % 2 == 0; }));
    Check(odd == Select(items, [](int32_t v) { return v % 2 != 0; }));
    Check(negative == Select(items, [](int32_t v) { return v < 0; }));
    Check(positive == Select(items, [](int32_t v) { return v > 0; }));

    // Partitions: parity and zeros cover every item once, and so do the signs.
    const size_t zeros = Select(items, [](int32_t v) { return v == 0; }).size();
    Check(even.size() + odd.size() + zeros == n);
    Check(negative.size() + positive.size() + zeros == n);
    const size_t small = Select(items, [](int32_t v) { return v <= 1; }).size();
    Check(primes.size() + composites.size() + small == n);

    int64_t sum = 0;
    int32_t lo = items[0], hi = items[0];
    for (int32_t v : items) {
        sum += v;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    Check(r.sum == QString::number(sum));
    Check(r.smallest == QString::number(lo));
    Check(r.largest == QString::number(hi));

    // The mean, read back, is sum / n to the 15 digits the display format keeps.
    const long double mean = static_cast<long double>(sum) / static_cast<long double>(n);
    const long double shown = ToFloat(r.mean);
    Check(std::fabs(shown - mean) <= std::fabs(mean) * 1e-14L);
    Check(lo <= shown && shown <= hi);

    bool rule = true;
    for (size_t j = 2; j < n; ++j)
        rule = rule && int64_t(items[j]) == int64_t(items[j - 1]) + items[j - 2];
    if (n < 3)
        Check(r.fibonacci == QStringLiteral("Недостаточно данных"));
    else
        Check(r.fibonacci == (rule ? QStringLiteral("Да") : QStringLiteral("Нет")));
    return 0;
}
