#pragma once

#include <memory>

#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "tests/support/fake_ports.h"
#include "tests/support/temporary_folder.h"
#include "workspace/mdiform1.h"

namespace lumetra::testing {

// The program's windows in an empty working folder, with recorded message boxes and a fake
// response window. The hub is made by Start, once the test has set up the state.
struct ProgramRun {
  void Start() { windows = std::make_unique<WindowHub>(state, frame, dialogs, response); }

  InTemporaryFolder folder;
  TutorState state;
  MDIForm1 frame;
  RecordingDialogs dialogs;
  FakeFeedbackView response;
  std::unique_ptr<WindowHub> windows;
};

// The same with the hub made at once: the members of a window test's fixture, which sets up the
// state in its own constructor.
struct HubRun {
  InTemporaryFolder folder;
  TutorState state;
  MDIForm1 frame;
  RecordingDialogs dialogs;
  FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
};

}  // namespace lumetra::testing
