#pragma once

#include <vector>

namespace lumetra {

struct TutorState;
class UserDialogs;

// Fills the table of areas below z (times 10000): every z from 0.00 to 3.00 by 0.01, then
// 3.1 to 4.0 by 0.1.
void InitNormalTable(TutorState& state);

// The z-score (two decimals) below which the given area lies: the largest tabled z whose entry
// does not exceed the rounded target. An area outside (0, 1) says "The Number is Out of Range."
// and gives 0; an area beyond the last entry gives the sign times 4.
double AreaToZ(const TutorState& state, double area, UserDialogs& dialogs);

// The area (four decimals) below z. A z outside [-4, 4] says "The Z-score is Out of Range." and
// gives 0.
double ZToArea(const TutorState& state, double z, UserDialogs& dialogs);

// Every reading of the table a careful student may take, without a word (nothing for a value
// outside the table). For an area: the z of each entry equal to its target, else the two entries
// that bracket it, the lower being AreaToZ's (a student takes the nearest, or either of a tie).
// For a z: the area of its entry, or of both when it lies exactly half-way between two tabled
// z-scores (.625, 1.125), since a student may round it either way.
std::vector<double> TableZReadings(const TutorState& state, double area);
std::vector<double> TableAreaReadings(const TutorState& state, double z);

// The exact normal curve, the other route a careful student may take (a calculator instead of
// the table): the area below z, and the z below which an area lies (0 for an area outside (0, 1),
// as the table gives). Nothing is said; the table's own messages are enough.
double ExactArea(double z);
double ExactZ(double area);

}  // namespace lumetra
