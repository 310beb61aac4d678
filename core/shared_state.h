#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/fixed_text.h"

namespace lumetra {

struct TutorState;

// A value of the tutor's, unrounded, by every route a careful student may take. Table is the
// tutor's own, as its solution shows it: through the program's z-table, an area read at the lower
// neighbouring entry and a half-way z rounded to even. Others holds every other value a careful
// student reaches: the other neighbouring entry, a half-way z rounded the other way, the exact
// normal curve and, while work is followed through, the student's own accepted values and what
// follows from them. Values differ only past a conversion between a z-score and an area or a
// value the student typed.
struct ValueRoutes {
  // More values than this are never needed: a formula reads at most three topics and at most one
  // conversion lies on each path, so the bank's problems stay far below it.
  static constexpr std::size_t Capacity = 64;

  double Table = 0;
  std::vector<double> Others;

  ValueRoutes() = default;
  explicit ValueRoutes(double table, std::initializer_list<double> others = {});

  // Adds a value unless it is not finite, is already held or the list is full.
  void Add(double value);
  // Table, then the others.
  std::vector<double> All() const;
};

// One topic with its value: a row of the student's workspace or of the tutor's solution table.
// Value is single precision, as it is shown and stored; the tutor computes and judges with the
// unrounded Routes of its solution entries (the workspace's hold nothing there).
struct TopicEntry {
  FixedText<18> Topic;
  float Value = 0;
  FixedText<5> Role;  // "nil", "given", "calc" or "goal"
  std::int16_t Formula = 0;
  std::int16_t State = 0;
  ValueRoutes Routes;
};

// Evaluation state codes; 0 means not evaluated.
enum StateCode : std::int16_t {
  Goal_Topic_Missing = 1,
  Goal_Topic_Wrong = 2,
  Goal_Topic_Right = 3,
  Goal_Value_Missing = 4,
  Goal_Value_Wrong = 5,
  Goal_Value_Right = 6,
  Given_Topic_Missing = 11,
  Given_Topic_Wrong = 12,
  Given_Topic_Right = 13,
  Given_Value_Missing = 14,
  Given_Value_Wrong = 15,
  Given_Value_Right = 16,
  Subgoal_Topic_Missing = 21,
  Subgoal_Topic_Wrong = 22,
  Subgoal_Topic_Right = 23,
  Subgoal_Value_Missing = 24,
  Subgoal_Value_Wrong = 25,
  Subgoal_Value_Right = 26,
};

// Student-model status of a skill or a data form.
enum SkillState : std::int16_t { Nil = 0, Known = 1, Applied = 2, Fail = 3, Start = 4 };

// Results of SameValue.
constexpr int ValueRight = 1;
constexpr int ValueWrong = 2;

// Sign-in modes.
constexpr int StudentMode = 1;
constexpr int TeacherMode = 2;

// One activity of the run: a lesson, a computation tutor or a problem shown.
// One problem solved in this run, as the student saw it: its number in the bank (for a variant,
// the number of the problem it varies), its type and its question.
struct SolvedProblem {
  int Number = 0;
  bool Variant = false;
  std::string Type;
  std::string Query;

  friend bool operator==(const SolvedProblem&, const SolvedProblem&) = default;
};

struct ActivityEntry {
  FixedText<12> Category;  // "Explain", "Compute", "ProbingTest" or "Problem"
  FixedText<8> Lesson;
  FixedText<10> Detail;
};

// The name text of a state code; empty for 0 and anything outside the table.
std::string StateName(int code);
// The name text of a SkillState; empty for anything outside 0 to 4.
std::string StatusName(int status);
// The 19 topics' identities in the standard order of the solution table ("mean", "sd", ...).
std::span<const std::string_view> StandardTopics();
// The topic number (1 to 18) of a topic name after trimming; 0 for any other name.
int TopicIndex(std::string_view topic);

// Fills solution entries 1 to 19 with the standard topic order (value 0, role "nil").
void ResetSolution(TutorState& state);
// 1 when the first solution entry with this topic has the role "given", otherwise 0.
int IsGiven(const TutorState& state, std::string_view topic);
// Appends a "calc" entry unless an entry already has the topic. An append beyond the table's
// 20 entries is ignored.
void AddCalc(TutorState& state, std::string_view topic, double value);
// The same with a value by every route; Value holds the table's.
void AddCalc(TutorState& state, std::string_view topic, const ValueRoutes& value);
// Sets the formula of the first solution entry with the topic.
void SetFormula(TutorState& state, std::string_view topic, int formula);
// Appends one entry to the activity log; each text is cut to its field's width.
void LogActivity(TutorState& state, std::string_view category, std::string_view lesson,
                 std::string_view detail);

}  // namespace lumetra
