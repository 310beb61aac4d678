/*
 * Checks saving the problem bank to a text file and reading it back, with the refusals on both
 * ways. Writing and reading return the same kind of result: an error text that is empty on
 * success, and for reading also the line at fault and the problems. Tests of the format hand text
 * straight to the parser, while tests of permissions, links, leftovers and refused targets work on
 * real files in a temporary folder. The state supplies both the bank to save and the path of the
 * record file that a save must not replace.
 */
#include "core/problem_file.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/tutor_state.h"
#include "tests/support/same_problem.h"
#include "tests/support/temporary_folder.h"

namespace lumetra {
namespace {

using testing::ExpectSameProblem;

// Binary mode brings line ends back unchanged. A path that cannot be opened gives an empty text
// instead of a failure, so callers may ask for a file that does not exist yet.
std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be read at once. An existing file loses its old contents.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The file text of one problem.
std::string OneProblem(const std::string& given = "mean 50 sd 10 score 60") {
  // One field stands on each line, so the expected line numbers can be counted: header 1, type 2,
  // situation 3, query 4, data 5, given 6, goal 7, end 8.
  return std::string(ProblemFileHeader) +
         "\ntype P1\nsituation A test.\nquery Who is above 60?\ndata\ngiven " + given +
         "\ngoal percent-above\nend\n";
}

class ProblemFileTest : public ::testing::Test {
 protected:
  void SetUp() override { InitProblemBank(state); }

  // The tests use bare relative names and count the entries of ".", which works only while this
  // folder is the working directory and starts out empty.
  testing::InTemporaryFolder folder;
  TutorState state;
};

TEST_F(ProblemFileTest, TheBuiltInBankGoesRoundTheFile) {
  ASSERT_TRUE(WriteProblemFile(state, "bank.dat").Ok());
  const ProblemFileResult read = ReadProblemFile("bank.dat");
  ASSERT_TRUE(read.Ok()) << read.Line << ": " << read.Error;
  ASSERT_EQ(read.Problems.size(), 38u);
  // The problems read count from 0 but the bank counts from 1, hence n - 1.
  for (int n = 1; n <= 38; ++n) ExpectSameProblem(read.Problems[n - 1], state.ProblemBank[n], n);

  const std::string text = FileText("bank.dat");
  EXPECT_EQ(text.substr(0, text.find('\n')), ProblemFileHeader);
  // Markers such as {number} go into the file unfilled, so the problem read back can still fill
  // them from its own values.
  EXPECT_NE(text.find("\ntype M1\nsituation There are {number} students"), std::string::npos);
  EXPECT_NE(text.find("\ngiven number 12 total-scores 960\ngoal mean\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 4), "end\n");
  // Nothing is left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

TEST_F(ProblemFileTest, TextsWithBreaksBackslashesAndAccentsComeBackAsWritten) {
  ProblemRec odd = state.ProblemBank[17];
  // Real breaks and a real tab stand beside a written backslash with an n, two UTF-8 bytes and a
  // control character, so an escape that mixed up any two of these would show.
  odd.Situation = "Line one\nline two\r\n\tC:\\marks \\n caf\xC3\xA9 \x01";
  odd.Query = "";
  ReplaceProblemBank(state, {odd});
  ASSERT_TRUE(WriteProblemFile(state, "odd.dat").Ok());
  // Each field has to stay on one line, so breaks are written as escapes. A backslash is doubled,
  // which keeps a written "\n" apart from a real break; the accented letter passes as it is, and
  // the control character becomes \x01.
  EXPECT_NE(FileText("odd.dat").find("situation Line one\\nline two\\r\\n\\tC:\\\\marks \\\\n caf\xC3\xA9 \\x01\n"),
            std::string::npos);
  const ProblemFileResult read = ReadProblemFile("odd.dat");
  ASSERT_TRUE(read.Ok()) << read.Error;
  ExpectSameProblem(read.Problems.at(0), odd, 1);
}

TEST_F(ProblemFileTest, ASecondSaveReplacesTheFileWithTheOldPermissions) {
  WriteText("bank.dat", std::string(ProblemFileHeader) + "\nold contents");
  // 0640 differs from the 0644 a new file gets under the common umask 022, so a save that did not
  // carry the old permissions over would fail here.
  std::filesystem::permissions("bank.dat", std::filesystem::perms(0640));
  ASSERT_TRUE(WriteProblemFile(state, "bank.dat").Ok());
  EXPECT_TRUE(ReadProblemFile("bank.dat").Ok());
  EXPECT_EQ(std::filesystem::status("bank.dat").permissions(), std::filesystem::perms(0640));
}

TEST_F(ProblemFileTest, AFileThatCannotBeWrittenLeavesNothingBehind) {
  std::filesystem::create_directory("folder");
  const ProblemFileResult written = WriteProblemFile(state, "missing/bank.dat");
  EXPECT_FALSE(written.Ok());
  // The fixed part is 27 characters long; what follows it is left unchecked.
  EXPECT_EQ(written.Error.substr(0, 27), "The file cannot be written:");
  // A folder in the way of the rename: the temporary file goes again.
  EXPECT_FALSE(WriteProblemFile(state, "folder").Ok());
  // The one entry is the directory made at the start of the test.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

std::vector<std::string> FolderNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename());
  // A directory is walked in no fixed order, so the names are sorted before they are compared. A
  // leading dot sorts before letters, which puts temporary files ahead of the bank.
  std::sort(names.begin(), names.end());
  return names;
}

// A save killed with SIGKILL in the middle leaves its temporary file beside the bank; the next
// save there removes it, and keeps the temporary file of a save that is still going on.
TEST_F(ProblemFileTest, TheNextSaveRemovesWhatAKilledSaveLeft) {
  // The bank exists before the first child starts, so a second name in the folder can only be
  // something a child left.
  ASSERT_TRUE(WriteProblemFile(state, "bank.dat").Ok());
  bool left = false;
  // Where a kill falls is chance. Up to 100 children are tried, each given 2 to 11 milliseconds in
  // turn, until one leaves a file behind.
  for (int round = 0; round < 100 && !left; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child saves without end and does not return into the test framework; the signal is
      // what stops it.
      for (;;) WriteProblemFile(state, "bank.dat");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2 + round % 10));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for by now, so it no longer changes the folder and its process id
    // is no longer in use.
    left = FolderNames().size() > 1;
  }
  ASSERT_TRUE(left) << "no kill fell inside a save";
  // The number in the name is the id of this running process, so the next save has to take the
  // file for one still being written and leave it alone.
  const std::string going = ".bank.dat." + std::to_string(::getpid()) + ".Ab12Cd";
  WriteText(going, "a save of this process, going on");
  ASSERT_TRUE(WriteProblemFile(state, "bank.dat").Ok());
  // Two names are left: the file of the running process and the bank. What the killed child left
  // is gone.
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{going, "bank.dat"}));
  EXPECT_TRUE(ReadProblemFile("bank.dat").Ok());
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
    // A refusal hands over no problems at all, not even a complete one read before the fault, as
    // in the case that goes on after "end".
    EXPECT_TRUE(read.Problems.empty()) << c.reason;
    EXPECT_EQ(read.Line, c.line) << c.reason;
    EXPECT_EQ(read.Error.substr(0, c.reason.size()), c.reason) << read.Error;
  }
}

// The file text of one problem of any fields.
std::string ProblemOf(const std::string& type, const std::string& situation, const std::string& query,
                      const std::string& data, const std::string& given, const std::string& goal) {
  return std::string(ProblemFileHeader) + "\ntype " + type + "\nsituation " + situation + "\nquery " +
         query + "\ndata " + data + "\ngiven " + given + "\ngoal " + goal + "\nend\n";
}

// A file whose texts the student would read otherwise than the tutor reads them is refused,
// naming the marker, the token or the limit: braces that fill in nothing, numbers the tutor
// would read only the start of, and data whose count or sums the tutor cannot keep.
TEST_F(ProblemFileTest, RefusesWhatTheStudentWouldReadOtherwiseThanTheTutor) {
  // These pairs offer mean, sd and score but no count, and the P1 cases have no data to count, so
  // {count} and {count%} have nothing to fill them. A faulty marker is quoted from its first "{"
  // to the next "}", or to the end of the text when none follows.
  const std::string values = "mean 50 sd 10 score 60";
  // Limits apply to sums as well as to single numbers. Two frequencies of 600000 are each allowed
  // but count 1200000 scores; three scores of 3e38 each fit but total 9e38; and 2e19 is small
  // enough itself while its square, 4e38, is not.
  const struct Case {
    std::string file;
    int line;
    std::string reason;
  } cases[] = {
      {ProblemOf("P1", "The {median} of a test.", "Q?", "", values, "percent-above"), 3,
       "The marker \"{median}\" names nothing this problem has"},
      {ProblemOf("P1", "A mean of {{mean}}.", "Q?", "", values, "percent-above"), 3,
       "The marker \"{{mean}\" holds another \"{\""},
      {ProblemOf("P1", "A test.", "Who is above {s{sd}d}?", "", values, "percent-above"), 4,
       "The marker \"{s{sd}\" holds another \"{\""},
      {ProblemOf("P1", "A mean of {mean and more.", "Q?", "", values, "percent-above"), 3,
       "The marker \"{mean and more.\" has no closing \"}\"."},
      {ProblemOf("P1", "{count%} of the seniors.", "Q?", "", values, "percent-above"), 3,
       "The marker \"{count%}\" names nothing this problem has"},
      {ProblemOf("P1", "{count} seniors.", "Q?", "", values, "percent-above"), 3,
       "The marker \"{count}\" names nothing this problem has"},
      {ProblemOf("P1", "A test.", "Who is above 60}?", "", values, "percent-above"), 4,
       "The text holds a \"}\" that closes no marker."},
      {ProblemOf("M2", "Scores.", "Q?", "5e 0x10 .5.5 12abc 7", "", "mean"), 5, "The score \"5e\" is not a number."},
      {ProblemOf("M2", "Scores.", "Q?", "5 0x10", "", "mean"), 5, "The score \"0x10\" is not a number."},
      {ProblemOf("M2", "Scores.", "Q?", ".5.5 7", "", "mean"), 5, "The score \".5.5\" is not a number."},
      {ProblemOf("M2", "Scores.", "Q?", "12abc 7", "", "mean"), 5, "The score \"12abc\" is not a number."},
      {ProblemOf("M3", "Scores.", "Q?", "72 2.5", "", "mean"), 5, "The frequency \"2.5\" is not a whole number."},
      {ProblemOf("M3", "{count} scores.", "Q?", "72 99999999999999999999", "", "mean"), 5,
       "The frequency \"99999999999999999999\" is above 1000000, the most scores a problem's data may count."},
      {ProblemOf("M3", "Scores.", "Q?", "72 600000 73 600000", "", "mean"), 5,
       "The data count 1200000 scores; the most a problem may count is 1000000."},
      {ProblemOf("M2", "Scores.", "Q?", "3e38 3e38 3e38", "", "mean"), 5,
       "The total of the scores is 9e+38, beyond 3.4e+38, the largest number the tutor keeps."},
      {ProblemOf("D2", "Scores.", "Q?", "2e19 1", "", "sd"), 5, "The total of their squares is 4e+38, beyond 3.4e+38"},
      {ProblemOf("P1", "A test.", "Q?", "", "mean 5e sd 10 score 60", "percent-above"), 6,
       "The value \"5e\" of \"mean\" is not a number."},
  };
  for (const Case& c : cases) {
    const ProblemFileResult read = ParseProblemFile(c.file);
    EXPECT_FALSE(read.Ok()) << c.reason;
    EXPECT_EQ(read.Line, c.line) << c.reason;
    EXPECT_EQ(read.Error.substr(0, c.reason.size()), c.reason) << read.Error;
  }
  // Every brace a marker the problem fills, and numbers as the file writes them: read.
  const ProblemFileResult read = ParseProblemFile(
      ProblemOf("M3", "These {count} scores.", "What is their mean?", "72 2 -1.5 3 .25 1 1e2 0", "", "mean"));
  // The data are pairs, so they count 2 + 3 + 1 + 0 = 6 scores. A negative score, one without a
  // leading zero, one with an exponent and a frequency of 0 are all accepted.
  EXPECT_TRUE(read.Ok()) << read.Error;
}

// Lines end as any editor ends them; blanks an editor leaves at a line's end are no fault.
TEST_F(ProblemFileTest, ReadsEveryLineEndAndBlanksAtTheEndOfALine) {
  const std::string text = OneProblem();
  for (const std::string end : {"\r\n", "\r"}) {
    std::string ended;
    // With "\r" alone the text has no line feed left, so the reader must take a single carriage
    // return as the end of a line.
    for (char c : text) ended += c == '\n' ? end : std::string(1, c);
    const ProblemFileResult read = ParseProblemFile(ended);
    ASSERT_TRUE(read.Ok()) << read.Line << ": " << read.Error;
    EXPECT_EQ(read.Problems[0].Query, "Who is above 60?");
  }
  std::string padded = text;
  // Blanks go behind the header and behind the last "end", and a line of nothing but blanks comes
  // before "type".
  padded.replace(padded.find('\n'), 1, " \n");
  padded.replace(padded.rfind("end"), 3, "end ");
  padded.insert(padded.find("type"), "  \n");
  const ProblemFileResult read = ParseProblemFile(padded);
  ASSERT_TRUE(read.Ok()) << read.Line << ": " << read.Error;
  // A blank behind the header must not hide its version: the reason still names version 2 instead
  // of calling the file no problem file.
  EXPECT_EQ(ParseProblemFile("Lumetra problems, version 2 \nend\n").Error,
            "The file is of version 2; this program reads version 1.");
}

TEST_F(ProblemFileTest, ReadsWindowsLineEndsAndBlankLinesBetweenProblems) {
  std::string text = OneProblem();
  // Puts a copy of the lines from "type" up to "end" behind two blank lines, so a second, equal
  // problem stands before the closing line. "end" closes the whole file, not each problem. The
  // positions are worked out before insert changes the text.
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
  // No value means the file may be replaced. The check before a save has to skip the mark as the
  // reader does, or it would refuse this file as one of other contents.
  EXPECT_EQ(RefusedTarget(state, "notepad.dat"), std::nullopt);
  ASSERT_TRUE(WriteProblemFile(state, "notepad.dat").Ok());
  // The file held one problem before; 38 show that the save replaced it with the whole bank.
  EXPECT_EQ(ReadProblemFile("notepad.dat").Problems.size(), 38u);
}

TEST_F(ProblemFileTest, HoldsAtMostTheFiftyProblemsOfTheBank) {
  std::vector<ProblemRec> fifty(ProblemBankSize, state.ProblemBank[1]);
  ReplaceProblemBank(state, fifty);
  ASSERT_TRUE(WriteProblemFile(state, "full.dat").Ok());
  EXPECT_EQ(ReadProblemFile("full.dat").Problems.size(), 50u);
  std::string text = FileText("full.dat");
  const std::string one = OneProblem();
  // Searching from the back finds the closing line, and the problem put in before it is number 51.
  text.insert(text.rfind("end"), one.substr(one.find("type"), one.find("end") - one.find("type")));
  const ProblemFileResult read = ParseProblemFile(text);
  EXPECT_EQ(read.Error, "The file holds more than 50 problems.");
}

TEST_F(ProblemFileTest, MissingFilesAndFoldersAreNotRead) {
  EXPECT_EQ(ReadProblemFile("none.dat").Error.substr(0, 28), "The file cannot be opened: N");
  std::filesystem::create_directory("folder.dat");
  EXPECT_EQ(ReadProblemFile("folder.dat").Error, "This is not a file that can be read.");
  // One byte over the limit. The reason speaks of the size and not of the missing header, so the
  // size is judged first.
  WriteText("huge.dat", std::string(ProblemFileLimit + 1, 'x'));
  EXPECT_EQ(ReadProblemFile("huge.dat").Error, "The file is too large to be a problem file.");
}

// A FIFO, remembered or chosen, is refused at once instead of waiting for a writer for ever.
TEST_F(ProblemFileTest, AFifoIsRefusedWithoutWaiting) {
  // Opening a FIFO for reading normally blocks until a writer comes, and none comes here, so an
  // ordinary open would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo("bank.dat", 0600), 0);
  EXPECT_EQ(ReadProblemFile("bank.dat").Error, "This is not a file that can be read.");
  const ProblemFileResult written = WriteProblemFile(state, "bank.dat");
  EXPECT_EQ(written.Error, "This is not a regular file. Nothing was written.");
  // The save must not have put a regular file in its place.
  EXPECT_TRUE(std::filesystem::is_fifo("bank.dat"));
}

// A bank is written only over a problem file, an empty file or none: never over the record file
// in use (whatever path names it) or a file of other contents, which stay as they were.
TEST_F(ProblemFileTest, NeverWritesOverTheRecordFileOrAFileOfOtherContents) {
  const std::string record(52, 'r');
  // RecordPath has not been set by this test, so the first cases rely on this being the name the
  // state starts with.
  WriteText("s_rec1.dat", record);
  std::filesystem::create_directory("class");
  // The target of a link is resolved from the link's own folder, so "../" leads back to the record
  // file.
  std::filesystem::create_symlink("../s_rec1.dat", "class/records.dat");
  WriteText("notes.dat", "Lunch at noon.\n");
  WriteText("empty.dat", "");
  // A first line that names any version marks a problem file, so this one may be replaced although
  // its version differs from the one the program reads.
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
    // For new.dat there is nothing to read yet and the text is empty.
    const std::string before = FileText(c.path);
    const ProblemFileResult written = WriteProblemFile(state, c.path);
    // A save that succeeds leaves the error empty, so one comparison serves both the refused and
    // the written cases.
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
  EXPECT_EQ(WriteProblemFile(state, "s_rec1.dat").Error, otherFile);
  // The record file in use is refused before its first record is written, too.
  state.RecordPath = "class/new.dat";
  // Neither path exists yet and their spellings differ, so they match only if the folder part is
  // resolved first. Comparing the plain texts, or two existing files, would miss it.
  EXPECT_EQ(WriteProblemFile(state, "class/../class/new.dat").Error, recordInUse);
  EXPECT_FALSE(std::filesystem::exists("class/new.dat"));
}

// Saving through a symbolic link replaces the file it points to, beside that file, and keeps the
// link; a link that leads nowhere yet makes the file it names.
TEST_F(ProblemFileTest, SavingThroughALinkWritesTheFileItPointsTo) {
  std::filesystem::create_directory("school");
  WriteText("school/bank.dat", std::string(ProblemFileHeader) + "\nold\n");
  // chain.dat leads to bank.dat, itself a link, so two steps must be followed to reach
  // school/bank.dat. The target of later.dat does not exist until it is saved.
  std::filesystem::create_symlink("school/bank.dat", "bank.dat");
  std::filesystem::create_symlink("bank.dat", "chain.dat");
  std::filesystem::create_symlink("school/later.dat", "later.dat");
  for (const char* link : {"bank.dat", "chain.dat", "later.dat"}) {
    SCOPED_TRACE(link);
    ASSERT_TRUE(WriteProblemFile(state, link).Ok());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(ReadProblemFile(link).Ok());
  }
  EXPECT_EQ(ReadProblemFile("school/bank.dat").Problems.size(), 38u);
  EXPECT_EQ(ReadProblemFile("school/later.dat").Problems.size(), 38u);
  // The folder holds bank.dat and later.dat and no temporary file. The working folder holds the
  // three links and "school", which makes four.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("school"), {}), 2);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 4);
}

TEST_F(ProblemFileTest, ANewBankReplacesTheWholeOldOne) {
  state.CurProblem = 30;
  // The braced list copies both problems before the call, so overwriting the bank they come from
  // does them no harm.
  ReplaceProblemBank(state, {state.ProblemBank[5], state.ProblemBank[9]});
  EXPECT_EQ(state.ProblemCount, 2);
  // Problem 30 is beyond the new bank, so the current problem moves to the last one there is.
  EXPECT_EQ(state.CurProblem, 2);
  EXPECT_EQ(state.ProblemBank[1].ProbType.Trimmed(), "D1");
  EXPECT_EQ(state.ProblemBank[2].ProbType.Trimmed(), "Z1");
  // The slots behind the new problems are blanked up to the end of the bank, so nothing of the old
  // one remains there.
  for (int n = 3; n <= ProblemBankSize; ++n) EXPECT_TRUE(state.ProblemBank[n].Goal.IsBlank()) << n;
}

}  // namespace
}  // namespace lumetra
