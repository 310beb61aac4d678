#include "widgets/settings/problem_bank_setting.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>

#include "core/problem_file.h"
#include "core/tutor_state.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temporary_folder.h"

namespace lumetra {
namespace {

class ProblemBankSettingTest : public ::testing::Test {
 protected:
  ~ProblemBankSettingTest() override { RememberProblemFile({}); }

  std::string PathOf(const char* name) const { return (folder.Folder() / name).string(); }

  testing::InTemporaryFolder folder;
  TutorState state;
  testing::RecordingDialogs dialogs;
};

TEST_F(ProblemBankSettingTest, WithoutASettingTheBuiltInBankIsBuilt) {
  BuildProblemBank(state, dialogs);
  EXPECT_EQ(state.ProblemCount, 38);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ProblemBankSettingTest, TheRememberedFileReplacesTheBuiltInBank) {
  InitProblemBank(state);
  ReplaceProblemBank(state, {state.ProblemBank[9], state.ProblemBank[17]});
  ASSERT_TRUE(WriteProblemFile(state, PathOf("two.dat")).Ok());
  RememberProblemFile(PathOf("two.dat"));
  TutorState next;
  BuildProblemBank(next, dialogs);
  EXPECT_EQ(next.ProblemCount, 2);
  EXPECT_EQ(next.ProblemBank[2].ProbType.Trimmed(), "P1");
  EXPECT_TRUE(next.ProblemBank[3].Goal.IsBlank());
  EXPECT_TRUE(dialogs.shown.empty());
}

// A missing file and a broken one: one message each, naming the file and the line, and the
// built-in bank; the setting is forgotten, so the next start says nothing.
TEST_F(ProblemBankSettingTest, AFileThatCannotBeReadIsReportedOnceAndForgotten) {
  std::ofstream(PathOf("cut.dat")) << ProblemFileHeader << "\ntype M1\nsituation A class\n";
  std::ofstream(PathOf("unsolvable.dat"))
      << ProblemFileHeader << "\ntype P1\nsituation\nquery Q\ndata\ngiven mean 50\ngoal percent-above\nend\n";
  ASSERT_EQ(::mkfifo(PathOf("fifo.dat").c_str(), 0600), 0);
  const struct {
    const char* name;
    const char* says;
  } cases[] = {
      {"gone.dat", "\":\nThe file cannot be opened: No such file or directory."},
      {"cut.dat", "\", line 4:\nThe file ends in the middle of a problem"},
      {"unsolvable.dat", "\", line 2:\nThe tutor cannot solve problem 1: The step"},
      {"fifo.dat", "\":\nThis is not a file that can be read."},  // at once, not waiting for a writer
  };
  for (const auto& c : cases) {
    dialogs.shown.clear();
    RememberProblemFile(PathOf(c.name));
    BuildProblemBank(state, dialogs);
    EXPECT_EQ(state.ProblemCount, 38) << c.name;
    ASSERT_EQ(dialogs.shown.size(), 1u) << c.name;
    EXPECT_EQ(dialogs.shown[0].Title, "Problem File");
    const std::string expected = "The problem file \"" + PathOf(c.name) + c.says;
    EXPECT_EQ(dialogs.shown[0].Text.substr(0, expected.size()), expected);
    EXPECT_NE(dialogs.shown[0].Text.find("The built-in problems are used instead."), std::string::npos);
    EXPECT_EQ(RememberedProblemFile(), "");
    BuildProblemBank(state, dialogs);
    EXPECT_EQ(dialogs.shown.size(), 1u);
  }
}

// A file whose name is not UTF-8 is remembered by its bytes: the next start reads that file, not
// one of a name made from its text.
TEST_F(ProblemBankSettingTest, AFileNamedInAnyBytesIsRememberedAsItIs) {
  InitProblemBank(state);
  ReplaceProblemBank(state, {state.ProblemBank[9]});
  for (const char* name : {"bank\xe9.dat", "bank\xff.dat", "bank\xc3\xa9.dat"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(WriteProblemFile(state, PathOf(name)).Ok());
    RememberProblemFile(PathOf(name));
    EXPECT_EQ(RememberedProblemFile(), PathOf(name));
    TutorState next;
    BuildProblemBank(next, dialogs);
    EXPECT_EQ(next.ProblemCount, 1);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.back().Text;
  }
}

}  // namespace
}  // namespace lumetra
