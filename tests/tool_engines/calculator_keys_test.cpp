#include "tool_engines/calculator_keys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/recording_dialogs.h"

namespace lumetra {
namespace {

using Keys = std::vector<std::string>;

struct Pressed {
  testing::RecordingDialogs dialogs;
  CalculatorKeys keys{dialogs};

  explicit Pressed(const Keys& sequence) {
    for (const std::string& key : sequence) keys.Press(key);
  }
};

std::string Joined(const Keys& keys) {
  std::string text;
  for (const std::string& key : keys) text += key + " ";
  return text;
}

struct SequenceCase {
  Keys keys;
  std::string readout;
  std::string lastInput;
};

TEST(CalculatorKeys, SequencesEndInTheirDisplayAndState) {
  const SequenceCase cases[] = {
      // Sums, differences, products and quotients, with the display while typing.
      {{"1", "2", "+", "3", "="}, "15", "OPS"},
      {{"1", "2", "+", "3", "=", "="}, "15", "OPS"},  // one operand: "=" only stores it
      {{"-", "5", "+", "2", "="}, "-3", "OPS"},
      {{".", "5", "X", "4", "="}, "2", "OPS"},
      {{"7", "+", "9", "CE", "1", "="}, "8", "OPS"},
      {{"1", "/", "3", "="}, "0.333333333333333", "OPS"},
      {{"2", "+", "3", "X", "4"}, "4.", "NUMS"},
      {{"2", "+", "3", "X"}, "5", "OPS"},  // the pending sum shows when the next operator comes
      {{"2", "+", "3", "X", "4", "="}, "20", "OPS"},
      {{"5", "=", "-", "2", "="}, "3", "OPS"},  // after "=", a minus subtracts
      // Typing a number.
      {{}, "0.", "NONE"},
      {{"7"}, "7.", "NUMS"},
      {{"7", "3"}, "73.", "NUMS"},
      {{"7", ".", "2", "5"}, "7.25", "NUMS"},
      {{"."}, "0.", "NUMS"},
      {{"7", "+", "."}, "0.", "NUMS"},
      {{"3", "=", "4"}, "4.", "NUMS"},
      // A leading minus, and a minus that starts a negative second number.
      {{"-"}, "-0.", "NEG"},
      {{"-", "-"}, "-0.", "NEG"},
      {{"-", "."}, "-0.", "NUMS"},
      {{"-", ".", "5"}, "-0.5", "NUMS"},
      {{"6", "X", "-"}, "-", "NEG"},
      {{"6", "X", "-", "2"}, "-2.", "NUMS"},
      {{"6", "X", "-", "2", "="}, "-12", "OPS"},
      // Clearing.
      {{"5", "+", "C"}, "0.", "NONE"},
      {{"5", "+", "C", "2", "="}, "2.", "OPS"},
      {{"5", "CE"}, "0.", "CE"},
      // The root is the second operand of a pending multiplication.
      {{"9", "sqrt"}, "3", "Ops"},
      {{"9", "sqrt", "="}, "3", "OPS"},
      {{"2", "+", "9", "sqrt", "="}, "6", "OPS"},
      {{"2", "sqrt"}, "1.4142135623731", "Ops"},
      {{"9", "sqrt", "4"}, "4.", "NUMS"},
      {{"0", "sqrt"}, "0", "Ops"},
      {{"-", "sqrt"}, "0", "Ops"},  // "-0." reads as zero
      {{"6", "X", "-", "sqrt"}, "0", "Ops"},  // a lone minus reads as zero
      // Never more than two operands: the calculator keeps answering after a root and a number.
      {{"2", "+", "9", "sqrt", "5", "="}, "10", "OPS"},
      {{"2", "+", "9", "sqrt", "5", "=", "1", "+", "1", "="}, "2", "OPS"},
      {{"1", "6", "sqrt", "sqrt", "sqrt", "+", "1", "="}, "1", "OPS"},
      // Keys the calculator does not have.
      {{"7", "%", "Q", ""}, "7.", "NUMS"},
  };
  for (const SequenceCase& c : cases) {
    const Pressed run(c.keys);
    EXPECT_EQ(run.keys.Readout(), c.readout) << Joined(c.keys);
    EXPECT_EQ(run.keys.LastInput(), c.lastInput) << Joined(c.keys);
    EXPECT_TRUE(run.dialogs.shown.empty()) << Joined(c.keys);
  }
}

TEST(CalculatorKeys, DivisionByZeroKeepsTheFirstOperandAsTyped) {
  for (const Keys& keys : {Keys{"8", "/", "0", "="}, Keys{"8", "/", "-", "0", "="}}) {
    const Pressed run(keys);
    EXPECT_EQ(run.keys.Readout(), "8.") << Joined(keys);
    ASSERT_EQ(run.dialogs.shown.size(), 1u) << Joined(keys);
    EXPECT_EQ(run.dialogs.shown[0].Text, "Can't divide by zero");
    EXPECT_EQ(run.dialogs.shown[0].Title, "Calculator");
    EXPECT_EQ(run.dialogs.shown[0].Icon, DialogIcon::Exclamation);
  }
  // The calculation goes on from the kept operand.
  Pressed run({"8", "/", "0", "=", "+", "1", "="});
  EXPECT_EQ(run.keys.Readout(), "9");
}

TEST(CalculatorKeys, RootOfANegativeDisplayIsRefusedAndChangesNothing) {
  for (const Keys& keys : {Keys{"-", "4"}, Keys{"6", "X", "-", "2"}, Keys{"1", "-", "3", "="}}) {
    Pressed run(keys);
    const std::string readout = run.keys.Readout();
    const std::string lastInput = run.keys.LastInput();
    const int numOps = run.keys.NumOps();
    const char opFlag = run.keys.OpFlag();
    const bool decimalFlag = run.keys.DecimalFlag();
    run.keys.Press("sqrt");
    ASSERT_EQ(run.dialogs.shown.size(), 1u) << Joined(keys);
    EXPECT_EQ(run.dialogs.shown[0].Text, "Invalid input for square root");
    EXPECT_EQ(run.dialogs.shown[0].Title, "Calculator");
    EXPECT_EQ(run.dialogs.shown[0].Icon, DialogIcon::Exclamation);
    EXPECT_EQ(run.keys.Readout(), readout) << Joined(keys);
    EXPECT_EQ(run.keys.LastInput(), lastInput) << Joined(keys);
    EXPECT_EQ(run.keys.NumOps(), numOps) << Joined(keys);
    EXPECT_EQ(run.keys.OpFlag(), opFlag) << Joined(keys);
    EXPECT_EQ(run.keys.DecimalFlag(), decimalFlag) << Joined(keys);
  }
  // The refused key leaves the calculation where it was: 6 X -2 still gives -12.
  Pressed run({"6", "X", "-", "2", "sqrt", "="});
  EXPECT_EQ(run.keys.Readout(), "-12");
}

// A number of so many digits, typed.
Keys Digits(const std::string& first, int zeros, const std::string& digit = "0") {
  Keys keys{first};
  for (int i = 0; i < zeros; ++i) keys.push_back(digit);
  return keys;
}

Keys Then(Keys keys, const Keys& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

// A result beyond the double range shows a message and leaves the display as it was, never 0
// or "inf"; a number typed beyond the range counts as the largest double, so it overflows too.
TEST(CalculatorKeys, AResultBeyondTheDoubleRangeIsRefused) {
  const Keys e200 = Digits("1", 200);
  const Keys cases[] = {
      Then(Then(e200, {"X"}), e200),
      Then(Then(Digits("9", 400, "9"), {"+"}), Digits("9", 400, "9")),
      Then(Then(Digits("9", 400, "9"), {"X"}), {"2"}),
      Then(Then(e200, {"/", "."}), Then(Digits("0", 199), {"1"})),
  };
  for (const Keys& typed : cases) {
    Pressed run(typed);
    const std::string shown = run.keys.Readout();
    run.keys.Press("=");
    EXPECT_EQ(run.keys.Readout(), shown) << Joined(typed);
    ASSERT_EQ(run.dialogs.shown.size(), 1u) << Joined(typed);
    EXPECT_EQ(run.dialogs.shown[0].Text, "The result is too large.");
    EXPECT_EQ(run.dialogs.shown[0].Title, "Calculator");
    EXPECT_EQ(run.dialogs.shown[0].Icon, DialogIcon::Exclamation);
  }
  // The calculation goes on from what the display shows.
  Pressed run(Then(Then(e200, {"X"}), Then(e200, {"=", "/", "1", "=", "X", "2", "="})));
  EXPECT_EQ(run.keys.Readout(), "2E+200");
}

TEST(CalculatorKeys, NothingButNumbersReachesTheDisplay) {
  const struct {
    double value;
    const char* text;
  } results[] = {
      {15, "15"},
      {-3, "-3"},
      {0.5, "0.5"},
      {-0.0, "0"},
      {1e20, "1E+20"},
      {1.5e-7, "1.5E-07"},
      {123456789012345.0, "123456789012345"},
      {std::numeric_limits<double>::infinity(), "0"},
      {-std::numeric_limits<double>::infinity(), "0"},
      {std::nan(""), "0"},
  };
  for (const auto& r : results) EXPECT_EQ(ResultText(r.value), r.text) << r.value;
}

}  // namespace
}  // namespace lumetra
