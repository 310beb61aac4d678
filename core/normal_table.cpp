#include "core/normal_table.h"

#include <algorithm>
#include <cmath>

#include "core/phrasebook.h"
#include "core/text.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"

namespace lumetra {

namespace {

// Areas of the coarse part, z = 3.1 to 4.0 by 0.1, times 10000.
constexpr std::int16_t kCoarse[10] = {9990, 9993, 9995, 9996, 9997, 9998, 9999, 9999, 9999, 9999};

// Standard normal distribution function.
double Phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

double Entry(const TutorState& state, int i) { return state.NormalTable[i] / 10000.0; }

// The largest tabled z (as an index) whose entry does not exceed the target; 400 above them all.
int ScanForTarget(const TutorState& state, int target) {
  for (int i = 1; i <= 300; ++i) {
    if (state.NormalTable[i] == target) return i;
    if (state.NormalTable[i] > target) return i - 1;
  }
  for (int k = 310; k <= 400; k += 10) {
    if (state.NormalTable[k] == target) return k;
    if (state.NormalTable[k] > target) return k - 10;
  }
  return 400;
}

// The table index that z (> 0) reads: hundredths up to 3, tenths beyond.
int IndexFor(double z) {
  if (z <= 3) return RoundToInt(z * 100);
  return RoundToInt(z * 10) * 10;
}

// The next tabled index above i.
int NextIndex(int i) { return i < 300 ? i + 1 : i + 10; }

// The indexes a student may read for z (> 0): both neighbours when z lies half-way between them
// at the table's step, else IndexFor's.
std::vector<int> IndexesFor(double z) {
  const int step = z <= 3 ? 1 : 10;
  const double scaled = z * 100 / step;
  const double below = std::floor(scaled);
  if (std::fabs(scaled - below - 0.5) < 1e-9) {
    return {static_cast<int>(below) * step, static_cast<int>(below + 1) * step};
  }
  return {IndexFor(z)};
}

}  // namespace

void InitNormalTable(TutorState& state) {
  state.NormalTable.fill(0);
  for (int i = 0; i <= 300; ++i) {
    state.NormalTable[i] = static_cast<std::int16_t>(RoundToInt(10000 * Phi(i / 100.0)));
  }
  for (int k = 0; k < 10; ++k) state.NormalTable[310 + 10 * k] = kCoarse[k];
}

double AreaToZ(const TutorState& state, double area, UserDialogs& dialogs) {
  if (!(area > 0 && area < 1)) {
    dialogs.Inform(DialogIcon::Exclamation, LUMETRA_TR("TableText", "Error"),
                   LUMETRA_TR("TableText", "The Number is Out of Range."));
    return 0;
  }
  if (area == 0.5) return 0;
  const double sign = area < 0.5 ? -1 : 1;
  const int target = RoundToInt((area < 0.5 ? 1 - area : area) * 10000);
  return sign * ScanForTarget(state, target) / 100.0;
}

double ZToArea(const TutorState& state, double z, UserDialogs& dialogs) {
  if (z == 0) return 0.5;
  if (z >= -4 && z < 0) return 1 - Entry(state, IndexFor(-z));
  if (z > 0 && z <= 4) return Entry(state, IndexFor(z));
  dialogs.Inform(DialogIcon::Exclamation, LUMETRA_TR("TableText", "Error"),
                 LUMETRA_TR("TableText", "The Z-score is Out of Range."));
  return 0;
}

std::vector<double> TableZReadings(const TutorState& state, double area) {
  if (!(area > 0 && area < 1)) return {};
  const double sign = area < 0.5 ? -1 : 1;
  const int target = RoundToInt((area < 0.5 ? 1 - area : area) * 10000);
  const int lower = area == 0.5 ? 0 : ScanForTarget(state, target);
  std::vector<int> indexes{lower};
  if (lower < 400 && state.NormalTable[lower] == target) {
    // A run of equal entries: each is the target.
    for (int i = NextIndex(lower); i <= 400 && state.NormalTable[i] == target; i = NextIndex(i)) {
      indexes.push_back(i);
    }
  } else if (lower < 400) {
    indexes.push_back(NextIndex(lower));
  }
  std::vector<double> readings;
  for (const int i : indexes) readings.push_back(sign * i / 100.0);
  return readings;
}

std::vector<double> TableAreaReadings(const TutorState& state, double z) {
  if (z == 0) return {0.5};
  if (!(z >= -4 && z <= 4)) return {};
  std::vector<double> readings;
  for (const int i : IndexesFor(std::fabs(z))) {
    readings.push_back(z > 0 ? Entry(state, i) : 1 - Entry(state, i));
  }
  return readings;
}

double ExactArea(double z) { return Phi(z); }

// A rational first guess in the lower tail, good to about 4.5e-4, then Newton's steps on the
// curve itself, each about squaring the error: three leave none a double can show.
double ExactZ(double area) {
  if (!(area > 0 && area < 1)) return 0;
  const double tail = std::min(area, 1 - area);
  const double t = std::sqrt(-2 * std::log(tail));
  double z = (2.515517 + t * (0.802853 + t * 0.010328)) /
                 (1 + t * (1.432788 + t * (0.189269 + t * 0.001308))) - t;
  const double root2Pi = std::sqrt(2 * 3.141592653589793);
  for (int step = 0; step < 4; ++step) {
    const double density = std::exp(-z * z / 2) / root2Pi;
    if (!(density > 0)) break;
    z -= (Phi(z) - tail) / density;
  }
  return area < 0.5 ? z : -z;
}

}  // namespace lumetra
