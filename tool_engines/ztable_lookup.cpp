/*
 * Converts between z-scores and areas as box texts and builds the 300-row list that shows both.
 * The look-ups check the typed text first and return nothing once the user has been told of a
 * refusal; the values themselves come from ZToArea and AreaToZ. ZTableRowOf and SplitZTableRow
 * depend on the row order and fixed text widths that ZTableRows produces.
 */
#include "tool_engines/ztable_lookup.h"

#include <algorithm>
#include <cmath>

#include "core/normal_table.h"
#include "core/phrasebook.h"
#include "core/text.h"
#include "core/user_dialogs.h"

namespace lumetra {

namespace {

std::string_view LeftTrimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

}  // namespace

std::vector<std::string> ZTableRows(const TutorState& state, UserDialogs& dialogs) {
  std::vector<std::string> rows;
  rows.reserve(300);
  for (int i = 1; i <= 300; ++i) {
    // Dividing the row number avoids the drift of adding 0.01 repeatedly, so the last row is
    // exactly 3.
    const double z = i / 100.0;
    rows.push_back(Format(z, "0.00") + "    " + Format(ZToArea(state, z, dialogs), ".0000"));
  }
  return rows;
}

std::optional<int> ZTableRowOf(std::string_view zScoreText) {
  const double hundredths = RoundHalfEven(std::fabs(Val(zScoreText)) * 100);
  // Rounding comes first, so 3.004 still finds the last row while 0.004 finds none. The negated
  // test also rejects a NaN, and it keeps the cast below in range.
  if (!(hundredths >= 1 && hundredths <= 300)) return std::nullopt;
  return static_cast<int>(hundredths) - 1;
}

ZTableRowTexts SplitZTableRow(std::string_view row) {
  const std::size_t areaLength = std::min<std::size_t>(6, row.size());
  // In "1.00    .8413" these are "1.00" and " .8413"; a change to the row format must be matched
  // here.
  return {std::string(row.substr(0, 4)), std::string(row.substr(row.size() - areaLength))};
}

bool ZScoreDigitPasses(std::string_view zScoreText) {
  const std::string_view trimmed = LeftTrimmed(zScoreText);
  std::string_view tested = trimmed.substr(0, 1);
  if (tested == "-") tested = zScoreText.substr(std::min<std::size_t>(1, zScoreText.size()), 1);
  const double digit = Val(tested);
  // One digit is a coarse test: "4" fails, but "15" passes on its 1 and is left to ZToArea.
  return digit >= 0 && digit <= 3;
}

bool AreaPasses(double area) { return area > 0 && area < 1; }

std::optional<std::string> LookUpArea(const TutorState& state, std::string_view zScoreText,
                                      UserDialogs& dialogs) {
  if (!ZScoreDigitPasses(zScoreText)) {
    dialogs.Inform(DialogIcon::Exclamation, LUMETRA_TR("ToolText", "Error"),
                   LUMETRA_TR("ToolText", "The Z number is too big."));
    return std::nullopt;
  }
  return Format(ZToArea(state, Val(LeftTrimmed(zScoreText)), dialogs), ".0000");
}

std::optional<std::string> LookUpZScore(const TutorState& state, std::string_view areaText,
                                        UserDialogs& dialogs) {
  const double area = Val(Trim(areaText));
  if (!AreaPasses(area)) {
    dialogs.Inform(DialogIcon::Exclamation, LUMETRA_TR("ToolText", "Error"),
                   LUMETRA_TR("ToolText", "The input number is not valid."));
    return std::nullopt;
  }
  return Format(AreaToZ(state, area, dialogs), "0.00");
}

}  // namespace lumetra
