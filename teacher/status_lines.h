#pragma once

#include <string>
#include <vector>

namespace lumetra {

struct UserRecord;

// One status of a user's record as the teacher's windows show it: its label and its name text.
struct StatusLine {
  std::string Label;
  std::string Status;
};

// The ten lines of the users' report: the skills and forms without the transform skill.
std::vector<StatusLine> ReportStatusLines(const UserRecord& record);
// All eleven statuses, in the record's order, for the system information.
std::vector<StatusLine> KnowledgeLines(const UserRecord& record);

}  // namespace lumetra
