#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "app/window_hub.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "tests/support/fake_ports.h"
#include "teacher/loadfile.h"
#include "teacher/savefile.h"
#include "widgets/settings/program_settings.h"
#include "workspace/explain2.h"
#include "workspace/greeting.h"
#include "workspace/illustrate.h"
#include "workspace/mdiform1.h"
#include "workspace/passwd.h"
#include "workspace/response.h"
#include "workspace/title.h"

namespace lumetra::testing {

// Opens every window the program opens and hands each to `look` while it is shown: the frame with
// its children, each tutor action's window, the teacher's and the help windows, the tutorials,
// the sign-in windows, the feedback windows and the problem editor's file dialogs. A teacher's
// run, with no text size or frame place remembered by an earlier test.
inline void VisitEveryWindow(const std::function<void(const QWidget&)>& look) {
  for (const char* key : {"Windows/TextSize", "Windows/Frame", "Windows/FrameMaximized"}) {
    ProgramSettings::Remove(key);
  }
  TutorState state;
  state.UserMode = StudentMode;
  state.UserRec.PercentSkill = Start;
  MDIForm1 frame;
  RecordingDialogs dialogs;
  FakeFeedbackView response;
  WindowHub windows(state, frame, dialogs, response);
  frame.show();
  windows.OpenProblemWindows();
  state.UserMode = TeacherMode;
  windows.ShowSpread();
  windows.ShowZTable();
  windows.ShowCalculator();
  look(frame);
  QTimer closer;
  closer.setInterval(0);
  QObject::connect(&closer, &QTimer::timeout, [&look] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    look(*modal);
    modal->close();
  });
  closer.start();
  for (int code : TutorWindowCodes()) windows.RunTutorAction(code);
  windows.ShowReport();
  windows.ShowSystemInfo();
  windows.ShowModify();
  windows.ShowProgress();
  windows.ShowClassView();
  windows.ShowHelpTerm();
  windows.ShowInfo();
  windows.ShowWorksheets();
  closer.stop();
  // The windows made by the start of a run, by the feedback and by the editor's File menu.
  const auto showAndLook = [&look](QWidget& window) {
    window.show();
    look(window);
    window.close();
  };
  {
    Title title;
    showAndLook(title);
  }
  {
    Greeting greeting(state, dialogs);
    showAndLook(greeting);
  }
  {
    Passwd password(state, dialogs);
    showAndLook(password);
  }
  {
    Response verdict(&frame);
    showAndLook(verdict);
  }
  {
    Explain2 explanation(&frame);
    showAndLook(explanation);
  }
  {
    Illustrate illustration(&frame);
    showAndLook(illustration);
  }
  {
    LoadFile load(windows);
    showAndLook(load);
  }
  {
    SaveFile save(windows);
    showAndLook(save);
  }
  for (int tutorial = 0; tutorial <= 3; ++tutorial) {
    if (tutorial < 3) windows.ShowTutorial(tutorial);
    else windows.ShowTutorialContents();
    // A look may run the event loop, which deletes a window closed earlier.
    QList<QPointer<QWidget>> open;
    for (QWidget* window : QApplication::topLevelWidgets()) open << window;
    for (const QPointer<QWidget>& window : open) {
      if (window != nullptr && window->isVisible() && window != &frame) look(*window);
    }
  }
}

}  // namespace lumetra::testing
