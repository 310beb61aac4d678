#pragma once

#include <string>
#include <string_view>

#include "tutor/ports.h"

namespace lumetra {

struct TutorState;

// Tutor action codes without a documented code of their own.
constexpr int ComputePercentBetween = 115;
constexpr int FirstProbingTest = 21;  // 21 to 26: the probing exercises

void RunTutorAction(TutorState& state, int code, TutorWindows& windows);
int TutorActionFor(int mode, int topic);
int SkillStatus(const TutorState& state, int topic);
std::string LessonName(int topic);
int HasStudied(const TutorState& state, int mode, int topic);
int RecommendAction(const TutorState& state, int topic);
void UpdateStudentModel(TutorState& state, std::string_view typeCode, int status);
void SetSkill(TutorState& state, std::string_view name, int status);
std::string NextProblemType(const TutorState& state);

void SmartNext(TutorState& state, TutorPorts& ports);
void NextProblem(TutorState& state, TutorPorts& ports);
void PreviousProblem(TutorState& state, TutorPorts& ports);
void ShowProblem(TutorState& state, int n, SituationView& situation);
// The problem the student is on (CurProblem), as the bank holds it now that a teacher changed
// it: shown again in the situation window and solved afresh by the tutor. The workspace and the
// activity log stay as they are; nothing happens before a problem is shown.
void RefreshProblem(TutorState& state, TutorPorts& ports);
// Problem > "Practice a Variant": a variant of the current problem (of the one it varies, when the
// current problem is a variant itself) becomes the current problem, solved by the tutor and shown
// with an empty workspace. A problem without variants changes nothing.
void PracticeVariant(TutorState& state, TutorPorts& ports);
// A solved problem: its skill and data form become Applied, it joins the problems solved this run
// (once), and the record is saved at once, so that nothing of it is lost when the run ends
// without an Exit.
void RecordSolvedProblem(TutorState& state, std::string_view typeCode, UserDialogs& dialogs);
// Saves the user record, then closes the frame. When the record cannot be saved, the student is
// asked whether to exit without saving, with the file and the reason; No stays in the program.
void ExitProgram(TutorState& state, TutorPorts& ports);

}  // namespace lumetra
