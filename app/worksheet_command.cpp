#include "app/worksheet_command.h"

#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <ostream>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLocale>

#include "app/command_line.h"
#include "core/normal_table.h"
#include "core/record_snapshot.h"
#include "core/system_reason.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "core/user_record.h"
#include "core/whole_file.h"
#include "teacher/worksheet_file.h"
#include "tutor/worksheet.h"
#include "widgets/settings/problem_bank_setting.h"

namespace lumetra {

// The texts of the worksheet command, in the user's language (the catalogues' context).
struct WorksheetCommandText {
  Q_DECLARE_TR_FUNCTIONS(WorksheetCommandText)
};

namespace {

// A message of the command with its parts, as the terminal prints it (UTF-8).
std::string Said(const QString& pattern, std::initializer_list<std::string> parts) {
  QString text = pattern;
  for (const std::string& part : parts) text = text.arg(QString::fromStdString(part));
  return text.toStdString();
}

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
    std::vector<std::string> names = ClassNames(ReadRecordSnapshot(line.RecordPath, read));
    if (!read.Ok) {
      why = Said(WorksheetCommandText::tr("The record file \"%1\" cannot be read: %2."), {read.File, read.Reason});
    } else if (names.empty()) {
      why = Said(WorksheetCommandText::tr("The record file \"%1\" holds no student yet."), {line.RecordPath});
    }
    return names;
  }
  const std::string& path = line.WorksheetStudents;
  const std::string shown = QFile::decodeName(QByteArray::fromStdString(path)).toStdString();
  ReadOnlyFile file(path.c_str());
  struct stat info {};
  std::string text(kNameListLimit + 1, '\0');
  long got = -1;
  if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) {
    why = Said(WorksheetCommandText::tr("There is no name list \"%1\": give a file of names, one a line, or all."), {shown});
  } else if (file.Opened() && !file.IsRegular()) {
    why = Said(WorksheetCommandText::tr("The name list \"%1\" is not a regular file."), {shown});
  } else if (!file.Opened() || (got = file.ReadUpTo(text.data(), text.size())) < 0) {
    why = Said(WorksheetCommandText::tr("The name list \"%1\" cannot be read: %2."), {shown, SystemReason()});
  } else if (got > kNameListLimit) {
    why = Said(WorksheetCommandText::tr("The name list \"%1\" is too large to be a list of names."), {shown});
  }
  if (!why.empty()) return {};
  text.resize(static_cast<std::size_t>(got));
  // Text that is not UTF-8 reads with its faults replaced, never as undefined bytes.
  const std::vector<std::string> names = ReadNameList(QString::fromUtf8(text.data(), got).toStdString());
  if (names.empty()) why = Said(WorksheetCommandText::tr("The name list \"%1\" holds no name."), {shown});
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
  choice.Title = line.WorksheetTitle.trimmed().isEmpty() ? WorksheetCommandText::tr("Worksheet").toStdString()
                                                         : line.WorksheetTitle.trimmed().toStdString();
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
