#pragma once

#include <memory>

#include "tutor/ports.h"

class QWidget;

namespace lumetra {

struct TutorState;
class MDIForm1;
class UserDialogs;

// The hub of the running program's windows: it creates each child window of the frame when it is
// first shown, owns the Qt implementations of the tutor's ports, and is what menu items call.
// Every window gets the one ProgramWindows (and through it the one TutorState).
class ProgramWindows {
 public:
  ProgramWindows(TutorState& state, MDIForm1& frame);
  // With other message boxes and another response window in place of the real ones (tests).
  ProgramWindows(TutorState& state, MDIForm1& frame, UserDialogs& dialogs, FeedbackView& response);
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  TutorState& State() { return state_; }
  MDIForm1& Frame() { return frame_; }
  UserDialogs& Dialogs();
  TutorPorts& Ports();

  // The problem windows: the situation window (whose first showing picks the first problem)
  // and the main workspace.
  void OpenProblemWindows();
  void ShowGeneric();
  void ShowSituate();

  // The tools, as children of the frame.
  void ShowSpread();
  void ShowZTable();
  void ShowCalculator();

  // Modal windows opened from several menus.
  void ShowHelpTerm();
  void ShowInfo();
  // The tool tutorials (0 template, 1 spreadsheet, 2 z-table).
  void ShowTutorial(int which);

  // Saves the user record and closes the frame.
  void ExitProgram();

 private:
  struct Impl;
  void WatchFrame();

  TutorState& state_;
  MDIForm1& frame_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lumetra
