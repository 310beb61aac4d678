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
// Saves the user record, then closes the frame.
void ExitProgram(TutorState& state, TutorPorts& ports);

}  // namespace lumetra
