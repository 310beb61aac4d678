// The run's language: chosen on the command line, spoken by its help, and never written into the
// files, which read the same in every language.
#include <gtest/gtest.h>

#include <QLabel>
#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "app/window_hub.h"
#include "core/problem_file.h"
#include "core/tutor_state.h"
#include "tests/support/in_language.h"
#include "tests/support/program_run.h"
#include "tests/support/same_problem.h"
#include "tutor/solvable_problem.h"
#include "widgets/controls/language.h"

namespace lumetra {
namespace {

using testing::InLanguage;

TEST(LanguageCommandLineTest, LanguageIsChosenByCodeOrNameForOneRun) {
  EXPECT_EQ(ReadCommandLine({"lumetra", "--language", "de"}).Language, "de");
  EXPECT_EQ(ReadCommandLine({"lumetra", "--language=Deutsch"}).Language, "de");
  EXPECT_EQ(ReadCommandLine({"lumetra", "--language", "en_GB"}).Language, "en");
  EXPECT_EQ(ReadCommandLine({"lumetra"}).Language, std::nullopt);
  const CommandLine refused = ReadCommandLine({"lumetra", "--language", "fr"});
  EXPECT_EQ(refused.request, CommandLine::Request::Error);
  EXPECT_EQ(refused.Error, "--language needs a language the program speaks: en (English), de (Deutsch).");
}

TEST(LanguageCommandLineTest, TheHelpAndTheRefusalsSpeakTheLanguage) {
  InLanguage german("de");
  const QString help = HelpText();
  EXPECT_TRUE(help.contains("In diesem Lauf diese Sprache sprechen")) << help.toStdString();
  EXPECT_TRUE(help.contains("Zeigt Hilfe")) << "Qt's own options are in German too";
  EXPECT_EQ(ReadCommandLine({"lumetra", "--seed", "x"}).Error,
            "--seed braucht eine ganze Zahl von 0 bis 4294967295.");
}

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// A teacher's bank saved while the program speaks German (its problems shown in German) is the
// same file as one saved in English, and loads in English as the bank it was.
TEST(LanguageFilesTest, AProblemFileSavedInGermanReadsTheSameInEnglish) {
  testing::ProgramRun run;
  run.state.UserMode = TeacherMode;
  {
    InLanguage german("de");
    run.Start();
    run.windows->OpenProblemWindows();
    auto* situation = run.frame.findChild<QLabel*>("SituationLbl");
    ASSERT_NE(situation, nullptr);
    ASSERT_FALSE(situation->text().isEmpty());
    ASSERT_TRUE(WriteSolvableProblemFile(run.state, "german.txt").Ok());
  }
  ASSERT_TRUE(WriteSolvableProblemFile(run.state, "english.txt").Ok());
  EXPECT_EQ(FileText("german.txt"), FileText("english.txt"));

  const ProblemFileResult read = ReadSolvableProblemFile("german.txt");
  ASSERT_TRUE(read.Ok()) << read.Error;
  ASSERT_EQ(static_cast<int>(read.Problems.size()), run.state.ProblemCount);
  for (int n = 1; n <= run.state.ProblemCount; ++n) {
    testing::ExpectSameProblem(read.Problems[n - 1], run.state.ProblemBank[n], n);
  }
}

}  // namespace
}  // namespace lumetra
