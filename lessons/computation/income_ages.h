#pragma once

#include <QtGlobal>

namespace lumetra {

// The ages of 25 people of one income bracket, the example of the mean and the standard deviation
// from frequencies: ten ages with their frequencies and the products age times frequency, as grid
// columns. N = 25, the sum of X * F is 1021, the sum of X^2 * F is 42,275. Two tutors show them,
// so they are marked under the tutors' common class.
inline constexpr const char* IncomeAges =
    QT_TRANSLATE_NOOP("lumetra::ComputationTutor", "Age 29 33 37 39 40 42 43 45 47 50");
inline constexpr const char* IncomeAgeFrequencies =
    QT_TRANSLATE_NOOP("lumetra::ComputationTutor", "Freq 1 2 3 4 2 3 4 2 3 1");
inline constexpr const char* IncomeAgeProducts =
    QT_TRANSLATE_NOOP("lumetra::ComputationTutor", "X*F 29 66 111 156 80 126 172 90 141 50");
// The grid row of the totals below the ten ages.
inline constexpr int IncomeAgeTotals = 11;

}  // namespace lumetra
