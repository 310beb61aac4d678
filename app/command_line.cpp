#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QFileInfo>
#include <array>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "app/set_teacher_password.h"
#include "core/system_reason.h"
#include "core/user_record.h"
#include "widgets/controls/language.h"
#include "widgets/settings/text_size.h"

namespace lumetra {

namespace {

// One option of the command line. A value name makes it take a value.
struct OptionRow {
  const char* Name;
  const char* Description;
  const char* ValueName = nullptr;
  bool Hidden = false;
};

// The descriptions are translated when the help is printed (context "CommandLine").
constexpr std::array<OptionRow, 9> Options{{
    {"set-teacher-password",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Ask twice for a new teacher password and store it; no window opens.")},
    {"system", QT_TRANSLATE_NOOP("CommandLine",
                                 "With --set-teacher-password: the password of the "
                                 "whole computer (needs root).")},
    {"records",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Keep the user records in <file> instead of s_rec1.dat in "
                       "the working directory."),
     "file"},
    {"data-folder",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Keep the user records in s_rec1.dat in the user's data folder, created "
                       "when missing; the applications menu starts the program so.")},
    {"seed",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Draw the practice variants from seed <n>, so that a run's variants repeat."),
     "n"},
    {"scale",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Show the windows at this text size for this run: a factor "
                       "from 1 to 2, or 100% to 200%."),
     "factor"},
    {"language",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Speak this language for this run: en (English) or de "
                       "(Deutsch). Without it the program speaks the language "
                       "chosen in Program > Language, else the desktop's."),
     "language"},
    // For measuring the program from outside (app/measuring.h).
    {"exit-after-first-paint", "End the run once the first window is painted.", nullptr, true},
    {"time-sign-in", "Sign in a scripted student and time the way to the workspace.", nullptr,
     true},
}};

// The texts of the command line, in the language of the run.
struct Said {
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

void DefineOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      Said::tr("Lumetra: an Intelligent Tutoring System for Statistics"));
  parser.addHelpOption();
  parser.addVersionOption();
  for (const OptionRow& row : Options) {
    QCommandLineOption option(row.Name, Said::tr(row.Description));
    if (row.ValueName != nullptr) option.setValueName(row.ValueName);
    if (row.Hidden) option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

CommandLine Refused(const QString& why) {
  CommandLine line;
  line.request = CommandLine::Request::Error;
  line.Error = why;
  return line;
}

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Where the records go: the working directory's s_rec1.dat, a chosen file or the data folder.
CommandLine ChooseRecords(const QCommandLineParser& parser, CommandLine line) {
  const bool chosen = parser.isSet("records");
  if (chosen && parser.isSet("data-folder")) {
    return Refused(Said::tr("Choose either --records or --data-folder, not both."));
  }
  if (chosen) {
    const QString file = parser.value("records");
    if (file.trimmed().isEmpty()) return Refused(Said::tr("--records needs the name of a file."));
    line.RecordPath = LocalPath(file);
  } else if (parser.isSet("data-folder")) {
    QString why;
    const QString folder = UserDataFolder(why);
    if (folder.isEmpty()) {
      // The applications menu starts the program so, with no terminal to print to.
      CommandLine refused = Refused(why);
      refused.ShowInWindow = true;
      return refused;
    }
    line.RecordPath = LocalPath(QDir(folder).filePath(UserRecordFile));
  }
  return line;
}

CommandLine ChooseSeed(const QCommandLineParser& parser, CommandLine line) {
  if (!parser.isSet("seed")) return line;
  bool ok = false;
  const qulonglong seed = parser.value("seed").trimmed().toULongLong(&ok);
  if (!ok || seed > 0xFFFFFFFFull) {
    return Refused(Said::tr("--seed needs a whole number from 0 to 4294967295."));
  }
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
  for (const QString& code : available) spoken << code + " (" + LanguageName(code) + ")";
  return Refused(Said::tr("--language needs a language the program speaks: %1.")
                     .arg(spoken.join(", ")));
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  DefineOptions(parser);
  if (!parser.parse(arguments)) {
    CommandLine refused = Refused(parser.errorText());
    refused.UnknownOption = !parser.unknownOptionNames().isEmpty();
    return refused;
  }
  if (!parser.positionalArguments().isEmpty()) {
    const QString argument = parser.positionalArguments().constFirst();
    return Refused(Said::tr("Unexpected argument: %1").arg(argument));
  }
  CommandLine line;
  line.RecordPath = UserRecordFile;
  for (const OptionRow& row : Options) {
    if (parser.isSet(row.Name)) line.Switches << row.Name;
  }
  if (parser.isSet("help") || parser.isSet("help-all")) {
    line.request = CommandLine::Request::Help;
  } else if (parser.isSet("version")) {
    line.request = CommandLine::Request::Version;
  } else if (parser.isSet("set-teacher-password")) {
    line.request = CommandLine::Request::SetTeacherPassword;
  } else if (parser.isSet("system")) {
    return Refused(Said::tr("--system goes with --set-teacher-password."));
  }
  line = ChooseSeed(parser, line);
  if (line.request == CommandLine::Request::Error) return line;
  if (parser.isSet("scale")) {
    line.Scale = ReadTextScale(parser.value("scale"));
    if (!line.Scale) {
      return Refused(Said::tr("--scale needs a text size from 1 to 2, or 100% to 200%."));
    }
  }
  line = ChooseLanguage(parser, line);
  if (line.request == CommandLine::Request::Error) return line;
  return ChooseRecords(parser, line);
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
      const char* const scope[] = {"--system"};
      return SetTeacherPasswordCommand(line.Has("system") ? 1 : 0, scope);
    }
    case CommandLine::Request::Error:
    case CommandLine::Request::Run:
      break;
  }
  err << line.Error.toStdString() << "\n"
      << Said::tr("Try \"lumetra --help\" for the options.").toStdString() << "\n";
  return 1;
}

QString UserDataFolder(QString& why) {
  const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (shared.isEmpty()) {
    why = Said::tr("The system names no data folder for this user.");
    return {};
  }
  const QString folder = QDir(shared).filePath("Lumetra");
  std::error_code error;
  std::filesystem::create_directories(LocalPath(folder), error);
  if (error || !QFileInfo(folder).isDir()) {
    const std::string reason =
        error ? SystemReason(error.value())
              : Said::tr("a file of that name is in the way").toStdString();
    why = Said::tr("The data folder %1 could not be made: %2.")
              .arg(folder, QString::fromStdString(reason));
    return {};
  }
  return folder;
}

}  // namespace lumetra
