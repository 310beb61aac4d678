#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace lumetra {

// What the command line asks of a run.
struct CommandLine {
  enum class Request { Run, Help, Version, SetTeacherPassword, Error };

  Request request = Request::Run;
  // The user record file of the run.
  std::string RecordPath;
  // The seed of the practice variants (--seed); drawn afresh each run when absent.
  std::optional<std::uint32_t> Seed;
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

// Reads the program's arguments (the program's name first). Every option is one row of the
// table in command_line.cpp; a hidden one is left out of the help text.
CommandLine ReadCommandLine(const QStringList& arguments);

// What --help and --version print. The help text names the running program, so it wants the
// application object.
QString HelpText();
QString VersionText();

// Answers a request that opens no window: prints the help or the version to out, or the refusal
// to err, or asks for a new teacher password. Returns the program's exit status. The application
// object must exist.
int AnswerWithoutWindow(const CommandLine& line, std::ostream& out, std::ostream& err);

// The folder of the user's own program data, where the installed program keeps its records;
// created when missing. Empty, with why saying so and for what reason, when the system names
// none or it cannot be made.
QString UserDataFolder(QString& why);

}  // namespace lumetra
