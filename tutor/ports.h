#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace lumetra {

class UserDialogs;

// The boxes of the main workspace window as plain texts: the goal caption and answer, nine given
// captions and values, nine subgoal captions and values. Element i is row i (0 to 8).
struct WorkspaceBoxes {
  std::string FQLbl;
  std::string AnswerText;
  std::array<std::string, 9> GivenLbl{};
  std::array<std::string, 9> GivenText{};
  std::array<std::string, 9> SubgoalLbl{};
  std::array<std::string, 9> SubgoalText{};
};

// What showing a problem writes into the problem situation window.
class SituationView {
 public:
  virtual ~SituationView() = default;
  virtual void SetProblemTexts(const std::string& situation, const std::string& query,
                               const std::string& probType, const std::string& itemNo) = 0;
  // Visibility of the paired-data column (ScoresFrm) and of the raw-score box (DataFrm).
  virtual void ShowDataFrames(bool scoresFrm, bool dataFrm) = 0;
  virtual void SetDataText(const std::string& text) = 0;
  // Pair k (from 1) of the paired-data column: ScoreLbl(k) and FreqLbl(k).
  virtual void SetPair(int k, const std::string& score, const std::string& freq) = 0;
};

// The prepared illustration of a formula: the one visible formula picture (FormulaPic element
// Picture, or none) and the captions of its labels. A QueryLbl without a value leaves the
// label's caption as it was.
struct Illustration {
  std::optional<int> Picture;
  std::optional<std::string> QueryLbl;
  std::string KnownLbl;
  std::string GoalLbl;
  std::string SubgoalLbl;
  // For a topic read off the score data, which has no formula picture: how it is found, in words,
  // shown in the picture's place.
  std::string FormulaWords;
};

// One piece of feedback: the headline of the response window, the items of the explanation
// list, whether its "More" command is visible, and the illustration behind "More".
struct Feedback {
  std::string Headline;
  std::vector<std::string> ExplainList;
  bool MoreVisible = false;
  Illustration Picture;
  // The subgoal topics the explanation offers to add to the workspace when it asks whether to add
  // the steps left out; empty when it asks nothing.
  std::vector<std::string> OfferedSubgoals;
};

class FeedbackView {
 public:
  virtual ~FeedbackView() = default;
  // Shows the response window modally; returns when the student has closed it (and whatever
  // window Why and More opened from it).
  virtual void ShowResponse(const Feedback& feedback) = 0;
};

// The windows the tutor asks to open or change.
class TutorWindows {
 public:
  virtual ~TutorWindows() = default;
  // Opens the window of a tutor action code modally (lesson, computation tutor, demonstration,
  // exercise); codes without a window open nothing.
  virtual void OpenTutorWindow(int code) = 0;
  // Writes the boxes into the main workspace window.
  virtual void ApplyWorkspace(const WorkspaceBoxes& boxes) = 0;
  // Shows the main workspace window (not modally).
  virtual void ShowMainWindow() = 0;
  // Closes the frame window, which ends the run.
  virtual void CloseFrame() = 0;
  // Shows a short note in the frame's status bar.
  virtual void ShowStatusMessage(const std::string& text) = 0;
};

// The ports the tutor's procedures need, handed over together.
struct TutorPorts {
  UserDialogs& Dialogs;
  SituationView& Situation;
  FeedbackView& Response;
  TutorWindows& Windows;
};

}  // namespace lumetra
