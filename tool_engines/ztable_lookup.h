#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumetra {

struct TutorState;
class UserDialogs;

// The look-ups of the on-line z-table, shared by the z-table tool and the copies of it that
// teach its use. Every value comes from the normal table (ZToArea, AreaToZ).

// The 300 rows of the list, z = 0.01 to 3.00: the z-score, four blanks and the area below
// ("1.00    .8413").
std::vector<std::string> ZTableRows(const TutorState& state, UserDialogs& dialogs);

// The row (0 for z = 0.01) of the list that holds the z-score typed or looked up; a negative
// z-score is found by its absolute value. Nothing when the list has no such row (0, or beyond 3).
std::optional<int> ZTableRowOf(std::string_view zScoreText);

// What a click on a row puts into the boxes: the z-score (the first 4 characters) and a blank
// followed by the area (the last 6).
struct ZTableRowTexts {
  std::string ZScore;
  std::string Area;
};
ZTableRowTexts SplitZTableRow(std::string_view row);

// The z-score check looks at one character only: the first one after leading blanks, or, when
// that is a minus sign, the second character of the untouched text. It passes when that character
// reads as 0 to 3 (a non-digit reads as 0).
bool ZScoreDigitPasses(std::string_view zScoreText);
// An area can be looked up when it lies strictly between 0 and 1.
bool AreaPasses(double area);

// The area box text for the z-score typed ("1" gives ".8413"), or nothing when the z-score
// check refuses it with "The Z number is too big.". A z-score beyond the table gets the table's
// own range message and ".0000".
std::optional<std::string> LookUpArea(const TutorState& state, std::string_view zScoreText,
                                      UserDialogs& dialogs);
// The z-score box text for the area typed (".95" gives "1.64"), or nothing when the area is not
// strictly between 0 and 1 ("The input number is not valid."; an empty box reads as 0).
std::optional<std::string> LookUpZScore(const TutorState& state, std::string_view areaText,
                                        UserDialogs& dialogs);

}  // namespace lumetra
