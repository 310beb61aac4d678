#pragma once

class QWidget;

namespace lumetra {

struct TutorState;
struct TutorPorts;
class UserDialogs;

// What a window may ask of the running program: the shared state and the tutor's ports, showing
// another window, running a tutor action, ending the run. Every window holds a reference to the
// one ProgramWindows and never a window of another folder; app/ implements it.
class ProgramWindows {
 public:
  virtual ~ProgramWindows() = default;

  virtual TutorState& State() = 0;
  virtual UserDialogs& Dialogs() = 0;
  virtual TutorPorts& Ports() = 0;
  // The frame window: the parent of the modal windows a window opens.
  virtual QWidget* FrameWidget() = 0;

  // The problem windows: the situation window (whose first showing picks the first problem)
  // and the main workspace.
  virtual void OpenProblemWindows() = 0;
  virtual void ShowGeneric() = 0;
  virtual void ShowSituate() = 0;

  // The tools, as children of the frame.
  virtual void ShowSpread() = 0;
  virtual void ShowZTable() = 0;
  virtual void ShowCalculator() = 0;

  // Modal windows opened from several menus.
  virtual void ShowHelpTerm() = 0;
  virtual void ShowInfo() = 0;
  // The tool tutorials (0 template, 1 spreadsheet, 2 z-table).
  virtual void ShowTutorial(int which) = 0;
  // The tutorials' contents, which lead to each tutorial.
  virtual void ShowTutorialContents() = 0;
  // Unloads the z-table tool when it is open.
  virtual void CloseZTable() = 0;

  // The teacher's windows, and the system information (either mode). The caller has checked
  // the mode where a window is for teachers only.
  virtual void ShowReport() = 0;
  virtual void ShowSystemInfo() = 0;
  virtual void ShowModify() = 0;
  // The student's own progress, and the class's (teachers only).
  virtual void ShowProgress() = 0;
  virtual void ShowClassView() = 0;
  // Each student's sheets of chosen problems on numbers of their own, with the key (teachers only).
  virtual void ShowWorksheets() = 0;

  // The problem bank changed under the problem the student is on: the tutor solves it again and
  // the situation window shows it as it now stands.
  virtual void ProblemChanged() = 0;

  // Logs the tutor action and opens its window, as the tutor's remedies do.
  virtual void RunTutorAction(int code) = 0;

  // Saves the user record and closes the frame.
  virtual void ExitProgram() = 0;
};

}  // namespace lumetra
