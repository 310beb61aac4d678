#include "app/set_teacher_password.h"

#include <QCoreApplication>
#include <sodium.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "core/fixed_text.h"

namespace lumetra {

// The texts of this file, in the user's language (the catalogues' context "TeacherPasswordText").
struct TeacherPasswordText {
  Q_DECLARE_TR_FUNCTIONS(TeacherPasswordText)
};

namespace {

// The terminal as it was before the echo went off, for a signal that ends the prompt.
termios savedTerminal{};

// The signals that end a prompt with the terminal put back first, and what they did before.
constexpr std::array<int, 4> kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
std::array<struct sigaction, kEndingSignals.size()> previousEnding{};
std::array<bool, kEndingSignals.size()> endingWatched{};

// Only what is safe in a signal handler: the terminal back as it was, the prompt's line ended
// (the shell's prompt comes next), the signal's previous handling back, and the signal again,
// delivered as soon as this handler returns.
void RestoreTerminalAndEnd(int signal) {
  const int saved = errno;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
  [[maybe_unused]] const ssize_t ended = ::write(STDERR_FILENO, "\n", 1);
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    if (kEndingSignals[i] == signal) ::sigaction(signal, &previousEnding[i], nullptr);
  }
  ::raise(signal);
  errno = saved;
}

// Turns the terminal's echo off for its lifetime; a signal that ends the program meanwhile puts
// the terminal back first. Signals that were ignored stay ignored.
class HiddenTyping {
 public:
  explicit HiddenTyping(bool hide) {
    if (!hide || ::tcgetattr(STDIN_FILENO, &saved_) != 0) return;
    savedTerminal = saved_;
    WatchEndingSignals();
    termios quiet = saved_;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    active_ = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    if (!active_) StopWatching();
  }
  ~HiddenTyping() {
    if (!active_) return;
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    StopWatching();
  }
  HiddenTyping(const HiddenTyping&) = delete;
  HiddenTyping& operator=(const HiddenTyping&) = delete;

 private:
  static void WatchEndingSignals() {
    struct sigaction action {};
    action.sa_handler = RestoreTerminalAndEnd;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
      endingWatched[i] = ::sigaction(kEndingSignals[i], nullptr, &previousEnding[i]) == 0 &&
                         previousEnding[i].sa_handler != SIG_IGN &&
                         ::sigaction(kEndingSignals[i], &action, nullptr) == 0;
    }
  }
  static void StopWatching() {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
      if (endingWatched[i]) ::sigaction(kEndingSignals[i], &previousEnding[i], nullptr);
      endingWatched[i] = false;
    }
  }

  termios saved_{};
  bool active_ = false;
};

// A line of typed secret, wiped when it goes.
struct SecretLine {
  std::string Text;
  ~SecretLine() { sodium_memzero(Text.data(), Text.size()); }
};

// One line, without its line end; nothing at the end of the input.
bool ReadSecret(std::istream& in, std::ostream& out, bool hideTyping, const std::string& prompt,
                SecretLine& line) {
  out << prompt << std::flush;
  bool read = false;
  {
    HiddenTyping hidden(hideTyping);
    read = static_cast<bool>(std::getline(in, line.Text));
  }
  out << '\n';  // what was typed is not echoed: the line ends here
  if (!line.Text.empty() && line.Text.back() == '\r') line.Text.pop_back();
  return read;
}

int Refuse(std::ostream& out, std::string_view why) {
  const QString reason = QString::fromUtf8(why.data(), static_cast<qsizetype>(why.size()));
  out << TeacherPasswordText::tr("%1 The teacher password is unchanged.").arg(reason).toStdString()
      << '\n';
  return 1;
}

std::string Prompt(const char* text) { return TeacherPasswordText::tr(text).toStdString(); }

// Who may change the user's password: nobody while a system-wide one is in force (it would not
// count); whoever gives the current one; without a question only while the shipped default or a
// damaged setting is in force, which deleting the settings would bring back anyway.
std::optional<std::string> RefusalForUser(std::istream& in, std::ostream& out, bool hideTyping) {
  const TeacherPasswordSetting setting = TeacherPasswordInForce();
  if (setting.From == TeacherPasswordSetting::Origin::System) {
    return TeacherPasswordText::tr(
               "The teacher password is set for this whole computer; change it as "
               "root with lumetra --set-teacher-password --system.")
        .toStdString();
  }
  if (setting.From == TeacherPasswordSetting::Origin::Added) {
    return TeacherPasswordText::tr("The teacher password is set in %1, in a folder that XDG_CONFIG_DIRS adds "
                                   "to the system's settings, and it wins over yours; change it in that "
                                   "file, or start without that folder in XDG_CONFIG_DIRS.")
        .arg(QString::fromStdString(setting.File))
        .toStdString();
  }
  if (setting.From == TeacherPasswordSetting::Origin::Default || setting.Damaged) {
    return std::nullopt;
  }
  SecretLine current;
  if (!ReadSecret(in, out, hideTyping,
                  Prompt(QT_TRANSLATE_NOOP("TeacherPasswordText", "Current teacher password: ")),
                  current)) {
    return TeacherPasswordText::tr("The current password was not typed.").toStdString();
  }
  if (CheckTeacherPassword(current.Text) != PasswordCheck::Right) {
    return TeacherPasswordText::tr("The current password is wrong.").toStdString();
  }
  return std::nullopt;
}

}  // namespace

int SetTeacherPassword(std::istream& in, std::ostream& out, bool hideTyping, SettingsScope scope,
                       HashCost cost) {
  if (scope == SettingsScope::User) {
    if (const std::optional<std::string> why = RefusalForUser(in, out, hideTyping)) {
      return Refuse(out, *why);
    }
  }
  SecretLine first;
  SecretLine second;
  if (!ReadSecret(in, out, hideTyping,
                  Prompt(QT_TRANSLATE_NOOP("TeacherPasswordText", "New teacher password: ")), first)) {
    return Refuse(out, TeacherPasswordText::tr("No password was typed.").toStdString());
  }
  const SecretLine password{Trim(first.Text)};
  if (password.Text.empty())
    return Refuse(out, TeacherPasswordText::tr("The password may not be empty.").toStdString());
  if (!ReadSecret(in, out, hideTyping,
                  Prompt(QT_TRANSLATE_NOOP("TeacherPasswordText", "Type it again: ")), second)) {
    return Refuse(out, TeacherPasswordText::tr("The password was not typed again.").toStdString());
  }
  const SecretLine again{Trim(second.Text)};
  if (again.Text != password.Text)
    return Refuse(out, TeacherPasswordText::tr("The two passwords differ.").toStdString());
  const std::string hash = HashTeacherPassword(password.Text, cost);
  if (hash.empty())
    return Refuse(out, TeacherPasswordText::tr("The password could not be hashed.").toStdString());
  if (!StoreTeacherPasswordHash(hash, scope)) {
    return Refuse(out, TeacherPasswordText::tr("The settings could not be written.").toStdString());
  }
  out << TeacherPasswordText::tr("The teacher password is changed.").toStdString() << '\n';
  return 0;
}

int SetTeacherPasswordCommand(int argc, const char* const* argv) {
  const bool system = argc == 1 && std::string_view(argv[0]) == "--system";
  if (argc != 0 && !system) {
    std::cerr
        << TeacherPasswordText::tr("Usage: lumetra --set-teacher-password [--system]").toStdString()
        << '\n';
    return 2;
  }
  if (system && ::geteuid() != 0) {
    return Refuse(std::cerr,
                  TeacherPasswordText::tr("Setting the password for the whole computer needs root.")
                      .toStdString());
  }
  return SetTeacherPassword(std::cin, std::cerr, ::isatty(STDIN_FILENO) == 1,
                            system ? SettingsScope::System : SettingsScope::User);
}

}  // namespace lumetra
