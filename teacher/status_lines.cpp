#include "teacher/status_lines.h"

#include <cstdint>
#include <string>

#include "core/shared_state.h"
#include "core/user_record.h"

namespace lumetra {

namespace {

struct StatusRow {
  const char* Label;
  std::int16_t UserRecord::*Field;
};

// A status's name; a value the tutor does not know (a damaged record) as "Damaged (77)", with the
// value kept as stored.
std::string StatusText(int status) {
  const std::string name = StatusName(status);
  return name.empty() ? "Damaged (" + std::to_string(status) + ")" : name;
}

template <std::size_t N>
std::vector<StatusLine> Lines(const StatusRow (&rows)[N], const UserRecord& record) {
  std::vector<StatusLine> lines;
  for (const StatusRow& row : rows) lines.push_back({row.Label, StatusText(record.*row.Field)});
  return lines;
}

constexpr StatusRow kReportRows[] = {
    {"    Mean: ", &UserRecord::MeanSkill},     {"        SD: ", &UserRecord::SDSkill},
    {" Z-score: ", &UserRecord::ZScoreSkill},   {" S-Score: ", &UserRecord::SScoreSkill},
    {" Percent: ", &UserRecord::PercentSkill},  {"     Value: ", &UserRecord::ValueForm},
    {"   Score: ", &UserRecord::ScoreForm},     {"      Freq: ", &UserRecord::FreqForm},
    {"   Range: ", &UserRecord::RangeForm},     {" Compare: ", &UserRecord::CompareSkill},
};

constexpr StatusRow kKnowledgeRows[] = {
    {"Mean:", &UserRecord::MeanSkill},          {"SD:", &UserRecord::SDSkill},
    {"Z-score:", &UserRecord::ZScoreSkill},     {"S-Score:", &UserRecord::SScoreSkill},
    {"Percent:", &UserRecord::PercentSkill},    {"Compare:", &UserRecord::CompareSkill},
    {"Transform:", &UserRecord::TransformSkill}, {"Value:", &UserRecord::ValueForm},
    {"Score:", &UserRecord::ScoreForm},         {"Freq:", &UserRecord::FreqForm},
    {"Range:", &UserRecord::RangeForm},
};

}  // namespace

std::vector<StatusLine> ReportStatusLines(const UserRecord& record) { return Lines(kReportRows, record); }

std::vector<StatusLine> KnowledgeLines(const UserRecord& record) { return Lines(kKnowledgeRows, record); }

}  // namespace lumetra
