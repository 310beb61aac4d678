#pragma once

#include <memory>
#include <vector>

class QWidget;

#include "tutor/ports.h"
#include "widgets/hub/program_windows.h"

namespace lumetra {

class MDIForm1;

// The tutor action codes that open a window of their own, in the order of the hub's table.
std::vector<int> TutorWindowCodes();

// The hub of the running program's windows: the one place that knows every window folder. It
// creates each window when it is first shown, the frame included, owns the Qt implementations of
// the tutor's ports, and maps each tutor action code to its window. Until the frame is made the
// message boxes stand alone.
class WindowHub : public ProgramWindows {
 public:
  // The running program's hub, with a frame of its own made when it is first asked for.
  explicit WindowHub(TutorState& state);
  // The same with other message boxes and another response window in place of the real ones.
  WindowHub(TutorState& state, UserDialogs& dialogs, FeedbackView& response);
  // Around a frame that the caller made and keeps (tests).
  WindowHub(TutorState& state, MDIForm1& frame, UserDialogs& dialogs, FeedbackView& response);
  ~WindowHub() override;
  WindowHub(const WindowHub&) = delete;
  WindowHub& operator=(const WindowHub&) = delete;

  TutorState& State() override { return state_; }
  UserDialogs& Dialogs() override;
  TutorPorts& Ports() override;
  QWidget* FrameWidget() override;
  // The frame, made (hidden) on the first call.
  MDIForm1& Frame();
  bool HasFrame() const { return frame_ != nullptr; }

  void OpenProblemWindows() override;
  void ShowGeneric() override;
  void ShowSituate() override;

  void ShowSpread() override;
  void ShowZTable() override;
  void ShowCalculator() override;

  void ShowHelpTerm() override;
  void ShowInfo() override;
  void ShowTutorial(int which) override;
  void ShowTutorialContents() override;
  void CloseZTable() override;

  void ShowReport() override;
  void ShowSystemInfo() override;
  void ShowModify() override;
  void ShowProgress() override;
  void ShowClassView() override;
  void ShowWorksheets() override;

  void ProblemChanged() override;
  void RunTutorAction(int code) override;
  void ExitProgram() override;

 private:
  struct Impl;
  WindowHub(TutorState& state, MDIForm1* frame, UserDialogs* dialogs, FeedbackView* response);
  void WatchFrame();
  void OpenTutorial(QWidget* tutorial);

  TutorState& state_;
  MDIForm1* frame_;
  // The frame the hub made itself; it goes after the windows in it (impl_).
  std::unique_ptr<MDIForm1> ownFrame_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lumetra
