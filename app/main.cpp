#include <QApplication>

#include "core/tutor_state.h"
#include "workspace/mdiform1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Lumetra");
  QApplication::setApplicationName("Lumetra");

  lumetra::TutorState state;
  lumetra::MDIForm1 frame;
  frame.show();
  return QApplication::exec();
}
