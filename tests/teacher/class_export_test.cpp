#include "teacher/class_export.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/user_record.h"
#include "teacher/classview.h"
#include "teacher/report.h"
#include "tests/support/program_run.h"
#include "tests/support/record_bytes.h"

namespace lumetra {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// A CSV reader as a spreadsheet program reads the file: fields split at commas, rows at CR LF (or
// LF), a quoted field taken whole with its doubled quotes made single. Written apart from the
// export, so the two cannot share a mistake.
Rows ReadCsv(const std::string& text) {
  Rows rows(1);
  std::string field;
  bool quoted = false;
  bool fieldStarted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"', ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"' && !fieldStarted) {
      quoted = fieldStarted = true;
    } else if (c == ',') {
      rows.back().push_back(field), field.clear(), fieldStarted = false;
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      continue;
    } else if (c == '\n') {
      rows.back().push_back(field), field.clear(), fieldStarted = false;
      rows.emplace_back();
    } else {
      field += c, fieldStarted = true;
    }
  }
  if (fieldStarted || !rows.back().empty()) rows.back().push_back(field);
  if (rows.back().empty()) rows.pop_back();
  return rows;
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Four students whose names a careless export would break: a comma, quotes, Greek letters and a
// name a spreadsheet would take for a formula; their statuses cover the model and a damaged one.
const std::vector<testing::FixtureStudent>& AwkwardClass() {
  static const std::vector<testing::FixtureStudent> students = {
      {"Lee, Kim", "Lee, Kim", "02-01-2024", {1, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0}},
      {"Ann \"Nan\" Bo", "Ann \"Nan\" Bo", "01-10-2024", {2, 1, 3, 0, 4, 0, 0, 2, 0, 1, 0}},
      {"Ζωή Παπά", "Ζωή Παπά", "03-05-2024", {0, 2, 2, 0, 2, 0, 0, 2, 2, 0, 77}},
      {"=1+2", "=1+2", "01-22-2024", {3, 3, 0, 0, 2, 0, 0, 2, 0, 0, 0}},
  };
  return students;
}

const std::vector<std::string> kHeader = {"Name",    "Start date", "Mean",      "SD",    "Z-score",
                                          "S-Score", "Percent",    "Compare",   "Transform",
                                          "Value",   "Score",      "Freq",      "Range"};

// A limit on the size of the files this process writes, as `ulimit -f` sets it, with the signal
// that the limit sends ignored as the program ignores it; both put back at the end of the scope.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  void (*signal_)(int) = nullptr;
};

class ClassExportTest : public ::testing::Test, public testing::ProgramRun {
 protected:
  void SetUp() override {
    state.UserMode = TeacherMode;
    Start();
  }

  // "Export...", its save dialog answered by choosing a file.
  void ExportThroughDialog(const std::filesystem::path& chosen) {
    QTimer::singleShot(0, [chosen] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->selectFile(QString::fromStdString(chosen.string()));
      static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
    ExportClassWithDialog(nullptr, *windows);
  }
};

// The file reads back as the class: the header, then each record in file order with its name
// as typed and its statuses as the windows name them; UTF-8 with its mark, rows ended by CR LF.
TEST_F(ClassExportTest, TheClassReadsBackFromTheFileAsTheWindowsShowIt) {
  testing::WriteRecordFile(AwkwardClass());
  const ExportOutcome outcome = ExportClass(*windows, "class.csv");
  ASSERT_TRUE(outcome.Ok) << outcome.Message.toStdString();
  EXPECT_EQ(outcome.Message, "Exported 4 students to \"class.csv\".");
  const std::string text = FileText("class.csv");
  ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(text.substr(3, text.find('\n') - 2), "Name,Start date,Mean,SD,Z-score,S-Score,Percent,"
                                                 "Compare,Transform,Value,Score,Freq,Range\r\n");
  const Rows rows = ReadCsv(text.substr(3));
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], kHeader);
  const char* const names[] = {"Lee, Kim", "Ann \"Nan\" Bo", "Ζωή Παπά", "'=1+2"};
  const char* const dates[] = {"2024-02-01", "2024-01-10", "2024-03-05", "2024-01-22"};  // ISO, in every locale
  for (std::size_t r = 0; r < AwkwardClass().size(); ++r) {
    const testing::FixtureStudent& student = AwkwardClass()[r];
    std::vector<std::string> expected{names[r], dates[r]};
    for (const int status : student.Statuses) expected.push_back(StatusName(status));
    if (r == 2) expected[12] = "Damaged (77)";  // the damaged status, kept as stored
    EXPECT_EQ(rows[r + 1], expected) << student.Typed;
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

// Students only: a teacher's own record is not exported. A name is written as the windows show
// it (a NUL of a damaged field as the replacement character), and a date the file holds in no
// month-day-year form as it stands.
TEST_F(ClassExportTest, TheExportHoldsTheStudentsAsText) {
  testing::SaveSignedInUser("Ann", StudentMode, "yes");
  testing::SaveSignedInUser("Teacher Tom", TeacherMode, "no");
  std::ofstream(UserRecordFile, std::ios::binary | std::ios::app)
      << testing::RecordBytes(std::string("Bo\0b", 4), "2024/01/05", {})
      << testing::RecordBytes("Cy", "12-31-1999", {});
  ASSERT_TRUE(ExportClass(*windows, "class.csv").Ok);
  const std::string text = FileText("class.csv");
  EXPECT_EQ(text.find('\0'), std::string::npos);
  const Rows rows = ReadCsv(text.substr(3));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1][0], "Ann");
  EXPECT_EQ(rows[1][1], "2024-03-15");
  EXPECT_EQ(rows[2][0], "Bo\uFFFDb");
  EXPECT_EQ(rows[2][1], "2024/01/05");
  EXPECT_EQ(rows[3][1], "1999-12-31");
}

// A write that fails part of the way (here a file-size limit, as a full disk would) is reported
// with its reason, and the file that was there keeps what it held.
TEST_F(ClassExportTest, AFailedWriteSaysWhyAndLeavesTheOldFile) {
  std::vector<testing::FixtureStudent> sixty;
  for (int i = 0; i < 60; ++i) sixty.push_back({"", "Student " + std::to_string(i), "01-02-2024", {}});
  testing::WriteRecordFile(sixty);
  std::ofstream("old.csv") << "the class of last year\r\n";
  ExportOutcome outcome;
  {
    const FileSizeLimit limit(2048);
    outcome = ExportClass(*windows, "old.csv");
  }
  EXPECT_FALSE(outcome.Ok);
  EXPECT_EQ(outcome.Message, "The class could not be exported to \"old.csv\": " + QString::fromLocal8Bit(std::strerror(EFBIG)) +
                                ". The file was left as it was.");  // "File too large"
  EXPECT_EQ(FileText("old.csv"), "the class of last year\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);  // no temporary is left
}

// "Export..." refuses a pipe, a device or the record file before it asks anything, and leaves
// them as they are; an ordinary file is replaced only when the teacher says so.
TEST_F(ClassExportTest, TheDialogRefusesWhatIsNoFileBeforeAskingToReplace) {
  testing::WriteRecordFile(AwkwardClass());
  ASSERT_EQ(::mkfifo("pipe.csv", 0600), 0);
  std::vector<std::string> targets = {"pipe.csv", "s_rec1.dat"};
  if (::mknod("null.csv", S_IFCHR | 0600, makedev(1, 3)) == 0) targets.push_back("null.csv");  // where it may
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    dialogs.shown.clear();
    ExportThroughDialog(folder.Folder() / target);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_FALSE(dialogs.shown[0].Question);
    EXPECT_EQ(dialogs.shown[0].Icon, DialogIcon::Exclamation);
  }
  struct stat pipe {};
  ASSERT_EQ(::stat("pipe.csv", &pipe), 0);
  EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
  if (targets.size() == 3) {
    struct stat device {};
    ASSERT_EQ(::stat("null.csv", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
  }
  std::ofstream("kept.csv") << "kept";
  for (const DialogAnswer answer : {DialogAnswer::No, DialogAnswer::Yes}) {
    dialogs.shown.clear();
    dialogs.answers = {answer};
    ExportThroughDialog(folder.Folder() / "kept.csv");
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_TRUE(dialogs.shown[0].Question);
    EXPECT_EQ(dialogs.shown[0].Buttons, DialogButtons::YesNoKeep);
    EXPECT_EQ(dialogs.shown[0].Text, "\"" + (folder.Folder() / "kept.csv").string() + "\" already exists. Do you want to replace it?");
  }
  EXPECT_EQ(ReadCsv(FileText("kept.csv").substr(3)).size(), 5u);
}

// The record file is never the target, under any name that leads to it; nothing is written.
TEST_F(ClassExportTest, TheRecordFileIsRefusedUnderEveryName) {
  testing::WriteRecordFile(AwkwardClass());
  const std::string before = FileText("s_rec1.dat");
  std::filesystem::create_directory("sub");
  std::filesystem::create_symlink("s_rec1.dat", "link.csv");
  std::filesystem::create_hard_link("s_rec1.dat", "hard.csv");
  std::filesystem::create_directory_symlink(".", "here");
  const std::string absolute = (folder.Folder() / "s_rec1.dat").string();
  for (const char* target : {"s_rec1.dat", "./s_rec1.dat", "sub/../s_rec1.dat", "link.csv", "hard.csv",
                             "here/s_rec1.dat", absolute.c_str()}) {
    SCOPED_TRACE(target);
    const ExportOutcome outcome = ExportClass(*windows, target);
    EXPECT_FALSE(outcome.Ok);
    EXPECT_EQ(outcome.Message.toStdString(),
              "\"" + std::string(target) +
                  "\" is the user record file, which keeps every student's progress: the class is "
                  "not exported over it. Choose another file.");
    EXPECT_EQ(FileText("s_rec1.dat"), before);
  }
  // Another record file named by the command line is refused in its turn, and this one is free.
  state.RecordPath = "other.dat";
  EXPECT_FALSE(ExportClass(*windows, "here/other.dat").Ok);
  EXPECT_TRUE(ExportClass(*windows, "copy.csv").Ok);
  EXPECT_TRUE(dialogs.shown.empty());
}

// A file that cannot be written says so and why, and leaves what was there.
TEST_F(ClassExportTest, AFileThatCannotBeWrittenIsReported) {
  testing::WriteRecordFile(AwkwardClass());
  std::ofstream("kept.csv") << "kept";
  std::filesystem::create_directory("folder.csv");
  for (const char* target : {"missing/class.csv", "folder.csv"}) {
    const ExportOutcome outcome = ExportClass(*windows, target);
    EXPECT_FALSE(outcome.Ok) << target;
    EXPECT_EQ(outcome.Message.left(39 + static_cast<int>(strlen(target))).toStdString(),
              "The class could not be exported to \"" + std::string(target) + "\": ");
  }
  EXPECT_EQ(FileText("kept.csv"), "kept");
}

// A record file that cannot be read (a folder, a FIFO in its place) is no class of none: the export
// says so and leaves the chosen file as it was.
TEST_F(ClassExportTest, ARecordFileThatCannotBeReadExportsNothing) {
  std::ofstream("kept.csv") << "kept";
  std::filesystem::create_directory("records");
  ASSERT_EQ(::mkfifo("pipe.dat", 0600), 0);
  for (const char* records : {"records", "pipe.dat"}) {
    SCOPED_TRACE(records);
    state.RecordPath = records;
    const ExportOutcome outcome = ExportClass(*windows, "kept.csv");
    EXPECT_FALSE(outcome.Ok);
    EXPECT_EQ(outcome.Message.toStdString(),
              "The record file \"" + (folder.Folder() / records).string() +
                  "\" cannot be read: it is not a regular file. Nothing was exported.");
    EXPECT_EQ(FileText("kept.csv"), "kept");
  }
}

// "Export..." in either window: the save dialog adds ".csv" to a bare name, and the message says
// what was written.
TEST_F(ClassExportTest, ExportInEitherWindowAsksForAFileAndSaysWhatItWrote) {
  testing::WriteRecordFile(AwkwardClass());
  const std::filesystem::path chosen = folder.Folder() / "my class";
  const auto answerTheDialog = [&] {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
      dialog->selectFile(QString::fromStdString(chosen.string()));
      static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
  };
  Report report(*windows);
  ClassView view(*windows);
  for (QPushButton* button : {report.ExportCmd, view.ExportCmd}) {
    std::filesystem::remove(chosen.string() + ".csv");
    EXPECT_EQ(button->text(), "Export...");
    answerTheDialog();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(ReadCsv(FileText(chosen.string() + ".csv").substr(3)).size(), 5u);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().Title, "Export");
    EXPECT_EQ(dialogs.shown.back().Text, "Exported 4 students to \"" + chosen.string() + ".csv\".");
  }
}

}  // namespace
}  // namespace lumetra
