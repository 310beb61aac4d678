/*
 * Turns the status fields of a user record into translated pairs of label and status name. Two
 * constant tables pair each label with a pointer to a record member, and one shared template walks
 * a table in order, reading each field through its pointer. The two public functions differ only
 * in the table they pass, so the order and wording of the lines are set in the tables alone.
 */
#include "teacher/status_lines.h"

#include <cstdint>
#include <string>

#include <QCoreApplication>

#include "core/shared_state.h"
#include "core/user_record.h"

namespace lumetra {

namespace {

// The labels are texts of the context "StatusLines", shown in the user's language.
struct StatusRow {
  const char* Label;
  std::int16_t UserRecord::*Field;
};

// A status's name; a value the tutor does not know (a damaged record) as "Damaged (77)", with the
// value kept as stored.
std::string StatusText(int status) {
  const std::string name = StatusName(status);
  // Where no translation is loaded, translate returns its source text, so the name still shows.
  if (!name.empty()) return QCoreApplication::translate("Status", name.c_str()).toStdString();
  return QCoreApplication::translate("StatusLines", "Damaged (%1)").arg(status).toStdString();
}

// N is deduced from the array, so a row added to a table needs no count changed.
template <std::size_t N>
std::vector<StatusLine> Lines(const StatusRow (&rows)[N], const UserRecord& record) {
  std::vector<StatusLine> lines;
  for (const StatusRow& row : rows) {
    // The tables hold source texts only; translating at each call follows the language installed
    // at that moment.
    lines.push_back(
        {QCoreApplication::translate("StatusLines", row.Label).toStdString(), StatusText(record.*row.Field)});
  }
  return lines;
}

// The leading blanks are part of each translation key: changing them here without the translation
// files leaves the label untranslated.
constexpr StatusRow kReportRows[] = {
    {QT_TRANSLATE_NOOP("StatusLines", "    Mean: "), &UserRecord::MeanSkill},
    {QT_TRANSLATE_NOOP("StatusLines", "        SD: "), &UserRecord::SDSkill},
    {QT_TRANSLATE_NOOP("StatusLines", " Z-score: "), &UserRecord::ZScoreSkill},
    {QT_TRANSLATE_NOOP("StatusLines", " S-Score: "), &UserRecord::SScoreSkill},
    {QT_TRANSLATE_NOOP("StatusLines", " Percent: "), &UserRecord::PercentSkill},
    {QT_TRANSLATE_NOOP("StatusLines", "     Value: "), &UserRecord::ValueForm},
    {QT_TRANSLATE_NOOP("StatusLines", "   Score: "), &UserRecord::ScoreForm},
    {QT_TRANSLATE_NOOP("StatusLines", "      Freq: "), &UserRecord::FreqForm},
    {QT_TRANSLATE_NOOP("StatusLines", "   Range: "), &UserRecord::RangeForm},
    {QT_TRANSLATE_NOOP("StatusLines", " Compare: "), &UserRecord::CompareSkill},
};

// These labels carry no padding, because the system information window measures them and places
// the status names at a column itself.
constexpr StatusRow kKnowledgeRows[] = {
    {QT_TRANSLATE_NOOP("StatusLines", "Mean:"), &UserRecord::MeanSkill},
    {QT_TRANSLATE_NOOP("StatusLines", "SD:"), &UserRecord::SDSkill},
    {QT_TRANSLATE_NOOP("StatusLines", "Z-score:"), &UserRecord::ZScoreSkill},
    {QT_TRANSLATE_NOOP("StatusLines", "S-Score:"), &UserRecord::SScoreSkill},
    {QT_TRANSLATE_NOOP("StatusLines", "Percent:"), &UserRecord::PercentSkill},
    {QT_TRANSLATE_NOOP("StatusLines", "Compare:"), &UserRecord::CompareSkill},
    {QT_TRANSLATE_NOOP("StatusLines", "Transform:"), &UserRecord::TransformSkill},
    {QT_TRANSLATE_NOOP("StatusLines", "Value:"), &UserRecord::ValueForm},
    {QT_TRANSLATE_NOOP("StatusLines", "Score:"), &UserRecord::ScoreForm},
    {QT_TRANSLATE_NOOP("StatusLines", "Freq:"), &UserRecord::FreqForm},
    {QT_TRANSLATE_NOOP("StatusLines", "Range:"), &UserRecord::RangeForm},
};

}  // namespace

std::vector<StatusLine> ReportStatusLines(const UserRecord& record) { return Lines(kReportRows, record); }

std::vector<StatusLine> KnowledgeLines(const UserRecord& record) { return Lines(kKnowledgeRows, record); }

}  // namespace lumetra
