#include "app/file_size_signal.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/problem_file.h"
#include "core/tutor_state.h"
#include "core/user_record.h"
#include "tests/support/own_settings.h"
#include "tests/support/record_bytes.h"
#include "tests/support/temporary_folder.h"

namespace lumetra {
namespace {

// Runs body in a child process whose files may grow to at most limit bytes, the program's
// handling of SIGXFSZ set up first when asked; the child's wait status. body's result is the
// child's exit status.
int UnderFileSizeLimit(rlim_t limit, bool asTheProgram, const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (asTheProgram) IgnoreFileSizeSignal();
    const rlimit bytes{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &bytes) != 0) ::_exit(90);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

std::uintmax_t Size(const char* path) { return std::filesystem::file_size(path); }

int Entries() { return static_cast<int>(std::distance(std::filesystem::directory_iterator("."), {})); }

// A new student's record appended to a file of two, where the limit falls inside the new record.
int AppendNewStudent() {
  TutorState state;
  state.UserName = "Eve";
  state.TodayDate = "03-15-2024";
  InitUserRecord(state);
  const FileOutcome saved = WriteUserRecord(state);
  return !saved.Ok && saved.Reason == "File too large" ? 0 : 1;
}

int SaveBank() {
  TutorState state;
  InitProblemBank(state);
  const ProblemFileResult written = WriteProblemFile(state, "bank.dat");
  return !written.Ok() && written.Error == "The file cannot be written: File too large." ? 0 : 1;
}

// Under a file-size limit a save fails as a full disk does: the reason is given, the record file
// is as long as it was and no temporary file is left. Without the program's set-up the same
// write ends the process.
TEST(FileSizeSignal, ALimitIsAnErrorNotADeath) {
  testing::InTemporaryFolder folder;
  std::ofstream(UserRecordFile, std::ios::binary)
      << testing::RecordBytes("Ann", "01-10-2024", {}) << testing::RecordBytes("Dan", "02-01-2024", {});
  std::ofstream("bank.dat") << ProblemFileHeader << "\nold\n";
  const std::uintmax_t bankSize = Size("bank.dat");

  const int died = UnderFileSizeLimit(2 * UserRecordSize + 20, false, AppendNewStudent);
  ASSERT_TRUE(WIFSIGNALED(died));
  EXPECT_EQ(WTERMSIG(died), SIGXFSZ);
  std::filesystem::resize_file(UserRecordFile, 2 * UserRecordSize);  // the fragment it left

  for (const auto& save : {std::function<int()>(AppendNewStudent), std::function<int()>(SaveBank)}) {
    const int status = UnderFileSizeLimit(2 * UserRecordSize + 20, true, save);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  EXPECT_EQ(Size(UserRecordFile), 2u * UserRecordSize);
  EXPECT_EQ(Size("bank.dat"), bankSize);
  EXPECT_EQ(Entries(), 2);
}

// The set-up is the program's own: the running program ignores the signal.
TEST(FileSizeSignal, TheProgramIgnoresIt) {
  const testing::OwnSettings settings;
  QProcess program;
  settings.GiveTo(program);
  program.start(LUMETRA_PROGRAM, {});
  ASSERT_TRUE(program.waitForStarted(5000));
  const auto ignored = [&] {
    QFile status(QString("/proc/%1/status").arg(program.processId()));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("SigIgn:")) return ((line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGXFSZ - 1)) & 1) != 0;
    }
    return false;
  };
  const QDeadlineTimer deadline(5000);
  bool seen = false;
  while (!(seen = ignored()) && !deadline.hasExpired() && program.state() == QProcess::Running) {
    QThread::msleep(5);
  }
  program.kill();
  program.waitForFinished(5000);
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace lumetra
