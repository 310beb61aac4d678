#include "app/session_end.h"

#include <signal.h>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "core/user_record.h"
#include "tests/support/own_settings.h"
#include "tests/support/recording_dialogs.h"

namespace lumetra {
namespace {

// Whether the process's signal mask of this kind ("SigCgt" caught, "SigIgn" ignored) holds the
// signal, as the kernel shows it.
bool InMask(qint64 pid, const char* kind, int signal) {
  QFile status(QString("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  const QByteArray key = QByteArray(kind) + ':';
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(key)) {
      const unsigned long long mask = line.mid(key.size()).trimmed().toULongLong(nullptr, 16);
      return ((mask >> (signal - 1)) & 1) != 0;
    }
  }
  return false;
}

bool Catches(qint64 pid, int signal) { return InMask(pid, "SigCgt", signal); }

// Starts a program in the folder and waits (a few seconds at most) until it handles the signal.
bool StartWatching(QProcess& program, const QString& path, const QStringList& arguments,
                   const QString& folder, int signal) {
  static const testing::OwnSettings settings;
  settings.GiveTo(program);
  program.setWorkingDirectory(folder);
  program.start(path, arguments);
  if (!program.waitForStarted(5000)) return false;
  const QDeadlineTimer deadline(5000);
  while (!Catches(program.processId(), signal)) {
    if (deadline.hasExpired() || program.state() != QProcess::Running) return false;
    QThread::msleep(5);
  }
  return true;
}

// A signal ends a signed-in run in good order: the progress that was only in memory is in the
// record file afterwards, and the exit status tells which signal ended it.
TEST(SessionEnd, ASignalSavesTheRecordThenQuits) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    QTemporaryDir folder;
    QProcess child;
    ASSERT_TRUE(StartWatching(child, LUMETRA_SESSION_END_CHILD, {"Ann"}, folder.path(), signal));
    ASSERT_TRUE(child.waitForReadyRead(5000));
    ::kill(static_cast<pid_t>(child.processId()), signal);
    ASSERT_TRUE(child.waitForFinished(5000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 128 + signal);

    TutorState later;
    testing::RecordingDialogs dialogs;
    later.UserName = "Ann";
    ASSERT_TRUE(LoadUserRecord(later, dialogs, (folder.path() + "/s_rec1.dat").toStdString()));
    EXPECT_EQ(later.UserRec.PercentSkill, Applied);
    EXPECT_EQ(later.UserRec.ValueForm, Applied);
  }
}

// Started with SIGHUP ignored (`nohup lumetra &`), the run stays ignoring it and goes on when the
// terminal closes; the other signals still end it in good order.
TEST(SessionEnd, ASignalIgnoredAtTheStartStaysIgnored) {
  QTemporaryDir folder;
  QProcess child;
  child.setChildProcessModifier([] { ::signal(SIGHUP, SIG_IGN); });
  ASSERT_TRUE(StartWatching(child, LUMETRA_SESSION_END_CHILD, {"Ann"}, folder.path(), SIGTERM));
  ASSERT_TRUE(child.waitForReadyRead(5000));
  EXPECT_FALSE(Catches(child.processId(), SIGHUP));
  EXPECT_TRUE(InMask(child.processId(), "SigIgn", SIGHUP));
  const auto pid = static_cast<pid_t>(child.processId());
  ASSERT_GT(pid, 0);
  ::kill(pid, SIGHUP);
  ASSERT_FALSE(child.waitForFinished(300)) << "SIGHUP ended the run";
  ::kill(pid, SIGTERM);
  ASSERT_TRUE(child.waitForFinished(5000));
  EXPECT_EQ(child.exitCode(), 128 + SIGTERM);
}

// The program itself watches from its start: SIGTERM at the title window ends it in good order,
// with nothing to save.
TEST(SessionEnd, TheProgramHandlesTheSignalsFromItsStart) {
  QTemporaryDir folder;
  QProcess program;
  ASSERT_TRUE(StartWatching(program, LUMETRA_PROGRAM, {}, folder.path(), SIGTERM));
  for (const int signal : {SIGHUP, SIGINT}) EXPECT_TRUE(Catches(program.processId(), signal));
  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  ASSERT_TRUE(program.waitForFinished(5000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 128 + SIGTERM);
  EXPECT_FALSE(QFile::exists(folder.filePath("s_rec1.dat")));
}

}  // namespace
}  // namespace lumetra
