#include "app/session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <iostream>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include "core/tutor_state.h"
#include "core/user_record.h"

namespace lumetra {

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

// The pipe from the signal handler to the event loop: read end, write end.
int signalPipe[2] = {-1, -1};
std::array<struct sigaction, kSignals.size()> previousActions{};
std::array<bool, kSignals.size()> watched{};

// Only what is safe in a signal handler: one write, errno kept.
void OnSignal(int number) {
  const int saved = errno;
  const auto byte = static_cast<unsigned char>(number);
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

SessionEnd::SessionEnd(TutorState& state, QObject* parent) : QObject(parent), state_(state) {
  connect(qApp, &QCoreApplication::aboutToQuit, this, &SessionEnd::SaveRecord);
#ifndef QT_NO_SESSIONMANAGER
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(application, &QGuiApplication::commitDataRequest, this, &SessionEnd::SaveRecord);
  }
#endif
  if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    std::cerr << "lumetra: the end of a session cannot be watched; Exit saves the record\n";
    return;
  }
  notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::SignalArrived);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  // A signal that was ignored when the program started (nohup, a shell's background job) stays
  // ignored: whoever started the run asked for it to go on.
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    watched[i] = ::sigaction(kSignals[i], nullptr, &previousActions[i]) == 0 &&
                 previousActions[i].sa_handler != SIG_IGN &&
                 ::sigaction(kSignals[i], &action, nullptr) == 0;
  }
}

SessionEnd::~SessionEnd() {
  if (notifier_ == nullptr) return;
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    if (watched[i]) ::sigaction(kSignals[i], &previousActions[i], nullptr);
    watched[i] = false;
  }
  delete notifier_;
  for (int& end : signalPipe) {
    ::close(end);
    end = -1;
  }
}

// Every open window's event loop ends at once; the record is saved once the main loop is left.
void SessionEnd::SignalArrived() {
  unsigned char number = 0;
  if (::read(signalPipe[0], &number, 1) != 1) return;
  QCoreApplication::exit(128 + number);
}

void SessionEnd::SaveRecord() {
  const FileOutcome saved = WriteUserRecord(state_);
  if (!saved.Ok) {
    std::cerr << "lumetra: the user record could not be saved in " << saved.File << ": "
              << saved.Reason << '\n';
  }
}

}  // namespace lumetra
