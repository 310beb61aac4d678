#pragma once

#include <QObject>

class QSocketNotifier;

namespace lumetra {

struct TutorState;

// Keeps the student's progress when the run ends without Exit: on SIGTERM, SIGHUP or SIGINT
// (log-out, shut-down, a closed terminal, Ctrl+C) the program leaves its event loops and quits
// with 128 plus the signal's number, and whenever the run ends, and when the session manager asks
// the program to save, the user's record is saved as Exit saves it. Nothing can be asked then, so
// a failure is told on the standard error. The signal handler itself only writes the signal's
// number into a pipe, which the event loop reads. A signal that was ignored when it came stays
// ignored (`nohup lumetra &`). One at a time; it restores the signals' previous handling when it
// goes.
class SessionEnd : public QObject {
  Q_OBJECT

 public:
  explicit SessionEnd(TutorState& state, QObject* parent = nullptr);
  ~SessionEnd() override;
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

 private:
  void SignalArrived();
  void SaveRecord();

  TutorState& state_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace lumetra
