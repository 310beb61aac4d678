#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/fixed_text.h"

namespace lumetra {

// Leading-number conversion: skips leading blanks, reads an optional sign, digits, one point and
// digits, and an exponent only when digits follow it; stops at the first character that cannot
// continue the number. Empty or non-numeric text reads as 0; a number beyond the double range reads
// as the largest double of its sign, one too small for it as 0.
double Val(std::string_view text);

// Number text: a non-negative number starts with one blank, a negative one with "-", and there is
// no zero before the point (" .5", "-.67", " 80"). A float is written with at most 7 significant
// digits, a double with at most 15, each rounded to nearest (Val(Str(x)) gives x back for every
// float of up to 7 digits and every double of up to 15). A value that is not a finite number is written as " 0", so
// nothing undefined ever reaches a box or a file.
std::string Str(float value);
std::string Str(double value);
std::string Str(int value);

// The number text of a tutor's value as a student is shown it: seven significant digits, but never
// fewer decimals than two and never an exponent, each rounded to nearest from the unrounded value,
// trailing zeros dropped (" 224", " 77.06667", "-.01508371", " 35613847.25"). Typed back, it is
// accepted as that value.
std::string ShownValue(double value);

// Formatted numbers: "0.00" (z-scores: "1.64", "-1.96", "0.00") and ".0000" (areas: ".8413",
// "1.0000"). Any pattern of that shape works: a leading "0" keeps the zero before the point, and
// the count of digits after the point sets the decimals.
std::string Format(double value, std::string_view pattern);

// A number text of the program (written with a point) in the form of a language whose decimal
// sign is the comma: " .5" -> "0,5", "-.67" -> "-0,67", " 80" -> "80", "1.0000" -> "1,0000". The
// blank that starts a non-negative number in the point form is left off.
std::string WithDecimalComma(std::string_view pointText);

// A number typed in a language whose decimal sign is the comma, written as Val reads it. The
// comma of the number at the start of the text is its decimal sign ("0,1587" -> "0.1587"), and
// points before it that part the digits in threes are thousands separators ("1.234,5" ->
// "1234.5"); a text without such a comma is left as typed, so "0.1587" reads the same.
std::string WithDecimalPoint(std::string_view typed);

// Whether a value the student typed is right: it is one of the values a careful student may reach
// (each valid route: the exact result, every valid reading of the program's z-table, the student's
// own accepted steps followed through), rounded to the decimals typed, at least two. So it lies
// within half a unit of its last decimal of one of them; at an exact half either neighbour is
// right. The text is read as Val reads it, the decimals counted from its point and exponent;
// percentages are proportions, so 69.15 is wrong for .6915.
bool IsAcceptedValue(std::string_view typed, std::span<const double> answers);
bool IsAcceptedValue(std::string_view typed, std::initializer_list<double> answers);

// Rounding to the nearest integer with halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);
// Rounding to a hundredth, halves to the even neighbour; values too large to scale stay as they are.
double RoundToHundredth(double value);
// Rounds (halves to even) and clamps into the int range; not-a-number reads as 0.
int RoundToInt(double value);

// Double to single precision without undefined behaviour: clamped to the float range, NaN as 0.
float ToSingle(double value);
// A double that is safe to show or store: NaN and infinities become 0.
double Finite(double value);

// The texts between runs of blanks ("mean 50  sd 10" gives "mean", "50", "sd", "10").
std::vector<std::string> SplitAtBlanks(std::string_view text);

}  // namespace lumetra
