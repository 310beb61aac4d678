#pragma once

#include <array>
#include <memory>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/fixed_text.h"
#include "core/problem_bank.h"
#include "core/shared_state.h"
#include "core/user_record.h"

namespace lumetra {

class RecordSnapshot;

// Everything that lives for the whole run. The program makes exactly one and hands it to every
// window; tests make their own. Arrays keep their documented indexes (index 0 unused where the
// documents say so).
struct TutorState {
  // The student's workspace: 0 goal, 1 to 9 given, 10 to 18 subgoals.
  std::array<TopicEntry, 21> Workspace{};
  int WorkspaceCount = 0;

  // The tutor's own solution of the current problem: entries 1 to SolutionCount.
  std::array<TopicEntry, 21> Solution{};
  int SolutionCount = 0;

  // Every lesson, tutor and problem of the run: entries 1 to ActivityCount (entry 0 unused).
  std::vector<ActivityEntry> ActivityLog = std::vector<ActivityEntry>(1);
  int ActivityCount = 0;
  // The problems solved this run, each once, in the order first solved; a variant is recorded
  // as VariantSlot under the number of the problem it varies, each solved variant once.
  std::vector<SolvedProblem> SolvedProblems;

  // Explanation lines of the last diagnosis: 1 to FeedbackLineCount.
  std::array<FixedText<100>, 26> FeedbackLines{};
  int FeedbackLineCount = 0;

  // The problem bank: entries 1 to 40 filled, 1 to ProblemCount in use; entry VariantSlot holds
  // the variant being practised, a variant of problem VariantOf.
  std::array<ProblemRec, VariantSlot + 1> ProblemBank{};
  int ProblemCount = 0;
  int CurProblem = 0;
  int VariantOf = 0;
  // Draws the variants; seeded once per run (the command line may fix the seed).
  std::mt19937 VariantRandom;
  // Why the problem last asked about has no variant (empty when it has one): found once per
  // problem text, since finding it may take a few hundred draws.
  ProblemRec VariantChecked;
  std::string NoVariantWhy;
  bool VariantCheckDone = false;
  // Whether this run has told the user that the school's problem file cannot be read: once a run.
  bool SchoolBankReported = false;

  // Areas below z = i / 100, times 10000.
  std::array<std::int16_t, 401> NormalTable{};

  // The current user's record and where it lives in the user record file.
  UserRecord UserRec{};
  int RecordCount = 0;
  int RecordNo = 0;
  int RecordStatus = 0;  // 1 found in the file, 2 new user, 0 before either
  // Where the user record file lives: "s_rec1.dat" in the working directory unless the command
  // line chose another file.
  std::string RecordPath = UserRecordFile;
  // The snapshot of the record file a teacher's window holds, if one does: another window (or the
  // export) opened while the file is unchanged shares it instead of holding a copy of its own.
  std::weak_ptr<const RecordSnapshot> SharedSnapshot;

  // Sign-in.
  std::string UserName;
  int UserMode = 0;  // 0 none, StudentMode, TeacherMode
  std::string InClass;
  std::string TodayDate;  // mm-dd-yyyy

  // Lesson globals, shared by the lesson windows (never open together).
  int LessonTopic = 0;
  int PageNo = 0;
  int PageMax = 0;
  int AnimStep = 0;
  int AnimStepMax = 0;
  std::array<std::string, 6> PageText{};
  std::array<std::string, 6> PageGuide{};
  std::array<double, 11> BarHeights{};
  std::array<std::string, 7> GridRows{};
  int ExerciseNo = 0;
};

}  // namespace lumetra
