#include "core/normal_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/tutor_state.h"
#include "tests/support/recording_dialogs.h"

namespace lumetra {
namespace {

class NormalTableTest : public ::testing::Test {
 protected:
  void SetUp() override { InitNormalTable(state); }
  TutorState state;
  testing::RecordingDialogs dialogs;
};

TEST_F(NormalTableTest, FineEntriesAreTheRoundedDistributionFunction) {
  for (int i = 0; i <= 300; ++i) {
    // Independent computation: Phi(z) = erfc(-z / sqrt 2) / 2, rounded half up (no entry is a tie).
    const double phi = 0.5 * std::erfc(-(i / 100.0) / std::sqrt(2.0));
    EXPECT_EQ(state.NormalTable[i], static_cast<int>(std::floor(10000 * phi + 0.5))) << i;
  }
  const int known[][2] = {{0, 5000},   {50, 6915},  {100, 8413}, {128, 8997}, {145, 9265},
                          {164, 9495}, {196, 9750}, {200, 9772}, {250, 9938}, {300, 9987}};
  for (const auto& k : known) EXPECT_EQ(state.NormalTable[k[0]], k[1]) << k[0];
}

// Past 3.00 the table has entries only at the tenths up to 4.00, so index 305 stays 0 and must not
// be taken for an area.
TEST_F(NormalTableTest, CoarseEntriesAreTheTabledOnes) {
  const int coarse[] = {9990, 9993, 9995, 9996, 9997, 9998, 9999, 9999, 9999, 9999};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(state.NormalTable[310 + 10 * k], coarse[k]);
  EXPECT_EQ(state.NormalTable[305], 0);
}

// 0.9 lies between the entries 8997 (z 1.28) and 9015 (z 1.29) and gives the nearer 1.28. An area
// below one half is mirrored, so 0.025 gives the negative of the z for 0.975.
TEST_F(NormalTableTest, AreaToZ) {
  const struct {
    double area;
    double z;
  } cases[] = {{0.5, 0},       {0.975, 1.96}, {0.025, -1.96}, {0.95, 1.64}, {0.9, 1.28},
               {0.9991, 3.1},  {0.6915, 0.5}, {0.99996, 4},   {0.00001, -4}, {0.8413, 1}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(AreaToZ(state, c.area, dialogs), c.z) << c.area;
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(NormalTableTest, AreaOutOfRange) {
  for (double area : {0.0, 1.0, -0.5, 1.5, std::nan("")}) {
    dialogs.shown.clear();
    EXPECT_EQ(AreaToZ(state, area, dialogs), 0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].Text, "The Number is Out of Range.");
    EXPECT_EQ(dialogs.shown[0].Title, "Error");
    EXPECT_EQ(dialogs.shown[0].Icon, DialogIcon::Exclamation);
  }
}

// 3.04 has no entry of its own and gets the 9987 of 3.00. A negative z gets one minus the area of
// its positive twin, so -3 gives 1 - 0.9987 = 0.0013.
TEST_F(NormalTableTest, ZToArea) {
  const struct {
    double z;
    double area;
  } cases[] = {{0, 0.5},      {1, 0.8413},   {-1, 0.1587},  {-3, 0.0013},  {3.5, 0.9997},
               {3.96, 0.9999}, {3.04, 0.9987}, {4, 0.9999},  {-4, 0.0001},  {1.645, 0.9495},
               {-3.5, 0.0003}};
  for (const auto& c : cases) EXPECT_NEAR(ZToArea(state, c.z, dialogs), c.area, 1e-12) << c.z;
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(NormalTableTest, ZOutOfRange) {
  for (double z : {4.01, -4.2, 100.0, std::nan("")}) {
    dialogs.shown.clear();
    EXPECT_EQ(ZToArea(state, z, dialogs), 0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].Text, "The Z-score is Out of Range.");
    EXPECT_EQ(dialogs.shown[0].Title, "Error");
  }
}

// The exact curve, the calculator's route: z's to the last digit, each area back from its z,
// and 0 for an area outside (0, 1), silently.
// Every reading a student may take, silently: both entries bracketing an area (the nearer and
// the lower), each of a tie; both neighbours of a z half-way at the table's step.
TEST_F(NormalTableTest, EveryReadingAStudentMayTake) {
  const struct {
    double area;
    std::vector<double> zs;
  } areas[] = {
      {.93, {1.47, 1.48}},     // 9292 and 9306
      {.95, {1.64, 1.65}},     // 9495 and 9505, a tie
      {.975, {1.96}},          // an entry itself
      {.07, {-1.47, -1.48}},   // below .5 by symmetry
      {.5, {0}},
      {.9991, {3.1, 3.2}},     // the coarse part: 9990 and 9993
      {.99996, {4}},           // beyond every entry
      {0, {}},
      {1, {}},
  };
  for (const auto& c : areas) EXPECT_EQ(TableZReadings(state, c.area), c.zs) << c.area;
  const struct {
    double z;
    std::vector<double> areas;
  } zs[] = {
      {.625, {.7324, .7357}},           // half-way between .62 and .63
      {-1.125, {1 - .8686, 1 - .8708}},
      {1, {.8413}},
      {.626, {.7357}},
      {3.05, {.9987, .9990}},           // half-way between 3.0 and 3.1
      {0, {.5}},
      {4.01, {}},
  };
  for (const auto& c : zs) {
    const std::vector<double> read = TableAreaReadings(state, c.z);
    ASSERT_EQ(read.size(), c.areas.size()) << c.z;
    for (std::size_t i = 0; i < read.size(); ++i) EXPECT_NEAR(read[i], c.areas[i], 1e-12) << c.z;
  }
  // A run of equal entries: every z of the run reads the target.
  for (int i = 1; i < 300; ++i) {
    if (state.NormalTable[i] != state.NormalTable[i + 1]) continue;
    const std::vector<double> read = TableZReadings(state, state.NormalTable[i] / 10000.0);
    EXPECT_NE(std::find(read.begin(), read.end(), (i + 1) / 100.0), read.end()) << i;
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

// The exact curve, the calculator's route: z's to the last digit, each area back from its z,
// and 0 for an area outside (0, 1), silently.
TEST(ExactCurve, ZsAndAreasAgreeWithTheCurve) {
  const struct {
    double area, z;
  } cases[] = {{.5, 0},     {.975, 1.959963984540054}, {.95, 1.6448536269514722},
               {.9, 1.2815515655446004}, {.1, -1.2815515655446004}, {.001, -3.090232306167814}};
  for (const auto& c : cases) {
    EXPECT_NEAR(ExactZ(c.area), c.z, 1e-13) << c.area;
    EXPECT_NEAR(ExactArea(c.z), c.area, 1e-15) << c.z;
  }
  for (double area : {1e-300, 1e-9, .3, .6915, .999999}) {
    // The allowed error scales with the smaller tail: at 1e-300 a fixed 1e-12 would accept even an
    // area of 0.
    const double tail = std::min(area, 1 - area);
    EXPECT_NEAR(ExactArea(ExactZ(area)), area, 1e-12 * tail) << area;
  }
  for (double area : {0.0, 1.0, -.5, 2.0, std::nan("")}) EXPECT_EQ(ExactZ(area), 0) << area;
}

}  // namespace
}  // namespace lumetra
