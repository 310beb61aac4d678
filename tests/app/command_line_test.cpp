/*
 * Checks how program arguments become a CommandLine: which request they make, which record file,
 * scale and seed they carry, and which are refused with an error. The tests hand argument lists to
 * ReadCommandLine and look at the result; the last one passes it on to AnswerWithoutWindow to
 * check the printed text and exit status. The two data folder tests point XDG_DATA_HOME at a
 * temporary folder while the line is read and then put the saved value back.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sstream>

namespace lumetra {
namespace {

using Request = CommandLine::Request;

// A record file may go with another request: -h with --records x.dat is still Help and keeps
// x.dat. --system is accepted beside --set-teacher-password but refused alone, and a blank file
// name is refused like a missing one.
TEST(CommandLineTest, ReadsEachRequestAndTheRecordFile) {
  struct Case {
    QStringList Arguments;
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
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Arguments.join(' ').toStdString());
    // The program's name takes the first place, as in argv, so the case's own arguments start at
    // the second.
    const CommandLine line = ReadCommandLine(QStringList{"lumetra"} + test.Arguments);
    EXPECT_EQ(line.request, test.Expected);
    if (test.Expected == Request::Error) {
      EXPECT_FALSE(line.Error.isEmpty());
      // Only an unrecognised switch sets UnknownOption; a stray word or a missing value is an
      // error without it. Error cases have at least one argument, which constFirst needs.
      EXPECT_EQ(line.UnknownOption, test.Arguments.constFirst() == "--no-such-option");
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

TEST(CommandLineTest, HelpVersionAndRefusalsArePrinted) {
  QCoreApplication::setApplicationName("Lumetra");
  QCoreApplication::setApplicationVersion("1.0");
  // Each call overwrites out and err, so an answer must be checked before the next one is asked
  // for.
  const auto answer = [](const QStringList& arguments, std::string& out, std::string& err) {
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

  // A refusal exits with 1 and prints to the error stream alone, naming the option and pointing to
  // --help; help and version exit with 0.
  EXPECT_EQ(answer({"lumetra", "--bogus"}, out, err), 1);
  EXPECT_TRUE(out.empty());
  EXPECT_NE(err.find("bogus"), std::string::npos);
  EXPECT_NE(err.find("--help"), std::string::npos);
}

}  // namespace
}  // namespace lumetra
