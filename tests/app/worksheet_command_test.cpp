// lumetra --worksheets: the real program writes the worksheets without a window, or says why not.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "tests/support/own_settings.h"
#include "tests/support/record_bytes.h"
#include "tests/support/temporary_folder.h"

namespace lumetra {
namespace {

// Runs the built program as a child process and checks what a caller sees of its worksheet
// command: exit code, output, error text and the files left behind. WorksheetCommandTest lays
// small input files in a temporary folder, where the relative names used by the tests and by the
// child both resolve. Lumetra passes an argument list to the program and brings back a
// ProgramOutput, and PdfText turns a written PDF into text that can be searched or compared. Two
// tests start the program through bash instead, because they need raw bytes in a file name or a
// file size limit.
struct ProgramOutput {
  int Status = -1;
  QString Out;
  QString Err;  // without Qt's own warnings about the environment
};

// GiveTo has to come before start, since a QProcess takes its setup when the child is launched,
// and the settings object stays in scope until the child is done. A run of over 60 seconds fails
// the test but still returns a result.
ProgramOutput Lumetra(const QStringList& arguments) {
  const testing::OwnSettings settings;
  QProcess program;
  settings.GiveTo(program);
  program.start(LUMETRA_PROGRAM, arguments);
  EXPECT_TRUE(program.waitForFinished(60000));
  ProgramOutput run{program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()), {}};
  // The error text is rebuilt line by line: blank lines drop out and each kept line ends in one
  // newline, so "a\n\nb" becomes "a\nb\n". Expected messages must be written in that form.
  for (const QString& line : QString::fromUtf8(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts)) {
    if (!line.startsWith("QStandardPaths:")) run.Err += line + "\n";
  }
  return run;
}

// The "-" makes pdftotext print to standard output. Where the tool is not installed the path is
// empty, the wait fails the test, and the text comes back empty.
QString PdfText(const QString& path) {
  QProcess reader;
  reader.start(QStandardPaths::findExecutable("pdftotext"), {path, "-"});
  EXPECT_TRUE(reader.waitForFinished(30000));
  return QString::fromUtf8(reader.readAllStandardOutput());
}

// The folder is a member, so it exists before SetUp writes the lists by their relative names.
class WorksheetCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Mixed line ends and an empty line: the tests expect exactly three names from this list.
    std::ofstream("names.txt") << "Ann Lee\r\nBo\n\nCy\n";
    // One empty line and one holding a single space, which must not count as names.
    std::ofstream("empty.txt") << "\n \n";
    std::ofstream("notes.txt") << "my notes";
  }

  testing::InTemporaryFolder folder;
};

// The sheets of the names in a file, or of every student of the record file, with their key.
TEST_F(WorksheetCommandTest, WritesTheWorksheetsOfANameListOrOfTheRecordFile) {
  const QStringList sheets = {"--worksheets", "quiz.pdf", "--problems", "17,25,28", "--students",
                              "names.txt", "--seed", "7", "--title", "Quiz 3"};
  ProgramOutput run = Lumetra(sheets);
  EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
  EXPECT_EQ(run.Out, "Wrote the worksheet for 3 students, 3 problems each, and the key: 9 pages in \"quiz.pdf\".\n");
  EXPECT_EQ(run.Err, "");
  const QString text = PdfText("quiz.pdf");
  for (const char* seen : {"Quiz 3", "Name: Ann Lee", "Name: Bo", "Name: Cy", "Key: Quiz 3", "Page 9 of 9"}) {
    EXPECT_TRUE(text.contains(seen)) << seen;
  }
  // Moved aside so that the second run starts without a quiz.pdf and the first result stays for
  // the comparison, which is of the extracted text, not of the PDF bytes.
  std::filesystem::rename("quiz.pdf", "first.pdf");
  EXPECT_EQ(Lumetra(sheets).Status, 0);
  EXPECT_EQ(PdfText("quiz.pdf"), PdfText("first.pdf"));  // the same seed, the same sheets

  testing::WriteRecordFile(testing::ClassOfFour(), "class.dat");
  run = Lumetra({"--worksheets", "class.pdf", "--problems", "3", "--students", "all", "--seed", "1",
                 "--records", "class.dat"});
  EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
  EXPECT_EQ(run.Out, "Wrote the worksheet for 4 students, 1 problem each, and the key: 8 pages in \"class.pdf\".\n");
  EXPECT_TRUE(PdfText("class.pdf").contains("Name: Cl\u00e9o"));
}

// Each case gives a full argument list and the exact error text; a refused run must exit with 1,
// print nothing to standard output and create neither the worksheet nor a record file.
TEST_F(WorksheetCommandTest, EachWrongRequestIsRefusedWithItsReasonAndWritesNothing) {
  const QStringList good = {"--problems", "17", "--students", "names.txt", "--seed", "1"};
  // Starts from a request that would be accepted and replaces the value after one option, so that
  // each case has a single fault. For "--problems" and "99", the option is found at index 2 and
  // index 3 changes from "17" to "99". An option not in the list leaves the request as it was.
  const auto with = [&good](const QString& option, const QString& value) {
    QStringList arguments = QStringList{"--worksheets", "out.pdf"} + good;
    const qsizetype at = arguments.indexOf(option);
    if (at >= 0) arguments[at + 1] = value;
    return arguments;
  };
  // Ends the messages about a missing or misplaced option, an empty --problems and a bad seed;
  // those about problem numbers, name lists and output files come without it.
  const QString tryHelp = "Try \"lumetra --help\" for the options.\n";
  const struct {
    QStringList arguments;
    QString error;
  } cases[] = {
      {with("--problems", "99"), "There is no problem 99: the bank holds problems 1 to 38.\n"},
      {with("--problems", "17,x"), "\"x\" is not a problem number: give numbers such as 17,25,28 or 17-20.\n"},
      {with("--problems", ""), "--worksheets needs --problems, such as --problems 17,25,28.\n" + tryHelp},
      {with("--students", "nobody.txt"),
       "There is no name list \"nobody.txt\": give a file of names, one a line, or all.\n"},
      {with("--students", "empty.txt"), "The name list \"empty.txt\" holds no name.\n"},
      {with("--students", "."), "The name list \".\" is not a regular file.\n"},
      {with("--students", "all"), "The record file \"s_rec1.dat\" holds no student yet.\n"},
      {with("--seed", "-4"), "--seed needs a whole number from 0 to 4294967295.\n" + tryHelp},
      {QStringList{"--worksheets", "out.pdf", "--problems", "17", "--students", "names.txt"},
       "--worksheets needs --seed <n>, so that the same sheets can be made again.\n" + tryHelp},
      {QStringList{"--worksheets", "out.pdf", "--students", "names.txt", "--seed", "1"},
       "--worksheets needs --problems, such as --problems 17,25,28.\n" + tryHelp},
      {QStringList{"--worksheets", "out.pdf", "--problems", "17", "--seed", "1"},
       "--worksheets needs --students: a file of names, one a line, or all.\n" + tryHelp},
      {good, "--problems goes with --worksheets.\n" + tryHelp},
      {QStringList{"--title", "Quiz"}, "--title goes with --worksheets.\n" + tryHelp},
      {QStringList{"--worksheets", "s_rec1.dat"} + good,
       "\"s_rec1.dat\" is the user record file, which keeps every student's progress: the worksheet "
       "is not written over it. Choose another file.\n"},
      {QStringList{"--worksheets", "notes.txt"} + good,
       "\"notes.txt\" holds something other than a PDF, which would be lost: the worksheet is not "
       "written over it. Choose another file.\n"},
      {QStringList{"--worksheets", "no/such/folder.pdf"} + good,
       "The worksheet could not be written to \"no/such/folder.pdf\": No such file or directory.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const ProgramOutput run = Lumetra(c.arguments);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err.toStdString(), c.error.toStdString());
    EXPECT_EQ(run.Out, "");
    EXPECT_FALSE(std::filesystem::exists("out.pdf"));
    EXPECT_FALSE(std::filesystem::exists("s_rec1.dat"));
  }
  // One case named this file as the output, so its content must have outlived the refusal.
  std::ifstream notes("notes.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(notes), {}), "my notes");
}

// Files whose names are not UTF-8 are the files named: two PDFs that differ in one such byte stay
// two files, and the name list is read from the file of its bytes.
TEST_F(WorksheetCommandTest, FileNamesKeepTheirBytes) {
  std::ofstream("names\xe9.txt") << "Ann Lee\n";
  // These are octal escapes for the shell's printf, not for C++: \351 is byte 0xE9 and \377 is
  // byte 0xFF.
  for (const char* pdf : {"quiz\\351.pdf", "quiz\\377.pdf"}) {
    const testing::OwnSettings settings;
    QProcess program;
    settings.GiveTo(program);
    // A QString argument holds text and cannot carry a lone 0xE9 byte, so printf makes the names
    // inside bash. The argument after the script becomes $0, and exec puts the program in bash's
    // place, so the exit code is the program's own.
    program.start("bash", {"-c",
                           QString("exec \"$0\" --worksheets \"$(printf '%1')\" --problems 17 --students "
                                   "\"$(printf 'names\\351.txt')\" --seed 1")
                               .arg(pdf),
                           LUMETRA_PROGRAM});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  }
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(".")) found.push_back(entry.path().filename().string());
  // Directory order is unspecified. std::string compares bytes as unsigned, so "names.txt" sorts
  // before the name with 0xE9, as the expected list has it.
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"empty.txt", "names.txt", "names\xe9.txt", "notes.txt", "quiz\xe9.pdf",
                                             "quiz\xff.pdf"}));
  for (const char* pdf : {"quiz\xe9.pdf", "quiz\xff.pdf"}) {
    std::ifstream file(pdf, std::ios::binary);
    std::string start(5, '\0');
    file.read(start.data(), 5);
    EXPECT_EQ(start, "%PDF-") << pdf;
  }
  std::filesystem::copy_file("quiz\xe9.pdf", "read.pdf");  // pdftotext is given a name that is text
  EXPECT_TRUE(PdfText("read.pdf").contains("Name: Ann Lee"));
}

// A write that fails half-way (here the file size limit of a nearly full quota) leaves the old
// worksheet whole and nothing beside it.
TEST_F(WorksheetCommandTest, AFailedWriteLeavesTheOldWorksheetWhole) {
  // The content starts with "%PDF-", unlike notes.txt, so the run gets as far as writing instead
  // of being refused for the file it would replace.
  std::ofstream("old.pdf") << "%PDF-1.4 last week's";
  const testing::OwnSettings settings;
  QProcess program;
  settings.GiveTo(program);
  // bash counts this limit in units of 1024 bytes, so a file may grow to 16 KiB; the test needs a
  // worksheet larger than that. Writing past the limit raises SIGXFSZ, which by default ends the
  // process, so exit code 1 with a message requires the program to outlive it.
  program.start("bash", {"-c", "ulimit -f 16; exec \"$0\" \"$@\"", LUMETRA_PROGRAM, "--worksheets", "old.pdf",
                         "--problems", "17,25,28", "--students", "names.txt", "--seed", "3"});
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_TRUE(QString::fromUtf8(program.readAllStandardError())
                  .contains("The worksheet could not be written to \"old.pdf\": "));  // and why, as the system says it
  std::ifstream old("old.pdf");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "%PDF-1.4 last week's");
  // A partly written file left in the folder would raise this count to five.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 4);  // the three lists and old.pdf
}

}  // namespace
}  // namespace lumetra
