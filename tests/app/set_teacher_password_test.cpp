#include "app/set_teacher_password.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "workspace/teacher_password.h"
#include "tests/support/own_settings.h"

namespace lumetra {
namespace {

struct Outcome {
  int Status;
  std::string Said;
};

Outcome Set(const std::string& typed, SettingsScope scope = SettingsScope::User) {
  std::istringstream in(typed);
  std::ostringstream out;
  const int status = SetTeacherPassword(in, out, false, scope, HashCost::Smallest);
  return {status, out.str()};
}

void Remove(SettingsScope scope) { ProgramSettings::Remove("TeacherPassword", scope); }

constexpr const char* kAskedForCurrent = "Current teacher password: ";

// The tests of one process share the settings: each starts from the old password "Old One" and
// leaves the system-wide settings without one.
class SetTeacherPasswordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StoreTeacherPasswordHash(HashTeacherPassword("Old One", HashCost::Smallest)));
  }
  void TearDown() override { Remove(SettingsScope::System); }
};

TEST_F(SetTeacherPasswordTest, StoresTheTrimmedPasswordTypedTwiceAfterTheCurrentOne) {
  const Outcome set = Set("Old One\n  New One \n New One\r\n");
  EXPECT_EQ(set.Status, 0);
  EXPECT_EQ(set.Said.rfind(kAskedForCurrent, 0), 0u);
  EXPECT_NE(set.Said.find("changed"), std::string::npos);
  EXPECT_EQ(set.Said.find("New One"), std::string::npos);
  EXPECT_TRUE(IsTeacherPassword("New One"));
  EXPECT_FALSE(IsTeacherPassword("Old One"));
}

// Anything but the current password and then the same non-empty password twice keeps the one in
// force.
TEST_F(SetTeacherPasswordTest, RefusalsKeepThePasswordInForce) {
  for (const char* typed : {"Wrong\nNew One\nNew One\n", "\nNew One\nNew One\n",
                            "Old One\nNew One\nNew one\n", "Old One\n   \n   \n", "",
                            "Old One\nNew One\n", "Old One\n\n"}) {
    const Outcome set = Set(typed);
    EXPECT_EQ(set.Status, 1) << typed;
    EXPECT_NE(set.Said.find("unchanged"), std::string::npos) << typed;
    EXPECT_TRUE(IsTeacherPassword("Old One")) << typed;
  }
}

// With the shipped default or a damaged setting in force there is no current password to ask for.
TEST_F(SetTeacherPasswordTest, TheDefaultOrADamagedSettingIsReplacedWithoutTheQuestion) {
  for (const char* setting : {static_cast<const char*>(nullptr), "damaged"}) {
    Remove(SettingsScope::User);
    if (setting != nullptr) {
      ASSERT_TRUE(StoreTeacherPasswordHash(setting));
    }
    const Outcome set = Set("New One\nNew One\n");
    EXPECT_EQ(set.Status, 0);
    EXPECT_EQ(set.Said.find(kAskedForCurrent), std::string::npos);
    EXPECT_TRUE(IsTeacherPassword("New One"));
  }
}

// The password for the whole computer is set without the question (root runs it) and then rules:
// the user's own command is refused.
TEST_F(SetTeacherPasswordTest, TheSystemWidePasswordIsSetForEveryUser) {
  const Outcome system = Set("School Pass\nSchool Pass\n", SettingsScope::System);
  EXPECT_EQ(system.Status, 0);
  EXPECT_EQ(system.Said.find(kAskedForCurrent), std::string::npos);
  EXPECT_TRUE(IsTeacherPassword("School Pass"));
  EXPECT_FALSE(IsTeacherPassword("Old One"));

  const Outcome user = Set("School Pass\nMine\nMine\n");
  EXPECT_EQ(user.Status, 1);
  EXPECT_NE(user.Said.find("--system"), std::string::npos);
  EXPECT_TRUE(IsTeacherPassword("School Pass"));
}

// A password in a folder that XDG_CONFIG_DIRS adds is not the computer's: the refusal names the
// file and the variable.
TEST_F(SetTeacherPasswordTest, APasswordInAnAddedFolderIsNamedAsSuch) {
  QTemporaryDir added;
  const QString file = QDir(added.path()).filePath("Lumetra/Lumetra.ini");
  QSettings(file, QSettings::IniFormat)
      .setValue("TeacherPassword", QString::fromStdString(HashTeacherPassword("Mine", HashCost::Smallest)));
  qputenv("XDG_CONFIG_DIRS", added.path().toLocal8Bit());
  const Outcome set = Set("Mine\nNew One\nNew One\n");
  qunsetenv("XDG_CONFIG_DIRS");
  EXPECT_EQ(set.Status, 1);
  EXPECT_EQ(set.Said.find("whole computer"), std::string::npos) << set.Said;
  EXPECT_NE(set.Said.find(file.toStdString()), std::string::npos) << set.Said;
  EXPECT_NE(set.Said.find("XDG_CONFIG_DIRS"), std::string::npos) << set.Said;
  EXPECT_TRUE(IsTeacherPassword("Old One"));
}

// The program asking for a password in a pseudo-terminal of its own, in a settings folder of its
// own; the test holds the terminal's other end.
class PromptInATerminal {
 public:
  PromptInATerminal() {
    // Everything the child needs is made before the fork: it only calls what is safe there.
    environment_ = settings_.Lines();
    for (std::string& variable : environment_) pointers_.push_back(variable.data());
    pointers_.push_back(nullptr);
    if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) return;
    child_ = ::fork();
    if (child_ == 0) RunTheProgram();
  }
  ~PromptInATerminal() {
    if (child_ > 0 && !ended_) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
    for (const int end : {master_, slave_}) {
      if (end >= 0) ::close(end);
    }
  }

  bool Started() const { return child_ > 0; }

  // Waits (a few seconds at most) until the echo is off: the program is at its prompt.
  bool AtThePrompt() {
    for (int i = 0; i < 500; ++i) {
      if (!Echoes()) return true;
      Drain();
      ::usleep(10000);
    }
    return false;
  }

  bool Echoes() const {
    termios now{};
    return ::tcgetattr(slave_, &now) == 0 && (now.c_lflag & ECHO) != 0;
  }

  // Sends the signal (SIGINT as Ctrl+C typed at the terminal) and waits for the end; the wait
  // status.
  std::optional<int> EndWith(int signal) {
    if (signal == SIGINT) {
      termios now{};
      ::tcgetattr(slave_, &now);
      [[maybe_unused]] const ssize_t typed = ::write(master_, &now.c_cc[VINTR], 1);
    } else {
      ::kill(child_, signal);
    }
    for (int i = 0; i < 500; ++i) {
      Drain();
      int status = 0;
      if (::waitpid(child_, &status, WNOHANG) == child_) {
        ended_ = true;
        Drain();  // what it wrote just before it ended
        return status;
      }
      ::usleep(10000);
    }
    return std::nullopt;
  }

 private:
  [[noreturn]] void RunTheProgram() {
    ::setsid();
    ::ioctl(slave_, TIOCSCTTY, 0);
    for (const int to : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::dup2(slave_, to);
    char* const arguments[] = {const_cast<char*>(LUMETRA_PROGRAM),
                               const_cast<char*>("--set-teacher-password"), nullptr};
    ::execve(LUMETRA_PROGRAM, arguments, pointers_.data());
    ::_exit(127);
  }

  // What the program wrote, read so that it never waits on a full terminal.
  void Drain() {
    char buffer[256];
    ssize_t got = 0;
    while (::poll(std::array<pollfd, 1>{pollfd{master_, POLLIN, 0}}.data(), 1, 0) > 0 &&
           (got = ::read(master_, buffer, sizeof buffer)) > 0) {
      said_.append(buffer, static_cast<std::size_t>(got));
    }
  }

 public:
  const std::string& Said() const { return said_; }

 private:
  std::string said_;

  testing::OwnSettings settings_;
  std::vector<std::string> environment_;
  std::vector<char*> pointers_;
  int master_ = -1;
  int slave_ = -1;
  pid_t child_ = -1;
  bool ended_ = false;
};

// Ctrl+C or SIGTERM at the prompt: the terminal echoes again, the prompt's line is ended (the
// shell's prompt starts on a line of its own), and the program ends by the signal.
TEST(SetTeacherPasswordCommand, ASignalAtThePromptLeavesTheTerminalAsItWas) {
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    PromptInATerminal prompt;
    ASSERT_TRUE(prompt.Started());
    ASSERT_TRUE(prompt.AtThePrompt());
    const std::optional<int> status = prompt.EndWith(signal);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFSIGNALED(*status));
    EXPECT_EQ(WTERMSIG(*status), signal);
    EXPECT_TRUE(prompt.Echoes());
    EXPECT_NE(prompt.Said().find("password: "), std::string::npos) << prompt.Said();
    EXPECT_TRUE(prompt.Said().ends_with("\n")) << prompt.Said();
  }
}

TEST(SetTeacherPasswordCommand, TakesOnlyTheSystemWord) {
  const char* const extra[] = {"--everyone"};
  EXPECT_EQ(SetTeacherPasswordCommand(1, extra), 2);
}

}  // namespace
}  // namespace lumetra
