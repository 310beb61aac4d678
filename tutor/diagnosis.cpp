#include "tutor/diagnosis.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "core/phrasebook.h"
#include "core/problem_bank.h"
#include "core/shared_state.h"
#include "core/text.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "tutor/evaluation.h"
#include "tutor/guidance.h"
#include "tutor/misconception.h"

namespace lumetra {

namespace {

// A headline with its explanation lines.
struct Report {
  std::string Headline;
  std::vector<std::string> Lines;
};

// The feedback of one case code, with whether it brings an illustration and a remedial action.
struct CaseFeedback {
  Report Words;
  bool Illustrate = false;
  bool Remedy = false;
};

constexpr std::string_view kAllRight = "G_V_R, S_V_R";

std::string ShownStateName(int code) { return Translated("State", StateName(code)); }

// Keeps the lines in the explanation buffer, lines 1 to FeedbackLineCount.
void StoreLines(TutorState& state, const std::vector<std::string>& lines) {
  int count = 0;
  for (const std::string& line : lines) {
    if (count + 1 >= static_cast<int>(state.FeedbackLines.size())) break;
    state.FeedbackLines[++count] = line;
  }
  state.FeedbackLineCount = count;
}

// ---- Givens and goal ----

// The line about a given topic the student has not put among the givens: where it belongs when
// the student has it under the subgoals or as the goal, else that it is missing.
std::string MissingGivenLine(const TutorState& state, const std::string& t) {
  const std::string shown = ShownTopic(t);
  for (int w = 10; w <= 18; ++w) {
    if (state.Workspace[w].Topic.Trimmed() == t) {
      return Fill(LUMETRA_TR("FeedbackText",
                             "The variable, %1, is given in the problem: move it from Subgoals to Given."),
                  {shown});
    }
  }
  if (state.Workspace[0].Topic.Trimmed() == t) {
    return Fill(LUMETRA_TR("FeedbackText", "The variable, %1, is given in the problem: it belongs under "
                                           "Given, not as the Final Goal."),
                {shown});
  }
  return Fill(LUMETRA_TR("FeedbackText", "The variable, %1, is missing. Please add it on."), {shown});
}

// The report for a solution entry in one of the states the givens-and-goal check looks for.
std::optional<Report> GivenOrGoalReport(const TutorState& state, const TopicEntry& entry,
                                        const std::string& goal) {
  const std::string identity = entry.Topic.Trimmed();
  const std::string t = ShownTopic(identity);
  switch (entry.State) {
    case Given_Value_Missing:
      return Report{
          LUMETRA_TR("FeedbackText", "The value for the given information is missing"),
          {Fill(LUMETRA_TR("FeedbackText", "You have selected a right given variable, %1"), {t}),
           LUMETRA_TR("FeedbackText",
                      "But you must provide its value at the same time. Please try again.")}};
    case Given_Topic_Missing:
      return Report{
          LUMETRA_TR("FeedbackText", "Given information is missing"),
          {LUMETRA_TR("FeedbackText", "You have to collect all the given information first."),
           MissingGivenLine(state, identity)}};
    case Goal_Topic_Missing:
      return Report{LUMETRA_TR("FeedbackText", "The Goal is missing"),
                    {LUMETRA_TR("FeedbackText", "You have to find the goal of the problem first."),
                     Fill(LUMETRA_TR("FeedbackText", "The goal, %1, should be added on."), {t})}};
    case Given_Value_Wrong:
      return Report{
          LUMETRA_TR("FeedbackText", "Given information is Wrong"),
          {Fill(LUMETRA_TR("FeedbackText", "The variable of the given information, %1, is right."),
                {t}),
           LUMETRA_TR("FeedbackText", "But its value is wrong. Please try again.")}};
    case Goal_Topic_Wrong:
      return Report{LUMETRA_TR("FeedbackText", "Goal is wrongly selected"),
                    {LUMETRA_TR("FeedbackText", "You have selected a wrong goal."),
                     Fill(LUMETRA_TR("FeedbackText", "The goal, %1, is wrong. Please try again."),
                          {ShownTopic(goal)})}};
    default:
      return std::nullopt;
  }
}

// The first problem with the givens or the goal, in the order of the solution table; after
// that, a given box of the student that names a topic the problem does not give.
std::optional<Report> FirstGivenOrGoalProblem(const TutorState& state) {
  const std::string goal = state.Workspace[0].Topic.Trimmed();
  for (int c = 1; c <= state.SolutionCount; ++c) {
    if (auto report = GivenOrGoalReport(state, state.Solution[c], goal)) return report;
  }
  for (int w = 1; w <= 9; ++w) {
    if (state.Workspace[w].State != Given_Topic_Wrong) continue;
    return Report{LUMETRA_TR("FeedbackText", "Given information is Wrong"),
                  {LUMETRA_TR("FeedbackText", "You have selected a wrong given information."),
                   Fill(LUMETRA_TR("FeedbackText", "The variable, %1, is wrong. Please try again."),
                        {ShownTopic(state.Workspace[w].Topic.TrimmedView())})}};
  }
  return std::nullopt;
}

// ---- Goal value and subgoals ----

int FirstGoalEntry(const TutorState& state) {
  for (int c = 1; c <= state.SolutionCount; ++c) {
    if (state.Solution[c].Role.TrimmedView() == "goal") return c;
  }
  return 0;
}

// The subgoal half of the case code. A missing subgoal of the solution sets F to its solution
// entry; a wrong subgoal of the student, which outranks it, to its workspace entry.
std::string SubgoalHalf(const TutorState& state, int& f) {
  std::string half = "S_V_R";
  for (int c = 1; c <= state.SolutionCount; ++c) {
    const int s = state.Solution[c].State;
    if (s == Subgoal_Value_Missing || s == Subgoal_Topic_Missing) {
      f = c;
      half = s == Subgoal_Value_Missing ? "S_V_M" : "S_T_M";
      break;
    }
  }
  const int last = std::min(state.WorkspaceCount, static_cast<int>(state.Workspace.size()) - 1);
  for (int w = 1; w <= last; ++w) {
    const int s = state.Workspace[w].State;
    if (s == Subgoal_Topic_Wrong || s == Subgoal_Value_Wrong) {
      f = w;
      return s == Subgoal_Topic_Wrong ? "S_T_W" : "S_V_W";
    }
  }
  return half;
}

// The feedback of a solved problem whose subgoals are not all right.
CaseFeedback SolvedFeedback(std::string_view half, const std::string& w) {
  const std::string headline =
      LUMETRA_TR("FeedbackText", "Congratulation, your final solution is right.");
  if (half == "S_T_W") {
    return {{headline,
             {LUMETRA_TR("FeedbackText", "Your final solution is right."),
              Fill(LUMETRA_TR("FeedbackText", "But the subgoal topic, %1, is wrong."), {w}),
              LUMETRA_TR("FeedbackText", "You may remove this subgoal and use Guide again.")}},
            false,
            true};
  }
  if (half == "S_V_W") {
    return {{headline,
             {LUMETRA_TR("FeedbackText", "Your final solution is right."),
              LUMETRA_TR("FeedbackText", "And all your subgoals' topics are right."),
              Fill(LUMETRA_TR("FeedbackText", "But the value for the topic, %1, is wrong."), {w}),
              LUMETRA_TR("FeedbackText", "You may Change the value of this subgoal.")}},
            false,
            true};
  }
  if (half == "S_T_M") {
    return {{headline,
             {LUMETRA_TR("FeedbackText", "You have done a good job."),
              LUMETRA_TR("FeedbackText", "Your final solution is right."),
              LUMETRA_TR("FeedbackText", "But you didn't write down some intermediate steps."),
              LUMETRA_TR("FeedbackText", "Would you like to add these steps as subgoals?")}},
            true,
            false};
  }
  return {{headline,
           {LUMETRA_TR("FeedbackText", "Your final solution is right.."),
            LUMETRA_TR("FeedbackText", "And all your subgoals' topics are right."),
            LUMETRA_TR("FeedbackText", "But you didn't write down the value for a topic."),
            LUMETRA_TR("FeedbackText", "You may add the value to the subgoal.")}},
          true,
          false};
}

// The feedback of a case code other than the all-right one. W is the student's topic of entry
// F, S the tutor's topic of entry F and G the student's goal, each as the student reads it.
CaseFeedback FeedbackFor(std::string_view code, const std::string& w, const std::string& s,
                         const std::string& g) {
  const std::string_view goal = code.substr(0, 5);
  const std::string_view half = code.substr(7);
  if (goal == "G_V_R") return SolvedFeedback(half, w);
  if (half == "S_T_W") {
    return {{LUMETRA_TR("FeedbackText", "The subgoal topic is wrong."),
             {Fill(LUMETRA_TR("FeedbackText", "You have selected %1 as a subgoal."), {w}),
              LUMETRA_TR("FeedbackText", "This subgoal topic is not right."),
              LUMETRA_TR("FeedbackText", "Try to figure out the correct one.")}},
            false,
            true};
  }
  if (half == "S_V_W") {
    return {{LUMETRA_TR("FeedbackText", "The subgoal value is wrong."),
             {LUMETRA_TR("FeedbackText", "All your subgoals' topics are right."),
              Fill(LUMETRA_TR("FeedbackText", "But the value for the topic, %1, is wrong."), {w}),
              LUMETRA_TR("FeedbackText", "Try to correct the value of the subgoal now.")}},
            false, true};
  }
  if (half == "S_T_M") {
    return {{LUMETRA_TR("FeedbackText", "One of the subgoal topics is missing."),
             {LUMETRA_TR("FeedbackText", "You have found all the given information."),
              Fill(LUMETRA_TR("FeedbackText", "The final goal is %1"), {g}),
              LUMETRA_TR("FeedbackText",
                         "Try to figure out a subgoal on the basis of the given information"),
              LUMETRA_TR("FeedbackText", "  to reach the final goal.")}},
            true,
            false};
  }
  if (half == "S_V_M") {
    return {{LUMETRA_TR("FeedbackText", "The subgoal value is missing."),
             {Fill(LUMETRA_TR("FeedbackText", "The subgoal topic, %1, is right."), {s}),
              LUMETRA_TR("FeedbackText", "But you didn't write down the value for the topic."),
              LUMETRA_TR("FeedbackText", "Try to figure out the value to the subgoal.")}},
            true, false};
  }
  if (goal == "G_V_M") {
    return {{LUMETRA_TR("FeedbackText", "Find out the final solution now."),
             {LUMETRA_TR("FeedbackText", "All your subgoals are right."),
              LUMETRA_TR("FeedbackText", "The topic of the final goal is right, too."),
              Fill(LUMETRA_TR("FeedbackText", "But you didn't write down the value for %1."), {g}),
              LUMETRA_TR("FeedbackText", "Try to figure out the value now.")}},
            true,
            false};
  }
  return {{LUMETRA_TR("FeedbackText", "The final solution is wrong."),
           {LUMETRA_TR("FeedbackText", "All your subgoals are right."),
            LUMETRA_TR("FeedbackText", "The topic of the final goal is right, too."),
            Fill(LUMETRA_TR("FeedbackText", "But the value for %1 is wrong."), {g}),
            LUMETRA_TR("FeedbackText", "Try to figure out the value again.")}},
          true,
          false};
}

// The likely slip behind the wrong value the case is about: the student's wrong subgoal value,
// else a wrong goal value. Other cases get no hint.
std::string SlipHint(TutorState& state, const WorkspaceBoxes& boxes,
                     const DiagnosisCase& chosen) {
  const std::string_view code = chosen.Code;
  const int w = code.ends_with("S_V_W") ? chosen.F : code.starts_with("G_V_W") ? 0 : -1;
  if (w < 0) return {};
  return MisconceptionHint(state, boxes, state.Workspace[w].Topic.Trimmed(), ValueText(boxes, w));
}

std::string CurrentProblemType(const TutorState& state) {
  if (state.CurProblem < 0 || state.CurProblem > VariantSlot) return {};
  return state.ProblemBank[state.CurProblem].ProbType.Trimmed();
}

// Everything is right: the success is recorded whatever comes next; the questions offer the next
// problem or the end of the run.
void Congratulate(TutorState& state, TutorPorts& ports) {
  RecordSolvedProblem(state, CurrentProblemType(state), ports.Dialogs);
  const DialogAnswer more = ports.Dialogs.Ask(
      DialogIcon::Question, LUMETRA_TR("FeedbackText", "More"),
      LUMETRA_TR("FeedbackText", "Congratulation! Do you want to try another problem?"),
      DialogButtons::YesNoCancel);
  if (more == DialogAnswer::Yes) {
    SmartNext(state, ports);
    return;
  }
  if (more != DialogAnswer::No) return;
  const DialogAnswer exit = ports.Dialogs.Ask(
      DialogIcon::Question, LUMETRA_TR("FeedbackText", "Exit"),
      LUMETRA_TR("FeedbackText", "Do you want to exit now?"), DialogButtons::YesNoCancel);
  if (exit == DialogAnswer::Yes) ExitProgram(state, ports);
}

// ---- Summary and illustration ----

// The given (first 1) or subgoal (first 10) rows of the workspace up to the first empty box.
void AppendRows(const TutorState& state, int first, std::string_view intro,
                std::vector<std::string>& items) {
  if (state.Workspace[first].Topic.IsBlank()) return;
  items.emplace_back();
  items.emplace_back(intro);
  for (int w = first; w < first + 9; ++w) {
    const TopicEntry& entry = state.Workspace[w];
    if (entry.Topic.IsBlank()) break;
    items.push_back(Fill(LUMETRA_TR("FeedbackText", "  %1 is %2  (%3)"),
                         {ShownTopic(entry.Topic.TrimmedView()), ShownNumber(Str(entry.Value)),
                          ShownStateName(entry.State)}));
  }
}

// What the illustration asks the student to find, for formulas 1 to 12.
constexpr std::array<const char*, 12> kQueries = {
    LUMETRA_TR_NOOP("Illustration", "mean"),          LUMETRA_TR_NOOP("Illustration", "sd"),
    LUMETRA_TR_NOOP("Illustration", "variance"),      LUMETRA_TR_NOOP("Illustration", "squares"),
    LUMETRA_TR_NOOP("Illustration", "z-score."),      LUMETRA_TR_NOOP("Illustration", "z-score."),
    LUMETRA_TR_NOOP("Illustration", "s-score."),
    LUMETRA_TR_NOOP("Illustration", "percent-below"),
    LUMETRA_TR_NOOP("Illustration", "percent-below"),
    LUMETRA_TR_NOOP("Illustration", "percent-above"),
    LUMETRA_TR_NOOP("Illustration", "score"),
    LUMETRA_TR_NOOP("Illustration", "percent-between")};

// How a total read off the score data is found, by the problem's data form (2 raw scores, 3 scores
// with frequencies, 4 ranges with frequencies); empty for any other topic.
std::string DataTotalInWords(std::string_view topic, char dataForm) {
  const bool raw = dataForm == '2';
  const std::string each = dataForm == '4' ? "each range's midpoint" : "each score";
  if (topic == "number") {
    return raw ? "number = how many scores there are: count them."
               : "number = how many scores there are: add up the frequencies.";
  }
  if (topic == "total-scores") {
    return raw ? "total-scores = the sum of the scores: add them all up."
               : "total-scores = the sum of " + each + " times its frequency.";
  }
  if (topic == "total-squares") {
    return raw ? "total-squares = the sum of the squared scores: square each score, then add them all up."
               : "total-squares = the sum of " + each + " squared, times its frequency.";
  }
  return {};
}

// A subgoal without a formula picture (a total read off the data) is named, and how it is found
// said in words, where the picture would be.
void DescribeDataTotal(const TutorState& state, const TopicEntry& entry, Illustration& picture) {
  if (picture.Picture) return;
  const std::string type = CurrentProblemType(state);
  const std::string topic = entry.Topic.Trimmed();
  std::string words = DataTotalInWords(topic, type.empty() ? '1' : type.back());
  if (words.empty()) return;
  picture.QueryLbl = topic;
  picture.FormulaWords = std::move(words);
}

// The subgoals of the tutor's solution that the student has not written down.
std::vector<std::string> MissingSubgoals(const TutorState& state) {
  std::vector<std::string> topics;
  for (int c = 1; c <= state.SolutionCount; ++c) {
    if (state.Solution[c].State == Subgoal_Topic_Missing) topics.push_back(state.Solution[c].Topic.Trimmed());
  }
  return topics;
}

// Trimmed topic & ", " over the solution entries that pass the test.
template <typename Test>
std::string TopicList(const TutorState& state, Test test) {
  std::string list;
  for (int c = 1; c <= state.SolutionCount; ++c) {
    if (test(state.Solution[c])) list += ShownTopic(state.Solution[c].Topic.TrimmedView()) + ", ";
  }
  return list;
}

}  // namespace

void CheckWork(TutorState& state, const WorkspaceBoxes& boxes, TutorPorts& ports) {
  ReadWorkspace(state, boxes);
  EvaluateWorkspace(state, boxes);
  if (CheckGivensAndGoal(state, ports)) DiagnoseSolution(state, boxes, ports);
}

bool CheckGivensAndGoal(TutorState& state, TutorPorts& ports) {
  const std::optional<Report> report = FirstGivenOrGoalProblem(state);
  if (!report) return true;
  StoreLines(state, report->Lines);
  Feedback feedback;
  feedback.Headline = report->Headline;
  feedback.ExplainList = report->Lines;
  feedback.ExplainList.emplace_back(" ");
  ports.Response.ShowResponse(feedback);
  return false;
}

DiagnosisCase ChooseCase(const TutorState& state) {
  DiagnosisCase chosen;
  std::string prefix;
  switch (state.Workspace[0].State) {
    case Goal_Value_Missing:
      prefix = "G_V_M";
      break;
    case Goal_Value_Wrong:
      prefix = "G_V_W";
      break;
    case Goal_Value_Right:
      prefix = "G_V_R";
      break;
    default:
      return chosen;  // the givens-and-goal check reports every other goal state
  }
  if (prefix != "G_V_R") chosen.F = FirstGoalEntry(state);
  chosen.Code = prefix + ", " + SubgoalHalf(state, chosen.F);
  return chosen;
}

void DiagnoseSolution(TutorState& state, const WorkspaceBoxes& boxes, TutorPorts& ports) {
  const DiagnosisCase chosen = ChooseCase(state);
  if (chosen.Code.empty()) return;
  if (chosen.Code == kAllRight) {
    Congratulate(state, ports);
    return;
  }
  const std::string w = state.Workspace[chosen.F].Topic.Trimmed();
  CaseFeedback words = FeedbackFor(chosen.Code, ShownTopic(w),
                                   ShownTopic(state.Solution[chosen.F].Topic.TrimmedView()),
                                   ShownTopic(state.Workspace[0].Topic.TrimmedView()));
  if (std::string hint = SlipHint(state, boxes, chosen); !hint.empty()) {
    words.Words.Lines.push_back(std::move(hint));
  }
  StoreLines(state, words.Words.Lines);

  Feedback feedback;
  feedback.Headline = words.Words.Headline;
  feedback.ExplainList.emplace_back(" ");
  feedback.ExplainList.insert(feedback.ExplainList.end(), words.Words.Lines.begin(),
                              words.Words.Lines.end());
  feedback.ExplainList.emplace_back(" ");
  for (std::string& item : WriteSummary(state, boxes)) {
    feedback.ExplainList.push_back(std::move(item));
  }
  feedback.MoreVisible = words.Illustrate;
  if (words.Illustrate) {
    feedback.Picture = PrepareIllustration(state, state.Solution[chosen.F].Formula);
    DescribeDataTotal(state, state.Solution[chosen.F], feedback.Picture);
  }
  // "Would you like to add these steps as subgoals?" comes with the answers Yes and No.
  if (chosen.Code == "G_V_R, S_T_M") feedback.OfferedSubgoals = MissingSubgoals(state);
  ports.Response.ShowResponse(feedback);

  if (words.Remedy) RunTutorAction(state, RecommendAction(state, TopicIndex(w)), ports.Windows);
}

std::vector<std::string> WriteSummary(const TutorState& state, const WorkspaceBoxes& boxes) {
  const TopicEntry& goal = state.Workspace[0];
  std::vector<std::string> items;
  items.emplace_back();
  items.push_back(Fill(LUMETRA_TR("FeedbackText", "You think the goal of this problem is %1"),
                       {ShownTopic(goal.Topic.TrimmedView())}));
  items.push_back(Trim(boxes.AnswerText).empty()
                      ? LUMETRA_TR("FeedbackText", "The final solution is still unknown.")
                      : Fill(LUMETRA_TR("FeedbackText", "The final solution you find is %1"),
                             {ShownNumber(Str(goal.Value))}));
  items.push_back(Fill(LUMETRA_TR("FeedbackText", "Comment: %1"), {ShownStateName(goal.State)}));
  AppendRows(
      state, 1,
      LUMETRA_TR("FeedbackText", "The given information you extracted from the problem includes: "),
      items);
  AppendRows(
      state, 10,
      LUMETRA_TR("FeedbackText", "The subgoals you calculated as intermediate steps include: "),
      items);
  return items;
}

Illustration PrepareIllustration(const TutorState& state, int formula) {
  Illustration picture;
  if (formula >= 1 && formula <= static_cast<int>(kQueries.size())) {
    picture.Picture = formula - 1;
    picture.QueryLbl = Translated("Illustration", kQueries[formula - 1]);
  }
  picture.KnownLbl = TopicList(state, [](const TopicEntry& e) {
    return e.State == Given_Value_Right || e.State == Subgoal_Value_Right;
  });
  const int goal = FirstGoalEntry(state);
  picture.GoalLbl = goal > 0 ? ShownTopic(state.Solution[goal].Topic.TrimmedView()) : std::string();
  picture.SubgoalLbl =
      Trim(TopicList(state, [](const TopicEntry& e) { return e.Role.TrimmedView() == "calc"; }));
  return picture;
}

}  // namespace lumetra
