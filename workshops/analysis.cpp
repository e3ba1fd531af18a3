#include "workshops/analysis.h"

#include "common/numbers.h"
#include "workshops/primes.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace SeriesAnalysis {

namespace {

const char* const NoSuchNumbers = QT_TRANSLATE_NOOP("SeriesAnalysis", "Нет таких чисел");

// Every item ends at a comma; leading commas and one trailing comma are not items.
// Returns false for an empty item, a non-integer or a value out of range.
bool readItems(QStringView text, std::vector<int32_t>& items) {
    qsizetype start = 0;
    while (start < text.size() && text[start] == u',')
        ++start;
    const qsizetype end = text.size() - ((text.size() > start && text.back() == u',') ? 1 : 0);
    for (qsizetype i = start; i <= end;) {
        qsizetype comma = text.indexOf(u',', i);
        if (comma < 0 || comma > end)
            comma = end;
        const ParsedInteger parsed = ParseInteger(text.sliced(i, comma - i));
        if (parsed.errorPos != 0 || parsed.value < -LargestMagnitude || parsed.value > LargestMagnitude)
            return false;
        items.push_back(parsed.value);
        i = comma + 1;
    }
    return true;
}

// Appends "v," to a list; the last comma goes when the list is written.
void addTo(QString& list, int32_t v) {
    list += QString::number(v);
    list += u',';
}

QString written(QString& list) {
    if (list.isEmpty())
        return QCoreApplication::translate("SeriesAnalysis", NoSuchNumbers);
    list.chop(1);
    return list;
}

} // namespace

Answer Analyse(QStringView series, QChar decimalSeparator) {
    Answer answer{Status::Ok, {}};
    qsizetype first = 0;
    while (first < series.size() && series[first] == u',')
        ++first;
    if (first == series.size()) {
        answer.status = Status::Empty;
        return answer;
    }
    std::vector<int32_t> items;
    if (!readItems(series, items)) {
        answer.status = Status::Invalid;
        return answer;
    }

    // One sieve up to the largest item replaces a divisor count per item.
    const int32_t largest = *std::max_element(items.begin(), items.end());
    const std::vector<bool> prime = PrimeTable(std::max(largest, 1));

    QString primes, composites, even, odd, negative, positive;
    // The sum is kept in 64 bits: a long series of large numbers leaves the 32-bit range.
    int64_t sum = 0;
    int32_t smallest = items.front();
    int32_t greatest = items.front();
    int32_t a = 0, b = 0;
    bool fibonacci = true;
    for (size_t j = 0; j < items.size(); ++j) {
        const int32_t v = items[j];
        greatest = std::max(greatest, v);
        smallest = std::min(smallest, v);
        sum += v;
        if (j == 0)
            a = v;
        else if (j == 1)
            b = v;
        else if (fibonacci) {
            if (int64_t(v) == int64_t(a) + b) {
                a = b;
                b = v;
            } else {
                fibonacci = false;
            }
        }
        if (v % 2 == 0) {
            if (v != 0)
                addTo(even, v);
        } else {
            addTo(odd, v);
        }
        // Negative numbers are neither prime nor composite.
        if (v > 1 && prime[size_t(v)])
            addTo(primes, v);
        else if (v > 1)
            addTo(composites, v);
        if (v < 0)
            addTo(negative, v);
        else if (v > 0)
            addTo(positive, v);
    }

    Results& r = answer.results;
    r.primes = written(primes);
    r.composites = written(composites);
    r.even = written(even);
    r.odd = written(odd);
    r.negative = written(negative);
    r.positive = written(positive);
    if (items.size() < 3)
        r.fibonacci = QCoreApplication::translate("SeriesAnalysis", "Недостаточно данных");
    else
        r.fibonacci = fibonacci ? QCoreApplication::translate("SeriesAnalysis", "Да")
                                : QCoreApplication::translate("SeriesAnalysis", "Нет");
    r.sum = QString::number(sum);
    // Exact: a 64-bit sum fits the 64-bit mantissa of long double.
    r.mean = FormatDisplay(static_cast<long double>(sum) / static_cast<long double>(items.size()), decimalSeparator);
    r.smallest = QString::number(smallest);
    r.largest = QString::number(greatest);
    return answer;
}

} // namespace SeriesAnalysis
