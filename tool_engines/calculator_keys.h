#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace lumetra {

class UserDialogs;

// The calculator's keys as a state machine over the display text. The state is the kind of the
// last key (LastInput): "NONE" after loading or "C", "NUMS" while a number is typed, "OPS" after
// an operator, "NEG" after a minus that starts a negative number, "CE" after clearing the entry
// and "Ops" after a square root. A number being typed shows as digits and a point ("73."); a
// result shows in its plain text form ("15", "-3", "0.5").
class CalculatorKeys {
 public:
  explicit CalculatorKeys(UserDialogs& dialogs);

  // A key by its caption: "0" to "9", ".", "C", "CE", "+", "-", "X", "/", "=" or "sqrt". Any
  // other text does nothing.
  void Press(std::string_view caption);

  void Number(int digit);
  void Decimal();
  void Cancel();
  void CancelEntry();
  void Operator(char operation);
  // The "sqrt" key, by its documented name (widgets/hub/control_names.h lists such names): the
  // root becomes the second operand of a pending multiplication.
  void Percent();

  const std::string& Readout() const { return readout_; }
  const std::string& LastInput() const { return lastInput_; }
  char OpFlag() const { return opFlag_; }
  int NumOps() const { return numOps_; }
  bool DecimalFlag() const { return decimalFlag_; }

 private:
  // An operand holds what it was given: nothing yet, a computed number or a display text.
  using Operand = std::variant<std::monostate, double, std::string>;
  static double NumberOf(const Operand& operand);
  static std::string TextOf(const Operand& operand);

  void Load();
  void CountOperand();
  // Applies the pending operation to the two collected operands; false when there is no result
  // to show (one beyond the double range, refused with a message).
  bool ApplyPending();

  UserDialogs& dialogs_;
  std::string readout_ = "0.";
  Operand op1_;
  Operand op2_;
  bool decimalFlag_ = false;
  int numOps_ = 0;
  std::string lastInput_ = "NONE";
  char opFlag_ = ' ';
  std::string tempReadout_;
};

// The plain text form of a result: up to 15 significant digits, no trailing point, an exponent
// for very large or small values ("15", "-3", "0.5", "1.4142135623731", "1E+20"). A value that is
// not a finite number is written as "0".
std::string ResultText(double value);

}  // namespace lumetra
