#include <QApplication>
#include <cstring>

#include "app/session_end.h"
#include "app/set_teacher_password.h"
#include "app/start_up.h"
#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "widgets/program_art.h"
#include "workspace/mdiform1.h"
#include "workspace/title.h"

int main(int argc, char** argv) {
  // Setting the teacher password needs no window.
  if (argc >= 2 && std::strcmp(argv[1], "--set-teacher-password") == 0) {
    return lumetra::SetTeacherPasswordCommand(argc - 2, argv + 2);
  }

  QApplication app(argc, argv);
  QApplication::setOrganizationName("Lumetra");
  QApplication::setApplicationName("Lumetra");
  QApplication::setWindowIcon(lumetra::ProgramIcon());

  lumetra::TutorState state;
  // A run ended by the system (log-out, shut-down, a signal) keeps the student's progress.
  lumetra::SessionEnd sessionEnd(state);
  lumetra::MDIForm1 frame;
  lumetra::WindowHub windows(state, frame);
  // The title and the greeting come first; the frame opens once the user has signed in.
  lumetra::StartUp start(windows, [] { QApplication::quit(); });
  start.Begin();
  return QApplication::exec();
}
