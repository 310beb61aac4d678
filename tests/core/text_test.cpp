#include "core/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumetra {
namespace {

TEST(Val, ReadsTheLeadingNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},          {"   ", 0},        {"abc", 0},       {".", 0},         {"-", 0},
      {"+", 0},         {"-.", 0},         {"12", 12},       {"  12", 12},     {"12  ", 12},
      {"-12.5", -12.5}, {"+3", 3},         {".5", 0.5},      {"-.67", -0.67},  {"5.", 5},
      {"1.2.3", 1.2},   {"12abc", 12},     {"0-9", 0},       {"45-49", 45},    {"1e3", 1000},
      {"1E-2", 0.01},   {"2e", 2},         {"2e+", 2},       {"2ex", 2},       {"1e-999", 0},
      {"-1e-999", 0},   {".0000e-999", 0},     {"x12", 0},       {"- 5", 0},       {" .10", 0.1},
      {"12,5", 12},     {"\t5", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

// A number beyond the double range reads as the largest double of its sign, so that every range
// check sees it; one below the smallest step reads as 0.
TEST(Val, BeyondTheDoubleRangeReadsAsTheLargestDouble) {
  constexpr double kMax = std::numeric_limits<double>::max();
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {"1e999", kMax},
      {"-1e999", -kMax},
      {" 1.5E+400x", kMax},
      {"1e99999999999999999999", kMax},
      {std::string(400, '9'), kMax},
      {"-" + std::string(5000, '9') + ".5", -kMax},
      {"0.00001e314", kMax},
      {"1e-99999999999999999999", 0},
      {"0." + std::string(400, '0') + "1", 0},
      {"1000e-330", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.value) << c.text;
}

TEST(Val, HugeExponentDigitsStayFinite) {
  EXPECT_TRUE(std::isfinite(Val(std::string(300, '9'))));
}

TEST(Str, WritesTheLeadingBlankAndNoZeroBeforeThePoint) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.5f, " .5"}, {-0.67f, "-.67"}, {80, " 80"}, {0, " 0"}, {62.8f, " 62.8"},
      {-3, "-3"},    {1.28f, " 1.28"}, {2240, " 2240"}, {0.6915f, " .6915"},
  };
  for (const auto& c : cases) EXPECT_EQ(Str(c.value), c.text) << c.value;
  EXPECT_EQ(Str(17), " 17");
  EXPECT_EQ(Str(-4), "-4");
  EXPECT_EQ(Str(0.25), " .25");
}

TEST(Str, FloatsShowAtMostSevenDigitsRoundedToNearest) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {77.066666f, " 77.06667"}, {-0.9028163f, "-.9028163"}, {124.329f, " 124.329"},
      {123456.7f, " 123456.7"},  {1234567.0f, " 1234567"},   {12345678.0f, " 1.234568e+07"},
      {1.0f / 3, " .3333333"},   {-2.0f / 3, "-.6666667"},   {0.0123456789f, " .01234568"},
  };
  for (const auto& c : cases) EXPECT_EQ(Str(c.value), c.text) << c.value;
}

TEST(Str, ReadsBackTheSameValue) {
  for (float v : {62.8f, -0.001f, 1e-7f, 3.4e38f, 0.1f, 9.99e-6f, 0.8413f, -1234.567f}) {
    EXPECT_EQ(ToSingle(Val(Str(v))), v) << Str(v);
  }
  for (double v : {0.1, 224.0, -1e-300, 1.7e308, 123456.789012345}) EXPECT_EQ(Val(Str(v)), v) << Str(v);
  EXPECT_EQ(Str(0.1 + 0.2), " .3");
  EXPECT_EQ(Str(23.0 / 3), " 7.66666666666667");
}

TEST(Str, NonFiniteValuesNeverReachTheText) {
  EXPECT_EQ(Str(std::numeric_limits<double>::quiet_NaN()), " 0");
  EXPECT_EQ(Str(std::numeric_limits<float>::infinity()), " 0");
  EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), "0.00"), "0.00");
}

TEST(Format, ZScoresAndAreas) {
  const struct {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {1.64, "0.00", "1.64"},     {-1.96, "0.00", "-1.96"}, {0, "0.00", "0.00"},
      {-0.001, "0.00", "0.00"},   {0.5, "0.00", "0.50"},    {0.8413, ".0000", ".8413"},
      {1, ".0000", "1.0000"},     {0.00005, ".0000", ".0001"}, {-0.1234, ".0000", "-.1234"},
      {3.14159, "0.00", "3.14"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value;
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundToHundredth(0.125), 0.12);
  EXPECT_EQ(RoundToHundredth(0.135), 0.14);
  EXPECT_EQ(RoundToInt(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(RoundToInt(-1e300), std::numeric_limits<int>::min());
  EXPECT_EQ(RoundToInt(std::nan("")), 0);
  EXPECT_EQ(RoundToHundredth(1e305), 1e305);
  // Single precision is scaled in single precision: halves of a hundredth go to the even one.
  EXPECT_EQ(RoundToHundredth(.165f), .16f);
  EXPECT_EQ(RoundToHundredth(.155f), .16f);
  EXPECT_EQ(RoundToHundredth(3e38f), 3e38f);
}

TEST(ToSingle, ClampsInsteadOfOverflowing) {
  EXPECT_EQ(ToSingle(1e300), std::numeric_limits<float>::max());
  EXPECT_EQ(ToSingle(-1e300), -std::numeric_limits<float>::max());
  EXPECT_EQ(ToSingle(std::nan("")), 0);
}

TEST(FixedText, CutsAndPads) {
  FixedText<8> lesson("Percent-Between");
  EXPECT_EQ(lesson.Trimmed(), "Percent-");
  FixedText<5> role("nil");
  EXPECT_EQ(role.Padded(), "nil  ");
  EXPECT_EQ(role.Trimmed(), "nil");
  EXPECT_TRUE(FixedText<3>().IsBlank());
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("\ta "), "\ta");
}

}  // namespace
}  // namespace lumetra
