#include "app/command_line.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <string>
#include <vector>
#include "tests/support/own_settings.h"

namespace lumetra {
namespace {

using Request = CommandLine::Request;

TEST(CommandLineTest, ReadsEachRequestAndTheRecordFile) {
  struct Case {
    std::vector<std::string> Arguments;
    Request Expected;
    std::string RecordPath;
  };
  const Case cases[] = {
      {{}, Request::Run, "s_rec1.dat"},
      {{"--records", "class/7b.dat"}, Request::Run, "class/7b.dat"},
      {{"--records=/tmp/r a.dat"}, Request::Run, "/tmp/r a.dat"},
      {{"--help"}, Request::Help, "s_rec1.dat"},
      {{"-h", "--records", "x.dat"}, Request::Help, "x.dat"},
      {{"--version"}, Request::Version, "s_rec1.dat"},
      {{"-v"}, Request::Version, "s_rec1.dat"},
      {{"--set-teacher-password"}, Request::SetTeacherPassword, "s_rec1.dat"},
      {{"--set-teacher-password", "--system"}, Request::SetTeacherPassword, "s_rec1.dat"},
      {{"--system"}, Request::Error, ""},
      {{"--records"}, Request::Error, ""},
      {{"--records", " "}, Request::Error, ""},
      {{"--no-such-option"}, Request::Error, ""},
      {{"stray"}, Request::Error, ""},
      {{"--records", "a.dat", "--data-folder"}, Request::Error, ""},
      // Names that are not UTF-8 keep their bytes: two such files are two classes.
      {{"--records", "class\xe9.dat"}, Request::Run, "class\xe9.dat"},
      {{"--records=class\xff.dat"}, Request::Run, "class\xff.dat"},
      {{"--records", "./-x.dat"}, Request::Run, "./-x.dat"},
      // What it cannot mean: an option forgotten after --records, an option given twice.
      {{"--records", "--data-folder"}, Request::Error, ""},
      {{"--records", "-x.dat"}, Request::Error, ""},
      {{"--records", "--records"}, Request::Error, ""},
      {{"--seed=5", "--seed=6"}, Request::Error, ""},
      {{"--data-folder", "--data-folder"}, Request::Error, ""},
      {{"--records", "a.dat", "--records", "b.dat"}, Request::Error, ""},
  };
  for (const Case& test : cases) {
    std::string shown;
    for (const std::string& argument : test.Arguments) shown += argument + " ";
    SCOPED_TRACE(shown);
    std::vector<std::string> arguments{"lumetra"};
    arguments.insert(arguments.end(), test.Arguments.begin(), test.Arguments.end());
    const CommandLine line = ReadCommandLine(arguments);
    EXPECT_EQ(line.request, test.Expected);
    if (test.Expected == Request::Error) {
      EXPECT_FALSE(line.Error.isEmpty());
      EXPECT_EQ(line.UnknownOption, test.Arguments.front() == "--no-such-option");
    } else {
      EXPECT_EQ(line.RecordPath, test.RecordPath);
    }
  }
}

// A text size for one run, as a factor or a percentage from 100 % to 200 %.
TEST(CommandLineTest, ScaleTakesATextSizeFromOneToTwo) {
  struct Case {
    const char* Value;
    std::optional<double> Expected;
  };
  // A bare number can be either form: 2 is a factor and 200 a percentage, both giving 2.0. 2.5
  // fails both ways, too large as a factor and too small as a percentage.
  const Case cases[] = {{"1.5", 1.5}, {"1", 1.0}, {"2", 2.0},       {"150%", 1.5},
                        {"125 %", 1.25}, {"200", 2.0}, {"0.5", std::nullopt}, {"2.5", std::nullopt},
                        {"300%", std::nullopt}, {"big", std::nullopt}, {"", std::nullopt},
                        {"nan", std::nullopt}, {"inf", std::nullopt}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Value);
    const CommandLine line = ReadCommandLine({"lumetra", "--scale", test.Value});
    EXPECT_EQ(line.Scale, test.Expected);
    // The optional is tested for holding a value, not for the value itself.
    EXPECT_EQ(line.request, test.Expected ? Request::Run : Request::Error);
  }
  EXPECT_EQ(ReadCommandLine({"lumetra"}).Scale, std::nullopt);
}

TEST(CommandLineTest, TheSwitchesGivenAreKnownByName) {
  const CommandLine line = ReadCommandLine({"lumetra", "--records", "a.dat"});
  EXPECT_TRUE(line.Has("records"));
  EXPECT_FALSE(line.Has("data-folder"));
  EXPECT_TRUE(ReadCommandLine({"lumetra", "--set-teacher-password", "--system"}).Has("system"));
}

TEST(CommandLineTest, TheSeedOfTheVariantsIsAWholeNumber) {
  EXPECT_FALSE(ReadCommandLine({"lumetra"}).Seed.has_value());
  EXPECT_EQ(ReadCommandLine({"lumetra", "--seed", "42"}).Seed, 42u);
  EXPECT_EQ(ReadCommandLine({"lumetra", "--seed=4294967295"}).Seed, 4294967295u);
  // 4294967295 is the largest 32-bit unsigned number, so 4294967296 must be refused rather than
  // wrap round to 0.
  for (const char* bad : {"-1", "x", "4294967296", "1.5", ""}) {
    const CommandLine line = ReadCommandLine({"lumetra", "--seed", bad});
    EXPECT_EQ(line.request, CommandLine::Request::Error) << bad;
    EXPECT_TRUE(line.Error.contains("--seed")) << bad;
  }
}

// What a refusal says: which option, and why.
TEST(CommandLineTest, RefusalsNameTheOptionAndTheReason) {
  EXPECT_EQ(ReadCommandLine({"lumetra", "--seed=5", "--seed=6"}).Error, "--seed is given more than once.");
  EXPECT_EQ(ReadCommandLine({"lumetra", "--records", "--data-folder"}).Error,
            "--records needs the name of a file, and \"--data-folder\" reads as an option. Write a file "
            "whose name starts with \"-\" as ./--data-folder.");
}

// An environment variable as a test sets it, put back as it was when the test ends.
class Variable {
 public:
  Variable(const char* name, const QByteArray& value) : name_(name), saved_(qgetenv(name)), was_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  ~Variable() {
    if (was_) qputenv(name_, saved_);
    else qunsetenv(name_);
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  const char* name_;
  QByteArray saved_;
  bool was_;
};

// A relative XDG_DATA_HOME counts for nothing, as the base-directory rules have it: the folder is
// the home's .local/share one, never one under the working folder.
TEST(CommandLineTest, ARelativeDataHomeIsIgnored) {
  QTemporaryDir home;
  QTemporaryDir working;
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(working.path()));
  const Variable data("XDG_DATA_HOME", "relative/share");
  const Variable homeFolder("HOME", home.path().toLocal8Bit());
  const CommandLine line = ReadCommandLine({"lumetra", "--data-folder"});
  QDir::setCurrent(before);
  EXPECT_EQ(line.request, Request::Run);
  EXPECT_EQ(QString::fromStdString(line.RecordPath), home.path() + "/.local/share/Lumetra/s_rec1.dat");
  EXPECT_FALSE(QFileInfo::exists(working.path() + "/relative"));
}

// The applications menu starts the program with its records in the user's data folder, which is
// made when it is missing.
TEST(CommandLineTest, TheDataFolderHoldsTheRecordsAndIsMadeWhenMissing) {
  QTemporaryDir home;
  const QByteArray saved = qgetenv("XDG_DATA_HOME");
  // Several levels are missing, so the whole path has to be made, not just its last folder.
  const QString shared = QDir(home.path()).filePath("no/such/share");
  qputenv("XDG_DATA_HOME", shared.toLocal8Bit());
  const CommandLine line = ReadCommandLine({"lumetra", "--data-folder"});
  qputenv("XDG_DATA_HOME", saved);
  EXPECT_EQ(line.request, Request::Run);
  EXPECT_EQ(QString::fromStdString(line.RecordPath), shared + "/Lumetra/s_rec1.dat");
  EXPECT_TRUE(QFileInfo(shared + "/Lumetra").isDir());
}

// A data folder that cannot be made is named with the reason, in a window too, as the menu's run
// has no terminal; the record file is never tried in it.
TEST(CommandLineTest, ADataFolderThatCannotBeMadeIsNamedWithTheReason) {
  QTemporaryDir home;
  const QString shared = QDir(home.path()).filePath("share");
  QFile blocker(shared);  // a file where the folder should be
  // Opening for writing creates the file. Without it the folder could be made and there would be
  // no refusal to check, hence the ASSERT.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QByteArray saved = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", shared.toLocal8Bit());
  const CommandLine line = ReadCommandLine({"lumetra", "--data-folder"});
  qputenv("XDG_DATA_HOME", saved);
  EXPECT_EQ(line.request, Request::Error);
  EXPECT_TRUE(line.ShowInWindow);
  EXPECT_EQ(line.Error, "The data folder " + shared + "/Lumetra could not be made: Not a directory.");
}

// Runs the program in a folder with these arguments, as bytes, signing a scripted student in and
// out again; its exit status.
int RunSignedIn(const QTemporaryDir& folder, const std::vector<std::string>& arguments) {
  const testing::OwnSettings settings;
  std::vector<std::string> all{LUMETRA_PROGRAM};
  all.insert(all.end(), arguments.begin(), arguments.end());
  all.push_back("--time-sign-in");
  std::vector<std::string> environment = settings.Lines();
  const auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (std::string& text : texts) list.push_back(text.data());
    list.push_back(nullptr);
    return list;
  };
  std::vector<char*> argv = pointers(all);
  std::vector<char*> envp = pointers(environment);
  const std::string where = folder.path().toStdString();
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(where.c_str()) == 0) ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Two classes' files whose names are not UTF-8 stay two files, each named as given, and so do the
// sign-in answers beside them.
TEST(CommandLineTest, TheProgramKeepsTheRecordsInTheFileNamedByItsBytes) {
  QTemporaryDir folder;
  const std::vector<std::string> names{"class\xe9.dat", "class\xff.dat"};
  for (const std::string& name : names) ASSERT_EQ(RunSignedIn(folder, {"--records", name}), 0) << name;
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path().toStdString())) {
    found.push_back(entry.path().filename().string());
    const bool answers = found.back().ends_with(".sign-in");
    EXPECT_EQ(entry.file_size(), answers ? 24u : 52u) << found.back();
  }
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{names[0], names[0] + ".sign-in", names[1], names[1] + ".sign-in"}));
}

TEST(CommandLineTest, HelpVersionAndRefusalsArePrinted) {
  QCoreApplication::setApplicationName("Lumetra");
  QCoreApplication::setApplicationVersion("1.0");
  const auto answer = [](const std::vector<std::string>& arguments, std::string& out, std::string& err) {
    std::ostringstream printed, refused;
    const int status = AnswerWithoutWindow(ReadCommandLine(arguments), printed, refused);
    out = printed.str();
    err = refused.str();
    return status;
  };
  std::string out, err;
  EXPECT_EQ(answer({"lumetra", "--help"}, out, err), 0);
  for (const char* option : {"--help", "--version", "--set-teacher-password", "--records <file>",
                             "--data-folder", "s_rec1.dat"}) {
    EXPECT_NE(out.find(option), std::string::npos) << option;
  }
  EXPECT_TRUE(err.empty());

  EXPECT_EQ(answer({"lumetra", "--version"}, out, err), 0);
  EXPECT_EQ(out, "Lumetra 1.0\n");

  EXPECT_EQ(answer({"lumetra", "--bogus"}, out, err), 1);
  EXPECT_TRUE(out.empty());
  EXPECT_NE(err.find("bogus"), std::string::npos);
  EXPECT_NE(err.find("--help"), std::string::npos);
}

}  // namespace
}  // namespace lumetra
