#include "tutor/evaluation.h"

#include <array>
#include <string>

#include "core/shared_state.h"
#include "core/text.h"
#include "core/tutor_state.h"
#include "tutor/calculation.h"

namespace lumetra {

namespace {

constexpr int kRows = 9;
constexpr int kFirstGiven = 1;
constexpr int kFirstSubgoal = 10;

bool IsBlank(const std::string& text) { return Trim(text).empty(); }

void ReadEntry(TopicEntry& entry, const std::string& caption, const std::string& text,
               std::string_view role) {
  entry.Topic = Trim(caption);
  entry.Value = ToSingle(Val(text));
  entry.Role = role;
  entry.State = 0;
}

// The first box of a group (given or subgoal) whose caption names the topic; none without one.
const std::string* FirstBoxText(const std::array<std::string, kRows>& captions,
                                const std::array<std::string, kRows>& texts,
                                std::string_view topic) {
  for (int i = 0; i < kRows; ++i) {
    if (TrimView(captions[i]) == topic) return &texts[i];
  }
  return nullptr;
}

// Follows the student's work through: each value of the tutor's run that the student has written
// in the box the tutor compares with it, and that is accepted there, joins its topic's values as
// typed, so that what the tutor works out from it next also counts.
class FollowThrough final : public RouteHook {
 public:
  // The tutor's solution is kept as it is now: the run works in the state's own table.
  FollowThrough(const TutorState& state, const WorkspaceBoxes& boxes)
      : solution_(state.Solution), solutionCount_(state.SolutionCount), boxes_(boxes) {}

  void Reached(std::string_view topic, ValueRoutes& routes) override {
    const std::string* text = StudentText(topic);
    if (text == nullptr || IsBlank(*text)) return;
    if (IsAcceptedValue(*text, routes.All())) routes.Add(Val(*text));
  }

 private:
  // The box the evaluation compares the tutor's entry of the topic with: the goal box for the
  // goal, the first given box for a given, the first subgoal box for a subgoal (a total of the
  // data may also stand among the givens).
  const std::string* StudentText(std::string_view topic) const {
    for (int c = 1; c <= solutionCount_ && c < static_cast<int>(solution_.size()); ++c) {
      const TopicEntry& entry = solution_[c];
      if (entry.Topic.TrimmedView() != topic) continue;
      const std::string_view role = entry.Role.TrimmedView();
      if (role == "goal") return TrimView(boxes_.FQLbl) == topic ? &boxes_.AnswerText : nullptr;
      if (role == "given") return FirstBoxText(boxes_.GivenLbl, boxes_.GivenText, topic);
      if (const std::string* text = FirstBoxText(boxes_.SubgoalLbl, boxes_.SubgoalText, topic)) {
        return text;
      }
      return entry.Formula == 0 ? FirstBoxText(boxes_.GivenLbl, boxes_.GivenText, topic) : nullptr;
    }
    return nullptr;
  }

  const decltype(TutorState::Solution) solution_;
  const int solutionCount_;
  const WorkspaceBoxes& boxes_;
};

// The state codes of one group: given (11 to 16) or subgoal (21 to 26), by their base 10 or 20.
struct Group {
  std::string_view Role;
  int First;  // first workspace index of the group
  const std::array<std::string, kRows>& Texts;
  int Base;
};

std::int16_t Code(int base, int kind) { return static_cast<std::int16_t>(base + kind); }

// Each tutor entry of the group's role looks for the first student box with its topic; a box
// that no tutor entry claimed names a wrong topic.
void EvaluateGroup(TutorState& state, const ReworkedSolution& followed, const Group& group) {
  for (int c = 1; c <= state.SolutionCount; ++c) {
    TopicEntry& tutor = state.Solution[c];
    if (tutor.Role.TrimmedView() != group.Role) continue;
    for (int w = group.First; w < group.First + kRows; ++w) {
      TopicEntry& student = state.Workspace[w];
      if (tutor.Topic.TrimmedView() != student.Topic.Trimmed()) {
        tutor.State = Code(group.Base, 1);  // Topic_Missing
        continue;
      }
      std::int16_t code = Code(group.Base, 5);  // Value_Wrong
      if (SameValue(RightValues(followed, tutor), group.Texts[w - group.First]) == ValueRight) {
        code = Code(group.Base, 6);
      } else if (student.Value == 0 && IsBlank(group.Texts[w - group.First])) {
        code = Code(group.Base, 4);
      }
      tutor.State = student.State = code;
      break;
    }
  }
  for (int w = group.First; w < group.First + kRows; ++w) {
    TopicEntry& student = state.Workspace[w];
    if (!student.Topic.IsBlank() && student.State == 0) student.State = Code(group.Base, 2);
  }
}

// A count or total that the tutor reads from the data may also stand among the givens: a problem's
// text may state it ("a class of 10 students"), and a student who lists it there with its right
// value is right. Its subgoal then counts as found.
void AcceptDataTotalsAmongGivens(TutorState& state, const ReworkedSolution& followed,
                                 const WorkspaceBoxes& boxes) {
  for (int w = kFirstGiven; w < kFirstGiven + kRows; ++w) {
    TopicEntry& student = state.Workspace[w];
    if (student.State != Given_Topic_Wrong) continue;
    for (int c = 1; c <= state.SolutionCount; ++c) {
      TopicEntry& tutor = state.Solution[c];
      const std::string_view topic = tutor.Topic.TrimmedView();
      const bool dataTotal = tutor.Role.TrimmedView() == "calc" && tutor.Formula == 0 &&
                             (topic == "number" || topic == "total-scores" ||
                              topic == "total-squares");
      if (!dataTotal || topic != student.Topic.TrimmedView()) continue;
      if (SameValue(RightValues(followed, tutor), boxes.GivenText[w - kFirstGiven]) != ValueRight) {
        break;
      }
      student.State = Given_Value_Right;
      if (tutor.State == Subgoal_Topic_Missing) tutor.State = Subgoal_Value_Right;
      break;
    }
  }
}

void EvaluateGoal(TutorState& state, const ReworkedSolution& followed, const WorkspaceBoxes& boxes) {
  TopicEntry& student = state.Workspace[0];
  TopicEntry* tutor = nullptr;
  for (int c = 1; c <= state.SolutionCount && tutor == nullptr; ++c) {
    if (state.Solution[c].Role.TrimmedView() == "goal") tutor = &state.Solution[c];
  }
  // Without a solved problem there is no goal to match, so any named goal is wrong.
  const std::string goalTopic = tutor == nullptr ? std::string() : tutor->Topic.Trimmed();
  std::int16_t code = Goal_Topic_Wrong;
  if (IsBlank(boxes.FQLbl)) {
    code = Goal_Topic_Missing;
  } else if (tutor != nullptr && goalTopic == student.Topic.Trimmed()) {
    const bool right = SameValue(RightValues(followed, *tutor), boxes.AnswerText) == ValueRight;
    code = IsBlank(boxes.AnswerText) ? Goal_Value_Missing : right ? Goal_Value_Right : Goal_Value_Wrong;
  }
  student.State = code;
  if (tutor != nullptr) tutor->State = code;
}

// Writes the entries of one role into the rows of a group, in table order, as far as the rows go.
void ShowRole(const TutorState& state, std::string_view role,
              std::array<std::string, kRows>& captions, std::array<std::string, kRows>& texts) {
  int k = 0;
  for (int c = 1; c <= state.SolutionCount && k < kRows; ++c) {
    const TopicEntry& entry = state.Solution[c];
    if (entry.Role.TrimmedView() != role) continue;
    captions[k] = entry.Topic.Trimmed();
    texts[k] = ShownValue(entry.Routes.Table);
    ++k;
  }
}

}  // namespace

void ReadWorkspace(TutorState& state, const WorkspaceBoxes& boxes) {
  ReadEntry(state.Workspace[0], boxes.FQLbl, boxes.AnswerText, "goal");
  for (int i = 0; i < kRows; ++i) {
    ReadEntry(state.Workspace[kFirstGiven + i], boxes.GivenLbl[i], boxes.GivenText[i], "given");
    ReadEntry(state.Workspace[kFirstSubgoal + i], boxes.SubgoalLbl[i], boxes.SubgoalText[i], "calc");
  }
  state.WorkspaceCount = 18;
}

ReworkedSolution FollowedThrough(TutorState& state, const WorkspaceBoxes& boxes) {
  FollowThrough hook(state, boxes);
  return Rework(state, {}, &hook);
}

void EvaluateWorkspace(TutorState& state, const WorkspaceBoxes& boxes) {
  const ReworkedSolution followed = FollowedThrough(state, boxes);
  EvaluateGoal(state, followed, boxes);
  EvaluateGroup(state, followed, {"given", kFirstGiven, boxes.GivenText, 10});
  EvaluateGroup(state, followed, {"calc", kFirstSubgoal, boxes.SubgoalText, 20});
  AcceptDataTotalsAmongGivens(state, followed, boxes);
}

ValueRoutes RightValues(const ReworkedSolution& followed, const TopicEntry& tutor) {
  ValueRoutes routes = tutor.Routes;
  if (const ValueRoutes* more = followed.Find(tutor.Topic.TrimmedView())) {
    for (const double value : more->All()) routes.Add(value);
  }
  return routes;
}

int SameValue(const ValueRoutes& tutorValue, std::string_view studentText) {
  return IsAcceptedValue(studentText, tutorValue.All()) ? ValueRight : ValueWrong;
}

const std::string& ValueText(const WorkspaceBoxes& boxes, int w) {
  const auto in = [w](int first) { return w >= first && w < first + kRows; };
  if (in(kFirstSubgoal)) return boxes.SubgoalText[w - kFirstSubgoal];
  if (in(kFirstGiven)) return boxes.GivenText[w - kFirstGiven];
  return boxes.AnswerText;
}

WorkspaceBoxes ClearWorkspace() { return WorkspaceBoxes{}; }

WorkspaceBoxes ShowSolution(const TutorState& state) {
  WorkspaceBoxes boxes;
  ShowRole(state, "given", boxes.GivenLbl, boxes.GivenText);
  ShowRole(state, "calc", boxes.SubgoalLbl, boxes.SubgoalText);
  for (int c = 1; c <= state.SolutionCount; ++c) {
    const TopicEntry& entry = state.Solution[c];
    if (entry.Role.TrimmedView() != "goal") continue;
    boxes.FQLbl = entry.Topic.Trimmed();
    boxes.AnswerText = ShownValue(entry.Routes.Table);
  }
  return boxes;
}

}  // namespace lumetra
