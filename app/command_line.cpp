/*
 * Turns the program's arguments into one CommandLine value and answers the requests that open no
 * window. ReadCommandLine parses them against the Options table, picks the request, then hands the
 * value through ChooseSeed, ChooseWorksheets, ChooseLanguage and ChooseRecords; each returns it
 * filled in or replaced by a refusal, which has to be checked before the next step. Plain text
 * comes from the parser, but file names are taken from the raw arguments through RawValue.
 * AnswerWithoutWindow then acts on the finished value.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/set_teacher_password.h"
#include "core/system_reason.h"
#include "core/user_record.h"
#include "widgets/controls/language.h"
#include "widgets/settings/text_size.h"

namespace lumetra {

// The texts of this file, in the user's language (the catalogues' context "CommandLineText").
struct CommandLineText {
  // The QT_TRANSLATE_NOOP marks in the table must name this same context, or tr() finds no
  // translation and returns the English source text.
  Q_DECLARE_TR_FUNCTIONS(CommandLineText)
};

namespace {

// One option of the command line. A value name makes it take a value.
struct OptionRow {
  // Without the dashes; the same spelling is what lands in CommandLine::Switches and what Has()
  // compares.
  const char* Name;
  const char* Description;
  // Null makes the option a plain switch that takes no value.
  const char* ValueName = nullptr;
  bool Hidden = false;
};

// The descriptions are translated when the help is printed (context "CommandLine").
constexpr std::array<OptionRow, 13> Options{{
    {"set-teacher-password", QT_TRANSLATE_NOOP("CommandLineText",
                                               "Ask twice for a new teacher password and store "
                                               "it; no window opens.")},
    {"system", QT_TRANSLATE_NOOP("CommandLineText",
                                 "With --set-teacher-password: the password of the whole computer "
                                 "(needs root).")},
    {"records",
     QT_TRANSLATE_NOOP("CommandLineText",
                       "Keep the user records in <file> instead of s_rec1.dat in the "
                       "working directory."),
     QT_TRANSLATE_NOOP("CommandLineText", "file")},
    {"data-folder",
     QT_TRANSLATE_NOOP("CommandLineText",
                       "Keep the user records in s_rec1.dat in the user's data folder, created "
                       "when missing; the applications menu starts the program so.")},
    {"seed",
     QT_TRANSLATE_NOOP("CommandLineText",
                       "Draw the practice variants from seed <n>, so that a run's "
                       "variants repeat."),
     QT_TRANSLATE_NOOP("CommandLineText", "n")},
    {"worksheets",
     QT_TRANSLATE_NOOP("CommandLineText",
                       "Write worksheets and their key to the PDF <file>, with --problems, "
                       "--students and --seed; no window opens."),
     QT_TRANSLATE_NOOP("CommandLineText", "file")},
    {"problems",
     QT_TRANSLATE_NOOP("CommandLineText",
                       "With --worksheets: the problems of the bank, such as 17,25,28 "
                       "or 17-20."),
     QT_TRANSLATE_NOOP("CommandLineText", "list")},
    {"students",
     QT_TRANSLATE_NOOP("CommandLineText",
                       "With --worksheets: a file of the students' names, one a line, or all for "
                       "every student of the record file."),
     QT_TRANSLATE_NOOP("CommandLineText", "file|all")},
    {"title",
     QT_TRANSLATE_NOOP("CommandLineText",
                       "With --worksheets: the title of the sheets (Worksheet unless "
                       "given)."),
     QT_TRANSLATE_NOOP("CommandLineText", "text")},
    {"scale",
     QT_TRANSLATE_NOOP("CommandLineText",
                       "Show the windows at this text size for this run: a factor from 1 to 2, or "
                       "100% to 200%."),
     QT_TRANSLATE_NOOP("CommandLineText", "factor")},
    {"language",
     QT_TRANSLATE_NOOP("CommandLineText",
                       "Speak this language for this run: en (English) or de (Deutsch). Without "
                       "it the program speaks the language chosen in Program > Language, else the "
                       "desktop's."),
     QT_TRANSLATE_NOOP("CommandLineText", "language")},
    // For measuring the program from outside (app/measuring.h).
    {"exit-after-first-paint", "End the run once the first window is painted.", nullptr, true},
    {"time-sign-in", "Sign in a scripted student and time the way to the workspace.", nullptr,
     true},
}};

// Shared by ReadCommandLine and HelpText, so the help lists the options that are really read. The
// texts are translated at the time of the call, so a translator must be installed before it.
void DefineOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      CommandLineText::tr("Lumetra: an Intelligent Tutoring System for Statistics"));
  parser.addHelpOption();
  parser.addVersionOption();
  for (const OptionRow& row : Options) {
    // Hidden rows carry no translation mark, so their text is used as it stands.
    QCommandLineOption option(
        row.Name, row.Hidden ? QString(row.Description) : CommandLineText::tr(row.Description));
    if (row.ValueName != nullptr) option.setValueName(CommandLineText::tr(row.ValueName));
    if (row.Hidden) option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// Starts from a fresh CommandLine: whatever earlier steps had filled in is dropped along with the
// refusal.
CommandLine Refused(const QString& why) {
  CommandLine line;
  line.request = CommandLine::Request::Error;
  line.Error = why;
  return line;
}

// For messages, blank checks and the parser's input. Bytes that the locale cannot decode are lost
// here, so the result must not be used to open a file.
QString Shown(const std::string& bytes) {
  return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The value of an option as the system gave its bytes: text made from them may not be the same
// name (a file name that is not UTF-8 would read as another file). The parser has read the same
// arguments, so the option is there once, before any "--".
std::string RawValue(const std::vector<std::string>& arguments, std::string_view name) {
  const std::string option = "--" + std::string(name);
  // Starts at 1 to pass over the program's name.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--") break;
    if (argument == option) return i + 1 < arguments.size() ? arguments[i + 1] : std::string();
    // An argument equal to the option was handled above, so one that starts with it is longer and
    // the index is in range. For "--records=a.dat" the option has 9 characters, index 9 holds the
    // "=" and the value "a.dat" starts at 10.
    if (argument.starts_with(option) && argument[option.size()] == '=') {
      return std::string(argument.substr(option.size() + 1));
    }
  }
  // Callers take an empty result as a missing name and refuse it.
  return {};
}

// Where the records go: the working directory's s_rec1.dat, a chosen file or the data folder.
CommandLine ChooseRecords(const QCommandLineParser& parser,
                          const std::vector<std::string>& arguments, CommandLine line) {
  const bool chosen = parser.isSet("records");
  if (chosen && parser.isSet("data-folder")) {
    return Refused(CommandLineText::tr("Choose either --records or --data-folder, not both."));
  }
  if (chosen) {
    const std::string file = RawValue(arguments, "records");
    // Comes before the look at the first character, since front() needs a string that is not
    // empty.
    if (Shown(file).trimmed().isEmpty())
      return Refused(CommandLineText::tr("--records needs the name of a file."));
    // "--records --data-folder" means an option forgotten, not a file of that name.
    if (file.front() == '-') {
      // Both places of %1 are filled by the one arg(): for "-a.dat" the advice reads ./-a.dat,
      // which no longer starts with a dash.
      return Refused(
          CommandLineText::tr("--records needs the name of a file, and \"%1\" reads as an option. "
                              "Write a file whose name starts with \"-\" as ./%1.")
              .arg(Shown(file)));
    }
    line.RecordPath = file;
  } else if (parser.isSet("data-folder")) {
    QString why;
    const std::string folder = UserDataFolder(why);
    if (folder.empty()) {
      // The applications menu starts the program so, with no terminal to print to.
      CommandLine refused = Refused(why);
      refused.ShowInWindow = true;
      return refused;
    }
    line.RecordPath = (std::filesystem::path(folder) / UserRecordFile).string();
  }
  // With neither option given, the path set by ReadCommandLine stands.
  return line;
}

// An option given twice: which of the two is meant cannot be told.
std::optional<QString> TwiceGiven(const QCommandLineParser& parser) {
  // The parser lists a name once for each time it was given, so a count above 1 means a repeat.
  // Names are compared as typed: "-h --help" is no repeat, "-h -h" is one and is reported with a
  // single dash.
  const QStringList names = parser.optionNames();
  for (const QString& name : names) {
    if (names.count(name) > 1) {
      return CommandLineText::tr("%1%2 is given more than once.")
          .arg(name.size() == 1 ? "-" : "--", name);
    }
  }
  return std::nullopt;
}

// The worksheets: every part they need, and none of their parts without them.
CommandLine ChooseWorksheets(const QCommandLineParser& parser, const std::vector<std::string>& arguments,
                             CommandLine line) {
  if (!parser.isSet("worksheets")) {
    // The seed is not in this list because it also serves an ordinary run, where it fixes the
    // practice variants.
    for (const char* part : {"problems", "students", "title"}) {
      if (parser.isSet(part))
        return Refused(CommandLineText::tr("--%1 goes with --worksheets.").arg(part));
    }
    return line;
  }
  line.request = CommandLine::Request::Worksheets;
  // The path and the students' file keep their bytes; the problems and the title are only text, so
  // the parser's decoded value will do.
  line.WorksheetPath = RawValue(arguments, "worksheets");
  line.WorksheetProblems = parser.value("problems");
  line.WorksheetStudents = RawValue(arguments, "students");
  line.WorksheetTitle = parser.value("title");
  if (Shown(line.WorksheetPath).trimmed().isEmpty()) {
    return Refused(CommandLineText::tr("--worksheets needs the name of the PDF file to write."));
  }
  if (line.WorksheetProblems.trimmed().isEmpty()) {
    return Refused(CommandLineText::tr("--worksheets needs --problems, such as --problems 17,25,28."));
  }
  if (Shown(line.WorksheetStudents).trimmed().isEmpty()) {
    return Refused(CommandLineText::tr("--worksheets needs --students: a file of names, one a line, or all."));
  }
  // Relies on ChooseSeed having run before; called in the other order, this would refuse a seed
  // that was given.
  if (!line.Seed)
    return Refused(CommandLineText::tr(
        "--worksheets needs --seed <n>, so that the same sheets can be made again."));
  return line;
}

// Leaves Seed empty when the option is absent, which main takes as a wish for a random one.
CommandLine ChooseSeed(const QCommandLineParser& parser, CommandLine line) {
  if (!parser.isSet("seed")) return line;
  bool ok = false;
  // Read as 64 bits so that a number just too large is still converted and then caught by the
  // range check: 4294967296 parses well but exceeds 0xFFFFFFFF, where a plain cast would turn it
  // into 0.
  const qulonglong seed = parser.value("seed").trimmed().toULongLong(&ok);
  if (!ok || seed > 0xFFFFFFFFull)
    return Refused(CommandLineText::tr("--seed needs a whole number from 0 to 4294967295."));
  line.Seed = static_cast<std::uint32_t>(seed);
  return line;
}

// --language: a language the program speaks, by code or by its own name.
CommandLine ChooseLanguage(const QCommandLineParser& parser, CommandLine line) {
  if (!parser.isSet("language")) return line;
  const QStringList available = AvailableLanguages();
  line.Language = KnownLanguage(parser.value("language"), available);
  if (line.Language) return line;
  QStringList spoken;
  // Built from the same list that was searched, so the message offers exactly what would have been
  // accepted.
  for (const QString& code : available) spoken << code + " (" + LanguageName(code) + ")";
  return Refused(CommandLineText::tr("--language needs a language the program speaks: %1.")
                     .arg(spoken.join(", ")));
}

}  // namespace

// Keeps no state between calls, which main relies on: it reads the arguments again once the
// application object exists and once the language is set, so that a refusal comes out translated.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
  QStringList texts;
  for (const std::string& argument : arguments) texts << Shown(argument);
  QCommandLineParser parser;
  DefineOptions(parser);
  // Unlike process(), parse() only reports a failure and does not end the program, so the caller
  // decides how to show it.
  if (!parser.parse(texts)) {
    CommandLine refused = Refused(parser.errorText());
    // Tells an unknown option from other errors, such as a missing value. On this flag main
    // creates the QApplication, which removes Qt's own options, and reads again.
    refused.UnknownOption = !parser.unknownOptionNames().isEmpty();
    return refused;
  }
  if (!parser.positionalArguments().isEmpty()) {
    const QString argument = parser.positionalArguments().constFirst();
    return Refused(CommandLineText::tr("Unexpected argument: %1").arg(argument));
  }
  if (const std::optional<QString> twice = TwiceGiven(parser)) return Refused(*twice);
  CommandLine line;
  // A relative name, so the file is looked for in the working directory unless ChooseRecords
  // replaces it.
  line.RecordPath = UserRecordFile;
  // Options with a value are noted here too, while help and version are not rows of the table and
  // so never appear.
  for (const OptionRow& row : Options) {
    if (parser.isSet(row.Name)) line.Switches << row.Name;
  }
  // The order settles which request wins when several are given: help, then version, then the
  // password. "--system" alone is refused, but "--help --system" still prints the help.
  if (parser.isSet("help") || parser.isSet("help-all")) {
    line.request = CommandLine::Request::Help;
  } else if (parser.isSet("version")) {
    line.request = CommandLine::Request::Version;
  } else if (parser.isSet("set-teacher-password")) {
    line.request = CommandLine::Request::SetTeacherPassword;
  } else if (parser.isSet("system")) {
    return Refused(CommandLineText::tr("--system goes with --set-teacher-password."));
  }
  // Must come before ChooseWorksheets, which checks the seed.
  line = ChooseSeed(parser, line);
  if (line.request == CommandLine::Request::Error) return line;
  // Only an ordinary run can become a worksheet run; with "--help --problems 17" the help is
  // printed without complaint about the missing --worksheets.
  if (line.request == CommandLine::Request::Run) line = ChooseWorksheets(parser, arguments, line);
  if (line.request == CommandLine::Request::Error) return line;
  if (parser.isSet("scale")) {
    line.Scale = ReadTextScale(parser.value("scale"));
    if (!line.Scale)
      return Refused(
          CommandLineText::tr("--scale needs a text size from 1 to 2, or 100% to 200%."));
  }
  line = ChooseLanguage(parser, line);
  if (line.request == CommandLine::Request::Error) return line;
  // Comes last because it may create the data folder: a command line refused by an earlier step
  // leaves nothing on the disk.
  return ChooseRecords(parser, arguments, line);
}

QString HelpText() {
  QCommandLineParser parser;
  DefineOptions(parser);
  return parser.helpText();
}

QString VersionText() {
  return QCoreApplication::applicationName() + " " + QCoreApplication::applicationVersion() + "\n";
}

int AnswerWithoutWindow(const CommandLine& line, std::ostream& out, std::ostream& err) {
  switch (line.request) {
    case CommandLine::Request::Help:
      out << HelpText().toStdString();
      return 0;
    case CommandLine::Request::Version:
      out << VersionText().toStdString();
      return 0;
    case CommandLine::Request::SetTeacherPassword: {
      // The array is the same in both cases; the count of 1 or 0 tells whether --system was given.
      const char* const scope[] = {"--system"};
      return SetTeacherPasswordCommand(line.Has("system") ? 1 : 0, scope);
    }
    case CommandLine::Request::Error:
    // main handles Run and Worksheets itself; if either came here, it would end with status 1 and
    // an empty first line.
    case CommandLine::Request::Run:
    case CommandLine::Request::Worksheets:
      break;
  }
  err << line.Error.toStdString() << "\n"
      << CommandLineText::tr("Try \"lumetra --help\" for the options.").toStdString() << "\n";
  return 1;
}

// The base of the user's data folders as the XDG base-directory rules have it: XDG_DATA_HOME
// when it is an absolute path (a relative one is ignored), else ~/.local/share. Empty when the
// system names no home either.
std::string DataHome() {
  // An empty variable has the terminating null as its first character, so it fails the test for
  // "/" and counts as unset.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && data[0] == '/') return data;
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/')
    return (std::filesystem::path(home) / ".local/share").string();
  return {};
}

std::string UserDataFolder(QString& why) {
  const std::string shared = DataHome();
  if (shared.empty()) {
    why = CommandLineText::tr("The system names no data folder for this user.");
    return {};
  }
  const std::string folder = (std::filesystem::path(shared) / "Lumetra").string();
  std::error_code error;
  // Makes missing parents as well, and a folder that already exists is no error. With the
  // error_code argument a failure is returned, not thrown.
  std::filesystem::create_directories(folder, error);
  // A code of its own, so that the check of the folder's kind cannot overwrite the reason kept in
  // error.
  std::error_code kind;
  if (error || !std::filesystem::is_directory(folder, kind)) {
    const std::string reason =
        error ? SystemReason(error.value())
              : CommandLineText::tr("a file of that name is in the way").toStdString();
    // Passing both texts to one arg() call fills them in a single pass, so a "%2" within the
    // folder's name stays as it is.
    why = CommandLineText::tr("The data folder %1 could not be made: %2.")
              .arg(Shown(folder), QString::fromStdString(reason));
    return {};
  }
  return folder;
}

}  // namespace lumetra
