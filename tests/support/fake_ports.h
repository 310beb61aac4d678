#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/recording_dialogs.h"
#include "tutor/ports.h"

namespace lumetra::testing {

// A situation window that keeps what it was told to show, under the names of its controls.
class FakeSituationView : public SituationView {
 public:
  void SetProblemTexts(const std::string& situation, const std::string& query,
                       const std::string& probType, const std::string& itemNo) override {
    SituationLbl = situation;
    QuestionLbl = query;
    ProbTypeLbl = probType;
    ItemNoLbl = itemNo;
    ++problemsShown;
  }
  void ShowDataFrames(bool scoresFrm, bool dataFrm) override {
    ScoresFrmVisible = scoresFrm;
    DataFrmVisible = dataFrm;
  }
  void SetDataText(const std::string& text) override { DataText = text; }
  void SetPair(int k, const std::string& score, const std::string& freq) override {
    Pairs[k] = {score, freq};
  }

  std::string SituationLbl, QuestionLbl, ProbTypeLbl, ItemNoLbl, DataText;
  bool ScoresFrmVisible = false;
  bool DataFrmVisible = false;
  std::map<int, std::pair<std::string, std::string>> Pairs;  // ScoreLbl(k), FreqLbl(k)
  int problemsShown = 0;
};

// A response window that keeps every piece of feedback it was shown. onShow runs while the
// "modal" window is open, so a test can act as the student would at that moment.
class FakeFeedbackView : public FeedbackView {
 public:
  void ShowResponse(const Feedback& feedback) override {
    shown.push_back(feedback);
    if (onShow) onShow(feedback);
  }

  const Feedback& Last() const { return shown.back(); }

  std::vector<Feedback> shown;
  std::function<void(const Feedback&)> onShow;
};

// The program's windows as far as the tutor asks for them: tutor windows opened (onOpen runs
// while the "modal" window is open), workspaces applied, main window shown, frame closed.
class FakeTutorWindows : public TutorWindows {
 public:
  void OpenTutorWindow(int code) override {
    opened.push_back(code);
    if (onOpen) onOpen(code);
  }
  void ApplyWorkspace(const WorkspaceBoxes& boxes) override { applied.push_back(boxes); }
  void ShowMainWindow() override { ++mainWindowShown; }
  void CloseFrame() override { ++frameClosed; }
  void ShowStatusMessage(const std::string& text) override { statusMessages.push_back(text); }

  std::vector<int> opened;
  std::vector<WorkspaceBoxes> applied;
  int mainWindowShown = 0;
  int frameClosed = 0;
  std::vector<std::string> statusMessages;
  std::function<void(int)> onOpen;
};

// All the tutor's ports as fakes, handed over as TutorPorts.
struct FakePorts {
  FakePorts() = default;
  FakePorts(const FakePorts&) = delete;  // ports refers to this object's own fakes
  FakePorts& operator=(const FakePorts&) = delete;

  RecordingDialogs dialogs;
  FakeSituationView situation;
  FakeFeedbackView response;
  FakeTutorWindows windows;
  TutorPorts ports{dialogs, situation, response, windows};
};

}  // namespace lumetra::testing
