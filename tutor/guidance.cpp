#include "tutor/guidance.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/phrasebook.h"
#include "core/problem_bank.h"
#include "core/problem_markers.h"
#include "core/shared_state.h"
#include "core/text.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "core/user_record.h"
#include "tutor/calculation.h"
#include "tutor/evaluation.h"
#include "tutor/variants.h"

namespace lumetra {

namespace {

// ---- Tutor actions ----

struct ActionRow {
  int Code;
  std::string_view Category;
  std::string_view Lesson;
  std::string_view Detail;
  bool OpensWindow;
};

// Every action: what it logs and whether it has a window. 115 and the probing exercises 21 to 26
// have no menu item; they are there so that later windows can reach them.
constexpr std::array<ActionRow, 30> kActions = {{
    {1, "Explain", "Mean", "", true},
    {2, "Explain", "SD", "", true},
    {3, "Explain", "ND", "", true},
    {4, "Explain", "Z-score", "", true},
    {5, "Explain", "S-score", "", true},
    {6, "Explain", "Percent", "", true},
    {11, "Compute", "Mean", "Value", false},
    {12, "Compute", "Mean", "Score", true},
    {13, "Compute", "Mean", "Freq", true},
    {14, "Compute", "Mean", "Range", true},
    {15, "Compute", "SD", "Value", true},
    {16, "Compute", "SD", "Range", true},
    {17, "Compute", "Z-score", "Value", true},
    {18, "Compute", "S-score", "Value", true},
    {19, "Compute", "S-score", "Value", false},
    {110, "Compute", "Percent", "ZtoA", true},
    {111, "Compute", "Percent", "AtoZ", true},
    {112, "Compute", "Percent", "Compare", true},
    {113, "Compute", "Percent", "", false},
    {114, "Compute", "Percent", "Above", false},
    {ComputePercentBetween, "Compute", "Percent", "Between", false},
    {116, "Compute", "Score", "", false},
    {117, "Compute", "Freq", "", false},
    {118, "Compute", "Range", "", false},
    {FirstProbingTest + 0, "ProbingTest", "Mean", "", true},
    {FirstProbingTest + 1, "ProbingTest", "Sd", "", true},
    {FirstProbingTest + 2, "ProbingTest", "Z-score", "", true},
    {FirstProbingTest + 3, "ProbingTest", "S-score", "", true},
    {FirstProbingTest + 4, "ProbingTest", "Percent", "", true},
    {FirstProbingTest + 5, "ProbingTest", "Percent-Between", "", true},
}};

const ActionRow* FindAction(int code) {
  for (const ActionRow& row : kActions) {
    if (row.Code == code) return &row;
  }
  return nullptr;
}

bool IsExplainLesson(int code) { return code == 1 || code == 2 || (code >= 4 && code <= 6); }

bool IsProbingTest(int code) { return code >= FirstProbingTest && code < FirstProbingTest + 6; }

// ---- Topic tables and the student model ----

using ModelField = std::int16_t UserRecord::*;

struct TopicRow {
  int Explain;
  int Compute;
  std::string_view Lesson;
  ModelField Field;
};

// Indexed by topic number 1 to 18; row 0 stands for every other topic.
constexpr std::array<TopicRow, 19> kTopics = {{
    {0, 0, "", nullptr},
    {1, 12, "Mean", &UserRecord::MeanSkill},        // mean
    {1, 12, "Mean", &UserRecord::MeanSkill},        // mean2
    {2, 15, "SD", &UserRecord::SDSkill},            // sd
    {2, 15, "SD", &UserRecord::SDSkill},            // sd2
    {4, 17, "Z-score", &UserRecord::ZScoreSkill},   // score
    {4, 17, "Z-score", &UserRecord::ZScoreSkill},   // score2
    {4, 17, "Z-score", &UserRecord::ZScoreSkill},   // z-score
    {4, 17, "Z-score", &UserRecord::ZScoreSkill},   // z-score2
    {5, 18, "S-score", &UserRecord::SScoreSkill},   // t-score
    {1, 13, "Mean", &UserRecord::FreqForm},         // total-scores
    {2, 16, "SD", &UserRecord::RangeForm},          // total-squares
    {1, 13, "Mean", &UserRecord::FreqForm},         // number
    {6, 110, "Percent", &UserRecord::PercentSkill}, // percent-below
    {6, 111, "Percent", &UserRecord::PercentSkill}, // percent-above
    {6, 112, "Percent", &UserRecord::PercentSkill}, // percent-between
    {2, 16, "SD", &UserRecord::SDSkill},            // variance
    {6, 110, "Percent", &UserRecord::PercentSkill}, // percent-below2
    {6, 111, "Percent", &UserRecord::PercentSkill}, // percent-above2
}};

const TopicRow& Topic(int topic) {
  return topic >= 1 && topic < static_cast<int>(kTopics.size()) ? kTopics[topic] : kTopics[0];
}

struct NamedField {
  char Code;  // the letter or digit of a problem type code
  std::string_view Name;
  ModelField Field;
};

// The seven skills in the order Smart Next considers them, then the four data forms.
constexpr std::array<NamedField, 7> kSkills = {{
    {'M', "mean", &UserRecord::MeanSkill},
    {'D', "sd", &UserRecord::SDSkill},
    {'Z', "z-score", &UserRecord::ZScoreSkill},
    {'S', "s-score", &UserRecord::SScoreSkill},
    {'P', "percent", &UserRecord::PercentSkill},
    {'C', "compare", &UserRecord::CompareSkill},
    {'T', "transform", &UserRecord::TransformSkill},
}};
constexpr std::array<NamedField, 4> kForms = {{
    {'1', "value", &UserRecord::ValueForm},
    {'2', "score", &UserRecord::ScoreForm},
    {'3', "freq", &UserRecord::FreqForm},
    {'4', "range", &UserRecord::RangeForm},
}};

template <std::size_t N>
std::string_view NameOf(const std::array<NamedField, N>& fields, char code) {
  for (const NamedField& field : fields) {
    if (field.Code == code) return field.Name;
  }
  return {};
}

template <std::size_t N>
ModelField FieldNamed(const std::array<NamedField, N>& fields, std::string_view name) {
  for (const NamedField& field : fields) {
    if (field.Name == name) return field.Field;
  }
  return nullptr;
}

// The first letter (or digit) whose status is Start, else Fail, else Known, else Nil; "W" when
// every kind is Applied (or holds a status outside the model).
template <std::size_t N>
char FirstToPractise(const UserRecord& record, const std::array<NamedField, N>& fields) {
  for (const int status : {Start, Fail, Known, Nil}) {
    for (const NamedField& field : fields) {
      if (record.*field.Field == status) return field.Code;
    }
  }
  return 'W';
}

// ---- Showing a problem ----

// The text before the first blank of d; the token and that blank leave d.
std::string TakeToken(std::string& d) {
  const auto blank = d.find(' ');
  std::string token = d.substr(0, blank);
  d.erase(0, blank == std::string::npos ? d.size() : blank + 1);
  return token;
}

// The situation window has ten rows for pairs; a problem made in the editor may hold more.
constexpr int kSituationPairRows = 10;

void ShowProblemData(const ProblemRec& problem, SituationView& situation) {
  const std::string type = problem.ProbType.Trimmed();
  const char form = type.empty() ? ' ' : type.back();
  std::string d = Trim(problem.Data) + " ";
  if (form == '1') {
    situation.ShowDataFrames(false, false);
  } else if (form == '2') {
    situation.ShowDataFrames(false, true);
    situation.SetDataText(ShownNumbers(d));
  } else if (d != " ") {
    situation.ShowDataFrames(true, false);
    for (int k = 1; !d.empty(); ++k) {
      const std::string score = TakeToken(d);
      const std::string freq = TakeToken(d);
      if (k <= kSituationPairRows) situation.SetPair(k, ShownNumbers(score), ShownNumbers(freq));
    }
  }
}

// Problem n's texts, type, number and data in the situation window.
void PresentProblem(const TutorState& state, const ProblemRec& problem, int n,
                    SituationView& situation) {
  situation.SetProblemTexts(ShownProblemText(problem.Situation, problem),
                            ShownProblemText(problem.Query, problem), problem.ProbType.Trimmed(),
                            n == VariantSlot ? ProblemNumberText(state, n) : Str(n));
  ShowProblemData(problem, situation);
}

// Solves problem n afresh and empties the workspace window.
void PrepareProblem(TutorState& state, int n, TutorPorts& ports) {
  ResetSolution(state);
  SolveProblem(state, n, ports.Dialogs);
  ports.Windows.ApplyWorkspace(ClearWorkspace());
}

// Every kind of problem is done: the student may go on with the current problem on new numbers.
void OfferVariant(TutorState& state, int current, TutorPorts& ports) {
  state.CurProblem = current;
  if (!NoVariantReason(state).empty()) return;
  const int n = current == VariantSlot ? state.VariantOf : current;
  const DialogAnswer answer = ports.Dialogs.Ask(
      DialogIcon::Question, LUMETRA_TR("GuidanceText", "More"),
      Fill(LUMETRA_TR("GuidanceText", "Do you want to practise problem %1 again with new numbers?"),
           {std::to_string(n)}),
      DialogButtons::YesNo);
  if (answer == DialogAnswer::Yes) PracticeVariant(state, ports);
}

void ShowStep(TutorState& state, TutorPorts& ports) {
  ShowProblem(state, state.CurProblem, ports.Situation);
  PrepareProblem(state, state.CurProblem, ports);
  ports.Windows.ShowMainWindow();
}

// The record could not be saved at the exit: the student decides whether to leave without it.
bool ExitWithoutSaving(const FileOutcome& saved, UserDialogs& dialogs) {
  const std::string question = Fill(
      LUMETRA_TR(
          "GuidanceText",
          "Your progress could not be saved in the user record file %1: %2.\n\nDo you want to exit "
          "without saving?"),
      {saved.File, saved.Reason});
  return dialogs.Ask(DialogIcon::Exclamation, LUMETRA_TR("GuidanceText", "User Record"), question,
                     DialogButtons::YesNoKeep) == DialogAnswer::Yes;
}

// The kind of problem a pattern of FindProblem asks for, as the status bar names it.
std::string KindName(const std::string& pattern) {
  if (pattern.back() == 'W')
    return Fill(LUMETRA_TR("GuidanceText", "type %1"), {pattern.substr(0, 1)});
  if (pattern.front() == 'W')
    return Fill(LUMETRA_TR("GuidanceText", "data form %1"), {pattern.substr(1)});
  return Fill(LUMETRA_TR("GuidanceText", "type %1"), {pattern});
}

}  // namespace

void RunTutorAction(TutorState& state, int code, TutorWindows& windows) {
  const ActionRow* action = FindAction(code);
  if (action == nullptr) return;
  LogActivity(state, action->Category, action->Lesson, action->Detail);
  if (IsExplainLesson(code)) state.LessonTopic = code;
  if (IsProbingTest(code)) state.ExerciseNo = code - FirstProbingTest + 1;
  if (action->OpensWindow) windows.OpenTutorWindow(code);
}

int TutorActionFor(int mode, int topic) {
  if (mode == 1) return Topic(topic).Explain;
  if (mode == 2) return Topic(topic).Compute;
  return 0;
}

int SkillStatus(const TutorState& state, int topic) {
  const ModelField field = Topic(topic).Field;
  return field == nullptr ? static_cast<int>(Start) : state.UserRec.*field;
}

std::string LessonName(int topic) { return std::string(Topic(topic).Lesson); }

int HasStudied(const TutorState& state, int mode, int topic) {
  const std::string_view category = mode == 1 ? "Explain" : mode == 2 ? "Compute" : "";
  const std::string lesson = LessonName(topic);
  if (category.empty() || lesson.empty()) return 2;
  for (int i = 1; i <= state.ActivityCount; ++i) {
    const ActivityEntry& entry = state.ActivityLog[i];
    if (entry.Category.TrimmedView() == category && entry.Lesson.TrimmedView() == lesson) return 1;
  }
  return 2;
}

int RecommendAction(const TutorState& state, int topic) {
  switch (SkillStatus(state, topic)) {
    case Fail:
      return TutorActionFor(1, topic);
    case Known:
      return TutorActionFor(2, topic);
    case Applied:
      return 0;
    default:
      if (HasStudied(state, 1, topic) != 1) return TutorActionFor(1, topic);
      return HasStudied(state, 2, topic) == 1 ? 0 : TutorActionFor(2, topic);
  }
}

void UpdateStudentModel(TutorState& state, std::string_view typeCode, int status) {
  const std::string code = Trim(typeCode);
  if (code.empty()) return;
  SetSkill(state, NameOf(kSkills, code.front()), status);
  SetSkill(state, NameOf(kForms, code.back()), status);
}

void SetSkill(TutorState& state, std::string_view name, int status) {
  ModelField field = FieldNamed(kSkills, name);
  if (field == nullptr) field = FieldNamed(kForms, name);
  if (field != nullptr) state.UserRec.*field = static_cast<std::int16_t>(status);
}

std::string NextProblemType(const TutorState& state) {
  return {FirstToPractise(state.UserRec, kSkills), FirstToPractise(state.UserRec, kForms)};
}

void SmartNext(TutorState& state, TutorPorts& ports) {
  const int current = state.CurProblem;
  const std::string wanted = NextProblemType(state);
  int n = FindProblem(state, wanted, ports.Dialogs);
  if (n <= 0 && wanted == "WW") {
    OfferVariant(state, current, ports);
    return;
  }
  // A bank without the kind wanted (a teacher's own, or the built-in one, which has no S3) still
  // gives the student a problem: the first of the same type if there is one, else problem 1.
  if (n <= 0 && state.ProblemCount >= 1) {
    const std::string sameType{wanted.front(), 'W'};
    if (wanted.front() != 'W') n = FindProblem(state, sameType, ports.Dialogs);
    if (n <= 0) n = 1;
    ports.Windows.ShowStatusMessage(Fill(
        LUMETRA_TR(
            "GuidanceText",
            "The bank has no problem of %1, the kind wanted next; problem %2 is shown instead."),
        {KindName(wanted), std::to_string(n)}));
  }
  if (n <= 0) return;
  ShowProblem(state, n, ports.Situation);
  PrepareProblem(state, n, ports);
}

// Stepping from a variant steps from the problem it varies.
void NextProblem(TutorState& state, TutorPorts& ports) {
  if (state.ProblemCount < 1) return;
  if (state.CurProblem == VariantSlot) state.CurProblem = state.VariantOf;
  state.CurProblem += 1;
  if (state.CurProblem > state.ProblemCount) state.CurProblem = 1;
  ShowStep(state, ports);
}

void PreviousProblem(TutorState& state, TutorPorts& ports) {
  if (state.ProblemCount < 1) return;
  if (state.CurProblem == VariantSlot) state.CurProblem = state.VariantOf;
  state.CurProblem -= 1;
  if (state.CurProblem < 1 || state.CurProblem > state.ProblemCount) {
    state.CurProblem = state.ProblemCount;
  }
  ShowStep(state, ports);
}

// The texts name their numbers through markers; the student reads them filled.
void ShowProblem(TutorState& state, int n, SituationView& situation) {
  if (n < 1 || n > VariantSlot) return;
  state.CurProblem = n;
  const ProblemRec& problem = state.ProblemBank[n];
  PresentProblem(state, problem, n, situation);
  NoVariantReason(state);  // found now, while the problem is shown, rather than at the menu
  const std::string detail =
      n == VariantSlot ? "Variant " + std::to_string(state.VariantOf) : Str(n);
  LogActivity(state, "Problem", problem.ProbType.Trimmed(), detail);
}

void PracticeVariant(TutorState& state, TutorPorts& ports) {
  if (!NoVariantReason(state).empty()) return;
  const int n = state.CurProblem == VariantSlot ? state.VariantOf : state.CurProblem;
  std::optional<ProblemRec> variant = MakeVariant(state.ProblemBank[n], state.VariantRandom);
  if (!variant) {
    ports.Dialogs.Inform(
        DialogIcon::Information, LUMETRA_TR("GuidanceText", "Variant"),
        Fill(LUMETRA_TR("GuidanceText",
                        "No variant of problem %1 could be made. Try another problem."),
             {std::to_string(n)}));
    return;
  }
  state.ProblemBank[VariantSlot] = std::move(*variant);
  state.VariantOf = n;
  ShowProblem(state, VariantSlot, ports.Situation);
  PrepareProblem(state, VariantSlot, ports);
  ports.Windows.ShowMainWindow();
}

void RefreshProblem(TutorState& state, TutorPorts& ports) {
  const int n = state.CurProblem;
  if (n < 1 || n > state.ProblemCount || n > ProblemBankSize) return;
  PresentProblem(state, state.ProblemBank[n], n, ports.Situation);
  ResetSolution(state);
  SolveProblem(state, n, ports.Dialogs);
}

void RecordSolvedProblem(TutorState& state, std::string_view typeCode, UserDialogs& dialogs) {
  UpdateStudentModel(state, typeCode, Applied);
  const int n = state.CurProblem;
  if (n >= 1 && n <= VariantSlot) {
    const ProblemRec& problem = state.ProblemBank[n];
    const bool variant = n == VariantSlot;
    SolvedProblem solved{variant ? state.VariantOf : n, variant, problem.ProbType.Trimmed(),
                         ShownProblemText(problem.Query, problem)};
    std::vector<SolvedProblem>& list = state.SolvedProblems;
    if (std::find(list.begin(), list.end(), solved) == list.end()) list.push_back(solved);
  }
  SaveUserRecord(state, dialogs);
}

void ExitProgram(TutorState& state, TutorPorts& ports) {
  const FileOutcome saved = WriteUserRecord(state);
  if (!saved.Ok && !ExitWithoutSaving(saved, ports.Dialogs)) return;
  ports.Windows.CloseFrame();
}

}  // namespace lumetra
