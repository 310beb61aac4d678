#include "app/worksheet_command.h"

#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <ostream>

#include <QDate>
#include <QFile>
#include <QLocale>

#include "app/command_line.h"
#include "core/normal_table.h"
#include "core/system_reason.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "core/user_record.h"
#include "core/whole_file.h"
#include "teacher/worksheet_file.h"
#include "tutor/worksheet.h"
#include "widgets/settings/problem_bank_setting.h"

namespace lumetra {

namespace {

// The largest name list read: thousands of names need far less.
constexpr long kNameListLimit = 1024 * 1024;

// What the program would show in a message box goes to the terminal.
class TerminalDialogs final : public UserDialogs {
 public:
  explicit TerminalDialogs(std::ostream& err) : err_(err) {}
  void Inform(DialogIcon, std::string_view, std::string_view text) override { err_ << text << "\n"; }
  DialogAnswer Ask(DialogIcon, std::string_view, std::string_view text, DialogButtons) override {
    err_ << text << "\n";
    return DialogAnswer::Cancel;
  }

 private:
  std::ostream& err_;
};

// The names of a name list file, or of every record of the record file for "all"; empty, with
// why, when they cannot be read.
std::vector<std::string> Students(const CommandLine& line, std::string& why) {
  if (line.WorksheetStudents == "all") {
    FileOutcome read;
    std::string list;
    for (const UserRecord& record : ReadUserRecords(line.RecordPath, read)) list += RecordName(record) + "\n";
    std::vector<std::string> names = ReadNameList(list);
    if (!read.Ok) why = "The record file \"" + read.File + "\" cannot be read: " + read.Reason + ".";
    else if (names.empty()) why = "The record file \"" + line.RecordPath + "\" holds no student yet.";
    return names;
  }
  const std::string& path = line.WorksheetStudents;
  const std::string shown = QFile::decodeName(QByteArray::fromStdString(path)).toStdString();
  ReadOnlyFile file(path.c_str());
  struct stat info {};
  std::string text(kNameListLimit + 1, '\0');
  long got = -1;
  if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) {
    why = "There is no name list \"" + shown + "\": give a file of names, one a line, or all.";
  } else if (file.Opened() && !file.IsRegular()) {
    why = "The name list \"" + shown + "\" is not a regular file.";
  } else if (!file.Opened() || (got = file.ReadUpTo(text.data(), text.size())) < 0) {
    why = "The name list \"" + shown + "\" cannot be read: " + SystemReason() + ".";
  } else if (got > kNameListLimit) {
    why = "The name list \"" + shown + "\" is too large to be a list of names.";
  }
  if (!why.empty()) return {};
  text.resize(static_cast<std::size_t>(got));
  // Text that is not UTF-8 reads with its faults replaced, never as undefined bytes.
  const std::vector<std::string> names = ReadNameList(QString::fromUtf8(text.data(), got).toStdString());
  if (names.empty()) why = "The name list \"" + shown + "\" holds no name.";
  return names;
}

}  // namespace

int WriteWorksheetsCommand(const CommandLine& line, std::ostream& out, std::ostream& err) {
  auto state = std::make_unique<TutorState>();
  state->RecordPath = line.RecordPath;
  TerminalDialogs dialogs(err);
  BuildProblemBank(*state, dialogs);
  InitNormalTable(*state);
  WorksheetChoice choice;
  std::string why;
  if (const auto numbers = ReadProblemNumbers(line.WorksheetProblems.toStdString(), why)) {
    choice.Problems = *numbers;
    choice.Students = Students(line, why);
  }
  if (!why.empty()) {
    err << why << "\n";
    return 1;
  }
  choice.Seed = line.Seed.value_or(0);
  choice.Title = line.WorksheetTitle.trimmed().isEmpty() ? "Worksheet" : line.WorksheetTitle.trimmed().toStdString();
  choice.Date = QLocale().toString(QDate::currentDate(), QLocale::LongFormat).toStdString();
  const WorksheetPlan plan = PlanWorksheet(*state, choice);
  if (!plan.Ok()) {
    err << plan.Error << "\n";
    return 1;
  }
  const WorksheetOutcome saved = SaveWorksheetPdf(*state, plan, line.WorksheetPath);
  (saved.Ok ? out : err) << saved.Message.toStdString() << "\n";
  return saved.Ok ? 0 : 1;
}

}  // namespace lumetra
