#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace lumetra {

// What the command line asks of a run.
struct CommandLine {
  enum class Request { Run, Help, Version, SetTeacherPassword, Worksheets, Error };

  Request request = Request::Run;
  // The user record file of the run.
  std::string RecordPath;
  // The seed of the practice variants (--seed); drawn afresh each run when absent.
  std::optional<std::uint32_t> Seed;
  // The worksheets to write without a window (--worksheets FILE --problems LIST --students
  // FILE|all --seed N [--title TEXT]): the PDF, the problems as typed, the name list file or
  // "all" for every student of the record file, the title. The two file names keep their bytes.
  std::string WorksheetPath;
  QString WorksheetProblems;
  std::string WorksheetStudents;
  QString WorksheetTitle;
  // The text size of this run (--scale), when given.
  std::optional<double> Scale;
  // The language of this run (--language), a code of an available one, when given.
  std::optional<QString> Language;
  // The names of the switches given, without their dashes.
  QStringList Switches;
  // Why the command line was refused (Request::Error).
  QString Error;
  // Refused for an option the program does not know, which may be one of Qt's own.
  bool UnknownOption = false;
  // A refusal that a run from the applications menu must see in a window: it has no terminal.
  bool ShowInWindow = false;

  bool Has(const QString& name) const { return Switches.contains(name); }
};

// Reads the program's arguments as the system gives them (the program's name first); a file
// name keeps its bytes. Every option is one row of the table in command_line.cpp; a hidden one
// is left out of the help text. An option given twice, or a file name that reads as an option,
// is refused.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// What --help and --version print. The help text names the running program, so it wants the
// application object.
QString HelpText();
QString VersionText();

// Answers a request that opens no window: prints the help or the version to out, or the refusal
// to err, or asks for a new teacher password. Returns the program's exit status. The application
// object must exist.
int AnswerWithoutWindow(const CommandLine& line, std::ostream& out, std::ostream& err);

// The folder of the user's own program data (XDG_DATA_HOME/Lumetra, or ~/.local/share/Lumetra),
// where the installed program keeps its records; created when missing. Empty, with why saying so
// and for what reason, when the system names none or it cannot be made.
std::string UserDataFolder(QString& why);

}  // namespace lumetra
