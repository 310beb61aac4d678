#pragma once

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

// The exact normal curve, the other route a careful student may take (a calculator instead of
// the table): the area below z, and the z below which an area lies (0 for an area outside (0, 1),
// as the table gives). Nothing is said; the table's own messages are enough.
double ExactArea(double z);
double ExactZ(double area);

}  // namespace lumetra
