/*
 * Checks the conversions between numbers and text that the tutor's screens and answers rely on.
 * Val reads typed text, Str, Format and ShownValue write numbers, and IsAcceptedValue compares
 * typed text with the expected answers. Several tests run these as a round trip: what Str or
 * ShownValue writes must be readable or acceptable again. Non-finite and out-of-range values are
 * checked throughout, since they must end as ordinary finite numbers or plain text.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace lumetra {
namespace {

TEST(Val, ReadsTheLeadingNumber) {
  // Reading stops at the first character that cannot continue the number, so "45-49" gives 45 and
  // an unfinished exponent as in "2e+" is dropped. Leading blanks are skipped but a tab is not,
  // and a blank after the sign ends the number: "- 5" gives 0.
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
  // The range is judged on the finished number, not on its parts: "0.00001e314" is 1e309 and so
  // too large, while "1000e-330" is 1e-327 and so reads as 0.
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
  // 300 nines are just under 1e300, still inside the double range, so many digits alone must not
  // trigger the clamp.
  EXPECT_TRUE(std::isfinite(Val(std::string(300, '9'))));
}

TEST(Str, WritesTheLeadingBlankAndNoZeroBeforeThePoint) {
  // The leading blank stands where a minus sign would be, so 80 and -3 both start with a sign
  // column. Zero keeps its digit: " 0", not an empty text.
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
  // Seven digits count from the first nonzero one: .0123456789 keeps 1234568. 1234567 still fits
  // as plain digits, but 12345678 needs an eighth and switches to an exponent.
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
    // Val returns a double, and the double nearest 62.8 is not the float 62.8f widened; ToSingle
    // brings it back to float before the comparison.
    EXPECT_EQ(ToSingle(Val(Str(v))), v) << Str(v);
  }
  for (double v : {0.1, 224.0, -1e-300, 1.7e308, 123456.789012345}) EXPECT_EQ(Val(Str(v)), v) << Str(v);
  // A double is written with at most 15 digits, which hides the binary residue of 0.1 + 0.2. The
  // text then reads back as .3, not as the exact sum, so the round trip above holds only for
  // values that fit in 15 digits.
  EXPECT_EQ(Str(0.1 + 0.2), " .3");
  EXPECT_EQ(Str(23.0 / 3), " 7.66666666666667");
}

TEST(Str, NonFiniteValuesNeverReachTheText) {
  EXPECT_EQ(Str(std::numeric_limits<double>::quiet_NaN()), " 0");
  EXPECT_EQ(Str(std::numeric_limits<float>::infinity()), " 0");
  EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), "0.00"), "0.00");
}

// Values the tutor shows a student: seven digits, at least the hundredths, never an exponent.
TEST(ShownValue, SevenDigitsButAlwaysTheHundredths) {
  // Size decides which rule wins. 3924.107142857 has three decimals within seven digits, but
  // 123456.7451 would keep only one, so it is rounded to the hundredth instead: 123456.75.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {224, " 224"},
      {77.066666666, " 77.06667"},
      {-.0150837, "-.0150837"},
      {.695, " .695"},
      {3924.107142857, " 3924.107"},
      {35613847.25, " 35613847.25"},
      {123456.7451, " 123456.75"},
      {1e-30, " 0"},
      {-1e-30, " 0"},
      {0, " 0"},
      {std::nan(""), " 0"},
      {std::numeric_limits<double>::infinity(), " 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownValue(c.value), c.text) << c.value;
}

// The acceptance rule: one of the careful student's values rounded to the decimals typed (at
// least two), a half going either way; percentages as proportions.
TEST(IsAcceptedValue, RightWhenOneOfTheAnswersRoundsToWhatWasTyped) {
  // Str and ToSingle turn NaN into 0; here that would make a typed "0" right, so a NaN answer must
  // match nothing.
  const double kNaN = std::nan("");
  const struct {
    const char* typed;
    double table, exact;  // the two routes' answers, the same where no area is read
    bool right;
  } cases[] = {
      {".69", .6915, .6915, true},
      {".6915", .6915, .6915, true},
      {".7", .6915, .6915, false},
      {"69.15", .6915, .6915, false},
      {".692", .6915, .6915, true},  // .6915 is a half at three decimals
      {".691", .6915, .6915, true},
      {".12", .125, .125, true},
      {".13", .125, .125, true},
      {".11", .125, .125, false},
      {"80", 80.004, 80.004, true},
      {"80.004", 80, 80, false},
      {"79.99", 80, 80, false},
      // The z-table's value and the exact one (problem 30: .0446 and .044565).
      {".0446", .0446, .044565, true},
      {".04457", .0446, .044565, true},
      {".04", .0446, .044565, true},
      {".036", .0446, .044565, false},
      {".0445", .0446, .044565, false},
      {"62.82", 62.8, 62.815516, true},
      {"62.8", 62.8, 62.815516, true},
      {"62.81", 62.8, 62.815516, false},
      // Decimals are counted from the point and the exponent; blanks and signs as Val reads them.
      {"6.2816e1", 62.815516, 62.815516, true},
      {"6.2815e1", 62.815516, 62.815516, false},
      {"  -.5", -.5, -.5, true},
      {"0", -.004, -.004, true},
      {"", 0, 0, true},
      {"x", .004, .004, true},
      {"1e999", 0, 0, false},
      {"-1e999", 0, 0, false},
      {"1e-400", 0, 0, true},
      {" 35613847.25", 35613847.25, 35613847.25, true},
      {"35613847.26", 35613847.25, 35613847.25, false},
      {".69346202", .693462024, .693462024, true},
      {".69346203", .693462024, .693462024, false},
      {"0", kNaN, kNaN, false},
  };
  // Worked cases: ".7" is compared at two decimals, where .6915 becomes .69, so it is wrong.
  // "6.2816e1" has four decimals less one for the exponent, so 62.815516 is rounded to 62.816 and
  // matches.
  for (const auto& c : cases) {
    EXPECT_EQ(IsAcceptedValue(c.typed, {c.table, c.exact}), c.right) << '"' << c.typed << '"';
  }
}

// What the tutor shows is accepted when it is typed back, however long the value.
TEST(IsAcceptedValue, AcceptsEveryValueAsItIsShown) {
  // 123456.745 lies midway between two hundredths; since a half may go either way, it passes
  // whichever way ShownValue rounds it.
  for (const double value : {224.0, 77.066666666, -.01508371234, .6950, 35613847.25, 123456.745,
                             1e-9, 2.1854014598540146, 9324.666666666666, 1e20}) {
    EXPECT_TRUE(IsAcceptedValue(ShownValue(value), {value})) << ShownValue(value);
  }
}

TEST(Format, ZScoresAndAreas) {
  // Unlike Str, Format writes no leading blank, and the pattern decides on the zero before the
  // point: "0.00" gives 0.50, ".0000" gives .8413. A negative number that rounds to zero loses its
  // minus sign, as -0.001 does.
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
  // 0.125 is 12.5 hundredths and goes down to the even 12; 0.135 is 13.5 and goes up to 14.
  EXPECT_EQ(RoundToHundredth(0.125), 0.12);
  EXPECT_EQ(RoundToHundredth(0.135), 0.14);
  // Converting a double outside the int range is undefined in C++, so RoundToInt clamps to the
  // nearest limit and gives 0 for NaN.
  EXPECT_EQ(RoundToInt(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(RoundToInt(-1e300), std::numeric_limits<int>::min());
  EXPECT_EQ(RoundToInt(std::nan("")), 0);
  // Doubles this large lie far more than a hundredth apart, so the value must come back unchanged.
  EXPECT_EQ(RoundToHundredth(1e305), 1e305);
}

// Narrowing 1e300 to float must give the largest float of its sign, not infinity, and NaN becomes
// 0.
TEST(ToSingle, ClampsInsteadOfOverflowing) {
  EXPECT_EQ(ToSingle(1e300), std::numeric_limits<float>::max());
  EXPECT_EQ(ToSingle(-1e300), -std::numeric_limits<float>::max());
  EXPECT_EQ(ToSingle(std::nan("")), 0);
}

TEST(FixedText, CutsAndPads) {
  // The size is a fixed width: longer text is cut, shorter text is filled with blanks on the
  // right, and a default value is all blanks.
  FixedText<8> lesson("Percent-Between");
  EXPECT_EQ(lesson.Trimmed(), "Percent-");
  FixedText<5> role("nil");
  EXPECT_EQ(role.Padded(), "nil  ");
  EXPECT_EQ(role.Trimmed(), "nil");
  EXPECT_TRUE(FixedText<3>().IsBlank());
  EXPECT_EQ(Trim("  a b  "), "a b");
  // Only blanks are trimmed; a tab counts as text, in line with Val, which reads "\t5" as 0.
  EXPECT_EQ(Trim("\ta "), "\ta");
}

}  // namespace
}  // namespace lumetra
