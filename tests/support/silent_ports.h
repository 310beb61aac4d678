#pragma once

#include <string>

#include "core/user_dialogs.h"
#include "tutor/ports.h"

namespace lumetra::testing {

// Ports that show nothing and keep nothing (the fakes of fake_ports.h keep what they are shown),
// so a benchmark measures the tutor alone. Questions are answered Cancel, which ends every path
// that asks one.
class SilentDialogs : public UserDialogs {
 public:
  void Inform(DialogIcon, std::string_view, std::string_view) override {}
  DialogAnswer Ask(DialogIcon, std::string_view, std::string_view, DialogButtons) override {
    return DialogAnswer::Cancel;
  }
};

class SilentSituation : public SituationView {
 public:
  void SetProblemTexts(const std::string&, const std::string&, const std::string&,
                       const std::string&) override {}
  void ShowDataFrames(bool, bool) override {}
  void SetDataText(const std::string&) override {}
  void SetPair(int, const std::string&, const std::string&) override {}
};

class SilentFeedback : public FeedbackView {
 public:
  void ShowResponse(const Feedback&) override {}
};

class SilentWindows : public TutorWindows {
 public:
  void OpenTutorWindow(int) override {}
  void ApplyWorkspace(const WorkspaceBoxes&) override {}
  void ShowMainWindow() override {}
  void CloseFrame() override {}
  void ShowStatusMessage(const std::string&) override {}
};

struct SilentPorts {
  SilentPorts() = default;
  SilentPorts(const SilentPorts&) = delete;  // ports refers to this object's own members
  SilentPorts& operator=(const SilentPorts&) = delete;

  SilentDialogs dialogs;
  SilentSituation situation;
  SilentFeedback response;
  SilentWindows windows;
  TutorPorts ports{dialogs, situation, response, windows};
};

}  // namespace lumetra::testing
