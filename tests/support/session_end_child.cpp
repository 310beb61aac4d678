// A run reduced to what the end of a session needs: a user signed in (argv[1], in the working
// directory's record file) whose progress is only in memory, and the program's watch on the end of
// the session. It says "ready" once the watch is up, then waits in its event loop.
#include <QGuiApplication>
#include <iostream>

#include "app/session_end.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "core/user_record.h"
#include "tests/support/recording_dialogs.h"
#include "tutor/guidance.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  lumetra::TutorState state;
  lumetra::testing::RecordingDialogs dialogs;
  state.UserName = argc > 1 ? argv[1] : "Ann";
  state.TodayDate = "03-15-2024";
  if (!lumetra::LoadUserRecord(state, dialogs)) lumetra::InitUserRecord(state);
  lumetra::UpdateStudentModel(state, "P1", lumetra::Applied);
  lumetra::SessionEnd sessionEnd(state);
  std::cout << "ready" << std::endl;
  return QGuiApplication::exec();
}
