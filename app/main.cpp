#include <QApplication>

#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "workspace/mdiform1.h"
#include "workspace/program_windows.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Lumetra");
  QApplication::setApplicationName("Lumetra");

  lumetra::TutorState state;
  // A new student kept in memory only: the record is never written (its status stays 0).
  state.UserMode = lumetra::StudentMode;
  state.UserRec.PercentSkill = lumetra::Start;

  lumetra::MDIForm1 frame;
  lumetra::ProgramWindows windows(state, frame);
  frame.show();
  windows.OpenProblemWindows();
  return QApplication::exec();
}
