// The series analysis: a comma-separated series of integers classified, summed and checked
// against the Fibonacci rule, answered as the eleven texts of the result fields.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace SeriesAnalysis {

inline constexpr int32_t LargestMagnitude = 1'000'000;

struct Results {
    QString primes, composites, even, odd, negative, positive; // lists such as "2,5,2"
    QString fibonacci; // "Да", "Нет", "Недостаточно данных"
    QString sum, mean, smallest, largest;
};

enum class Status {
    Ok,
    Empty,   // nothing but commas
    Invalid, // an empty item, an item that is no integer, or a value out of range
};

struct Answer {
    Status status;
    Results results; // only when status is Ok
};

Answer Analyse(QStringView series, QChar decimalSeparator = u',');

} // namespace SeriesAnalysis
