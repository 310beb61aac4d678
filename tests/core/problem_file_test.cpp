/*
 * Checks how a problem bank is saved to a text file and read back. The file has a header line with
 * the version, six keyed lines for each problem in a fixed order, and a last line "end";
 * ReadProblemFile takes a path and ParseProblemFile the text itself. A read gives either the
 * problems or an error with its line, and a write refuses targets it must not replace. The fixture
 * works in a temporary folder, so the tests use relative names and count the entries left there.
 */
#include "core/problem_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/tutor_state.h"
#include "tests/support/same_problem.h"
#include "tests/support/temporary_folder.h"

namespace lumetra {
namespace {

using testing::ExpectSameProblem;

// A path that cannot be opened gives an empty text; binary mode keeps carriage returns and other
// bytes as they are.
std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The file text of one problem.
std::string OneProblem(const std::string& given = "mean 50 sd 10 score 60") {
  return std::string(ProblemFileHeader) +
         "\ntype P1\nsituation A test.\nquery Who is above 60?\ndata\ngiven " + given +
         "\ngoal percent-above\nend\n";
}

class ProblemFileTest : public ::testing::Test {
 protected:
  void SetUp() override { InitProblemBank(state); }

  testing::InTemporaryFolder folder;
  TutorState state;
};

TEST_F(ProblemFileTest, TheBuiltInBankGoesRoundTheFile) {
  ASSERT_TRUE(WriteProblemFile(state, "bank.dat").Ok());
  const ProblemFileResult read = ReadProblemFile("bank.dat");
  ASSERT_TRUE(read.Ok()) << read.Line << ": " << read.Error;
  ASSERT_EQ(read.Problems.size(), 38u);
  for (int n = 1; n <= 38; ++n) ExpectSameProblem(read.Problems[n - 1], state.ProblemBank[n], n);

  const std::string text = FileText("bank.dat");
  EXPECT_EQ(text.substr(0, text.find('\n')), ProblemFileHeader);
  // Markers are saved as written, not filled with the given values.
  EXPECT_NE(text.find("\ntype M1\nsituation There are {number} students"), std::string::npos);
  EXPECT_NE(text.find("\ngiven number 12 total-scores 960\ngoal mean\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 4), "end\n");
  // Nothing is left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

TEST_F(ProblemFileTest, TextsWithBreaksBackslashesAndAccentsComeBackAsWritten) {
  ProblemRec odd = state.ProblemBank[17];
  // The backslash followed by n before the accented word is two characters of text, not a line
  // break: it must be saved with its backslash doubled, or reading would turn it into a break. The
  // accented letter stays as its two UTF-8 bytes, while the control character is written as an
  // escape.
  odd.Situation = "Line one\nline two\r\n\tC:\\marks \\n caf\xC3\xA9 \x01";
  odd.Query = "";
  ReplaceProblemBank(state, {odd});
  ASSERT_TRUE(WriteProblemFile(state, "odd.dat").Ok());
  EXPECT_NE(FileText("odd.dat").find("situation Line one\\nline two\\r\\n\\tC:\\\\marks \\\\n caf\xC3\xA9 \\x01\n"),
            std::string::npos);
  const ProblemFileResult read = ReadProblemFile("odd.dat");
  ASSERT_TRUE(read.Ok()) << read.Error;
  ExpectSameProblem(read.Problems.at(0), odd, 1);
}

TEST_F(ProblemFileTest, ASecondSaveReplacesTheFileWithTheOldPermissions) {
  // The header line alone makes this a file that may be replaced, though the rest is no valid
  // problem.
  WriteText("bank.dat", std::string(ProblemFileHeader) + "\nold contents");
  std::filesystem::permissions("bank.dat", std::filesystem::perms(0640));
  ASSERT_TRUE(WriteProblemFile(state, "bank.dat").Ok());
  EXPECT_TRUE(ReadProblemFile("bank.dat").Ok());
  // A new file put in the old one's place has permissions of its own, so the old 0640 has to be
  // carried over.
  EXPECT_EQ(std::filesystem::status("bank.dat").permissions(), std::filesystem::perms(0640));
}

TEST_F(ProblemFileTest, AFileThatCannotBeWrittenLeavesNothingBehind) {
  std::filesystem::create_directory("folder");
  const ProblemFileResult written = WriteProblemFile(state, "missing/bank.dat");
  EXPECT_FALSE(written.Ok());
  EXPECT_EQ(written.Error.substr(0, 27), "The file cannot be written:");
  // A folder in the way of the rename: the temporary file goes again.
  EXPECT_FALSE(WriteProblemFile(state, "folder").Ok());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

// Broken files, the line that is named and the start of the reason.
TEST_F(ProblemFileTest, RefusesBrokenFilesNamingTheLine) {
  const std::string header(ProblemFileHeader);
  const std::string good = OneProblem();
  struct Case {
    std::string text;
    int line;
    std::string reason;
  };
  const Case cases[] = {
      {"", 1, "This is not a problem file of this program."},
      {"Lumetra problems, version 2\nend\n", 1, "The file is of version 2; this program reads version 1."},
      {std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10) + "junk", 1, "This is not a problem file"},
      {good.substr(0, good.find("given")), 6, "The file ends in the middle of a problem"},
      {good.substr(0, good.find("end")), 8, "The file has no last line \"end\""},
      {header + "\nend\n", 2, "The file holds no problems."},
      {good + "type M1\n", 9, "The file goes on after its last line \"end\"."},
      {OneProblem("mean 50 sd"), 6, "The given \"sd\" has no value."},
      {OneProblem(std::string(90, 'x')), 6, "The given pairs are longer than 80"},
      {OneProblem("mean \xFF\xFE"), 6, "The line holds characters that are not text."},
      {OneProblem("mean 50\tsd 10"), 6, "The line holds characters that are not text."},
      {OneProblem("mean 50 \\q"), 6, "The line holds a backslash that starts no known escape."},
      {OneProblem("mean 50 \\x4"), 6, "The line holds a backslash"},
      {header + "\ntype P1\nquery Q\n", 3, "The line should start with \"situation\"."},
      {header + "\ntype P9\nsituation\nquery\ndata\ngiven\ngoal mean\nend\n", 2, "The type must be"},
  };
  for (const Case& c : cases) {
    const ProblemFileResult read = ParseProblemFile(c.text);
    EXPECT_FALSE(read.Ok()) << c.reason;
    // A refused file yields no problems at all, not even the complete ones before the fault, as in
    // the case with a line after "end".
    EXPECT_TRUE(read.Problems.empty()) << c.reason;
    EXPECT_EQ(read.Line, c.line) << c.reason;
    EXPECT_EQ(read.Error.substr(0, c.reason.size()), c.reason) << read.Error;
  }
}

TEST_F(ProblemFileTest, ReadsWindowsLineEndsAndBlankLinesBetweenProblems) {
  std::string text = OneProblem();
  // Puts a second copy of the problem before the last line, with two blank lines between them.
  text.insert(text.find("end"), "\n\n" + text.substr(text.find("type"), text.find("end") - text.find("type")));
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const ProblemFileResult read = ParseProblemFile(crlf);
  ASSERT_TRUE(read.Ok()) << read.Line << ": " << read.Error;
  ASSERT_EQ(read.Problems.size(), 2u);
  EXPECT_EQ(read.Problems[1].Query, "Who is above 60?");
  EXPECT_EQ(read.Problems[1].Given.Trimmed(), "mean 50 sd 10 score 60");
}

// Notepad saves UTF-8 with a byte order mark: such a file reads as a problem file, and a save
// replaces it.
TEST_F(ProblemFileTest, AFileStartingWithAByteOrderMarkIsAProblemFile) {
  WriteText("notepad.dat", "\xEF\xBB\xBF" + OneProblem());
  const ProblemFileResult read = ReadProblemFile("notepad.dat");
  ASSERT_TRUE(read.Ok()) << read.Line << ": " << read.Error;
  ASSERT_EQ(read.Problems.size(), 1u);
  EXPECT_EQ(read.Problems[0].ProbType.Trimmed(), "P1");
  // No refusal: the mark before the header must not make the file look like one of other contents.
  EXPECT_EQ(RefusedTarget(state, "notepad.dat"), std::nullopt);
  ASSERT_TRUE(WriteProblemFile(state, "notepad.dat").Ok());
  EXPECT_EQ(ReadProblemFile("notepad.dat").Problems.size(), 38u);
}

TEST_F(ProblemFileTest, HoldsAtMostTheFiftyProblemsOfTheBank) {
  std::vector<ProblemRec> fifty(ProblemBankSize, state.ProblemBank[1]);
  ReplaceProblemBank(state, fifty);
  ASSERT_TRUE(WriteProblemFile(state, "full.dat").Ok());
  EXPECT_EQ(ReadProblemFile("full.dat").Problems.size(), 50u);
  std::string text = FileText("full.dat");
  const std::string one = OneProblem();
  // The 51st problem goes in before the closing line; searching from the end passes over the same
  // letters inside a text.
  text.insert(text.rfind("end"), one.substr(one.find("type"), one.find("end") - one.find("type")));
  const ProblemFileResult read = ParseProblemFile(text);
  EXPECT_EQ(read.Error, "The file holds more than 50 problems.");
}

TEST_F(ProblemFileTest, MissingFilesAndFoldersAreNotRead) {
  // The N begins the system's own reason, "No such file or directory", which is not compared
  // further.
  EXPECT_EQ(ReadProblemFile("none.dat").Error.substr(0, 28), "The file cannot be opened: N");
  std::filesystem::create_directory("folder.dat");
  EXPECT_EQ(ReadProblemFile("folder.dat").Error, "This is not a file that can be read.");
  WriteText("huge.dat", std::string(ProblemFileLimit + 1, 'x'));
  EXPECT_EQ(ReadProblemFile("huge.dat").Error, "The file is too large to be a problem file.");
}

// A FIFO, remembered or chosen, is refused at once instead of waiting for a writer for ever.
TEST_F(ProblemFileTest, AFifoIsRefusedWithoutWaiting) {
  // Opening a FIFO to read normally blocks until a writer comes, so a failure here can show as a
  // hanging test.
  ASSERT_EQ(::mkfifo("bank.dat", 0600), 0);
  EXPECT_EQ(ReadProblemFile("bank.dat").Error, "This is not a file that can be read.");
  const ProblemFileResult written = WriteProblemFile(state, "bank.dat");
  EXPECT_EQ(written.Error, "This is not a regular file. Nothing was written.");
  EXPECT_TRUE(std::filesystem::is_fifo("bank.dat"));
}

// A bank is written only over a problem file, an empty file or none: never over the record file
// in use (whatever path names it) or a file of other contents, which stay as they were.
TEST_F(ProblemFileTest, NeverWritesOverTheRecordFileOrAFileOfOtherContents) {
  const std::string record(52, 'r');
  WriteText("s_rec1.dat", record);
  std::filesystem::create_directory("class");
  // A link's target is resolved from the folder that holds the link, so this one leads back to the
  // record file.
  std::filesystem::create_symlink("../s_rec1.dat", "class/records.dat");
  WriteText("notes.dat", "Lunch at noon.\n");
  WriteText("empty.dat", "");
  // A header of another version still marks the file as a problem file, so it may be replaced.
  WriteText("older.dat", "Lumetra problems, version 0\n");
  const std::string recordInUse =
      "This is the user record file in use: it holds every student's progress, and a problem bank "
      "is never written over it. Nothing was written.";
  const std::string otherFile =
      "This file is not a problem file of this program (its first line names no version of one), "
      "so it is not replaced. Nothing was written.";
  struct Case {
    std::string path;
    std::string refusal;  // empty: written
  };
  const Case cases[] = {
      {"s_rec1.dat", recordInUse},
      {"./class/../s_rec1.dat", recordInUse},
      {"class/records.dat", recordInUse},
      {"notes.dat", otherFile},
      {"class", "This is a folder. Nothing was written."},
      {"empty.dat", ""},
      {"older.dat", ""},
      {"new.dat", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string before = FileText(c.path);
    const ProblemFileResult written = WriteProblemFile(state, c.path);
    EXPECT_EQ(written.Error, c.refusal);
    if (c.refusal.empty()) {
      EXPECT_TRUE(ReadProblemFile(c.path).Ok());
    } else if (c.path != "class") {
      EXPECT_EQ(FileText(c.path), before);
    }
  }
  EXPECT_EQ(FileText("s_rec1.dat"), record);
  // Another class's record file, not in use, is no problem file either.
  state.RecordPath = "other.dat";
  // With RecordPath pointing elsewhere, it is the contents that refuse the file, hence the other
  // message.
  EXPECT_EQ(WriteProblemFile(state, "s_rec1.dat").Error, otherFile);
  // The record file in use is refused before its first record is written, too.
  state.RecordPath = "class/new.dat";
  // No file exists under either path, so the match has to come from resolving the paths
  // themselves.
  EXPECT_EQ(WriteProblemFile(state, "class/../class/new.dat").Error, recordInUse);
  EXPECT_FALSE(std::filesystem::exists("class/new.dat"));
}

// Saving through a symbolic link replaces the file it points to, beside that file, and keeps the
// link; a link that leads nowhere yet makes the file it names.
TEST_F(ProblemFileTest, SavingThroughALinkWritesTheFileItPointsTo) {
  std::filesystem::create_directory("school");
  WriteText("school/bank.dat", std::string(ProblemFileHeader) + "\nold\n");
  std::filesystem::create_symlink("school/bank.dat", "bank.dat");
  // This link leads through bank.dat to school/bank.dat, so a save must follow the whole chain,
  // not one step.
  std::filesystem::create_symlink("bank.dat", "chain.dat");
  // The target does not exist yet; the save has to create it in school and leave the link alone.
  std::filesystem::create_symlink("school/later.dat", "later.dat");
  for (const char* link : {"bank.dat", "chain.dat", "later.dat"}) {
    SCOPED_TRACE(link);
    ASSERT_TRUE(WriteProblemFile(state, link).Ok());
    // Renaming the new file onto the link's own name would turn the link into a plain file.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(ReadProblemFile(link).Ok());
  }
  EXPECT_EQ(ReadProblemFile("school/bank.dat").Problems.size(), 38u);
  EXPECT_EQ(ReadProblemFile("school/later.dat").Problems.size(), 38u);
  // These are bank.dat and later.dat, with no temporary file left; the current folder holds school
  // and the three links.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("school"), {}), 2);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 4);
}

TEST_F(ProblemFileTest, ANewBankReplacesTheWholeOldOne) {
  state.CurProblem = 30;
  // The braces copy both records before the call, so overwriting the bank cannot change them.
  ReplaceProblemBank(state, {state.ProblemBank[5], state.ProblemBank[9]});
  EXPECT_EQ(state.ProblemCount, 2);
  // 30 is past the end of a bank of two, so the current problem becomes the last one.
  EXPECT_EQ(state.CurProblem, 2);
  EXPECT_EQ(state.ProblemBank[1].ProbType.Trimmed(), "D1");
  EXPECT_EQ(state.ProblemBank[2].ProbType.Trimmed(), "Z1");
  for (int n = 3; n <= ProblemBankSize; ++n) EXPECT_TRUE(state.ProblemBank[n].Goal.IsBlank()) << n;
}

}  // namespace
}  // namespace lumetra
