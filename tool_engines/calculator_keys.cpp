/*
 * Turns key presses into display text and a running calculation, worked strictly left to right: 2
 * + 3 X 4 = gives 20. Number and Decimal build the entry in readout_, and Operator stores it as an
 * operand. Once two operands are counted, Operator runs the pending opFlag_ before the new
 * operator takes its place. lastInput_ decides whether a digit extends the entry or starts a new
 * one.
 */
#include "tool_engines/calculator_keys.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/phrasebook.h"
#include "core/text.h"
#include "core/user_dialogs.h"

namespace lumetra {

CalculatorKeys::CalculatorKeys(UserDialogs& dialogs) : dialogs_(dialogs) { Load(); }

void CalculatorKeys::Press(std::string_view caption) {
  if (caption.size() == 1 && caption[0] >= '0' && caption[0] <= '9')
    return Number(caption[0] - '0');
  if (caption == ".") return Decimal();
  if (caption == "C") return Cancel();
  if (caption == "CE") return CancelEntry();
  if (caption == "sqrt") return Percent();
  if (caption == "+" || caption == "-" || caption == "X" || caption == "/" || caption == "=") {
    Operator(caption[0]);
  }
}

void CalculatorKeys::Load() {
  decimalFlag_ = false;
  numOps_ = 0;
  lastInput_ = "NONE";
  opFlag_ = ' ';
}

void CalculatorKeys::Number(int digit) {
  // Unless a number is being typed, the entry starts afresh from a bare point: 7 gives "7.", then
  // 3 goes in before the point and gives "73.".
  if (lastInput_ != "NUMS") {
    readout_ = ".";
    decimalFlag_ = false;
  }
  const char d = static_cast<char>('0' + std::clamp(digit, 0, 9));
  if (decimalFlag_) {
    readout_ += d;
  } else {
    readout_ = readout_.substr(0, readout_.find('.')) + d + ".";
  }
  // Applies to the first digit only, as lastInput_ becomes NUMS right after. The fresh start above
  // has wiped the minus from the display, so it is put back.
  if (lastInput_ == "NEG") readout_ = "-" + readout_;
  lastInput_ = "NUMS";
}

void CalculatorKeys::Decimal() {
  if (lastInput_ == "NEG") {
    readout_ = "-0.";
  } else if (lastInput_ != "NUMS") {
    readout_ = "0.";
  }
  decimalFlag_ = true;
  lastInput_ = "NUMS";
}

void CalculatorKeys::Cancel() {
  readout_ = "0.";
  op1_ = 0.0;
  op2_ = 0.0;
  Load();
}

// op1_, numOps_ and opFlag_ stay, so only the entry is retyped: 5 + 3 CE 4 = gives 9.
void CalculatorKeys::CancelEntry() {
  readout_ = "0.";
  decimalFlag_ = false;
  lastInput_ = "CE";
}

void CalculatorKeys::Operator(char operation) {
  tempReadout_ = readout_;
  // Without a newly typed number the count stays, so a later operator replaces the earlier one: 5
  // + X 2 = gives 10.
  if (lastInput_ == "NUMS") CountOperand();
  if (numOps_ == 0) {
    // A minus before the first number makes it negative.
    if (operation == '-' && lastInput_ != "NEG") {
      readout_ = "-" + readout_;
      lastInput_ = "NEG";
    }
  } else if (numOps_ == 1) {
    // After "=" this takes the result back from the display, so the next step works from its 15
    // shown digits.
    op1_ = readout_;
    // A minus right after an operator starts a negative second number.
    if (operation == '-' && lastInput_ != "NUMS" && opFlag_ != '=') {
      readout_ = "-";
      lastInput_ = "NEG";
    }
  } else if (numOps_ == 2) {
    op2_ = tempReadout_;
    if (ApplyPending()) readout_ = TextOf(op1_);
    // The result now stands as the first operand of the next operation.
    numOps_ = 1;
  }
  // A minus used as a sign must not replace the pending operator: 5 X - 3 = gives -15.
  if (lastInput_ != "NEG") {
    lastInput_ = "OPS";
    opFlag_ = operation;
  }
}

bool CalculatorKeys::ApplyPending() {
  const double a = NumberOf(op1_);
  const double b = NumberOf(op2_);
  // A result beyond the double range is refused: the display keeps what it shows.
  const auto result = [this](double value) {
    if (std::isfinite(value)) {
      op1_ = value;
      return true;
    }
    dialogs_.Inform(DialogIcon::Exclamation, LUMETRA_TR("ToolText", "Calculator"),
                    LUMETRA_TR("ToolText", "The result is too large."));
    return false;
  };
  switch (opFlag_) {
    case '+': return result(a + b);
    case '-': return result(a - b);
    case 'X': return result(a * b);
    case '%': return result(a * b);
    // A number typed after "=" replaces the old result instead of combining with it.
    case '=': op1_ = op2_; return true;
    case '/':
      if (b == 0) {
        dialogs_.Inform(DialogIcon::Exclamation, LUMETRA_TR("ToolText", "Calculator"),
                        LUMETRA_TR("ToolText", "Can't divide by zero"));
        // op1_ is unchanged, so the display returns to the dividend: 8 / 0 = shows "8.".
        return true;
      }
      return result(a / b);
    default: return true;
  }
}

void CalculatorKeys::Percent() {
  const double value = Val(readout_);
  if (value < 0) {
    dialogs_.Inform(DialogIcon::Exclamation, LUMETRA_TR("ToolText", "Calculator"),
                    LUMETRA_TR("ToolText", "Invalid input for square root"));
    return;
  }
  readout_ = ResultText(std::sqrt(value));
  lastInput_ = "Ops";
  // Replaces the pending operator, so the next operator key multiplies op1_ by the root: 2 X 9
  // sqrt = gives 6.
  opFlag_ = '%';
  CountOperand();
  decimalFlag_ = true;
}

// At most two operands are collected: a root followed by a typed number would otherwise count a
// third, and from then on no operator would compute anything until "C".
void CalculatorKeys::CountOperand() { numOps_ = std::min(numOps_ + 1, 2); }

double CalculatorKeys::NumberOf(const Operand& operand) {
  if (const auto* number = std::get_if<double>(&operand)) return *number;
  if (const auto* text = std::get_if<std::string>(&operand)) return Val(*text);
  return 0;
}

std::string CalculatorKeys::TextOf(const Operand& operand) {
  if (const auto* text = std::get_if<std::string>(&operand)) return *text;
  return ResultText(NumberOf(operand));
}

std::string ResultText(double value) {
  value = Finite(value);
  if (value == 0) return "0";  // also for -0
  char buffer[64];
  // Fifteen digits hide binary rounding noise: 0.1 + 0.2 shows 0.3.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text(buffer, result.ptr);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

}  // namespace lumetra
