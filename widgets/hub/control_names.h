#pragma once

namespace lumetra {

// The documented control names that do not say what they hold. The names stay, since tests and
// anyone scripting the program find the controls by them; this table says what each one is. Shows
// is what the control itself shows: its caption, its frame's title, or (without either) its
// accessible name.
struct ControlMeaning {
  const char* Window;
  const char* Control;
  const char* Shows;
  const char* Holds;
};

inline constexpr ControlMeaning MisleadingControlNames[] = {
    // The workspace's frames.
    {"Generic", "Frame3", "Subgoals:", "the subgoal rows"},
    {"Generic", "Frame4", "Topic palette", "the topic palette"},
    {"Generic", "Frame5", "Final Goal:", "the goal row and the answer"},
    {"Generic", "Label2", "Answer:", "the answer's caption"},
    // The workspace's topic palette: each label holds the topic it shows.
    {"Generic", "Label9", "mean", "the topic mean"},
    {"Generic", "ZScoreLbl", "sd", "the topic sd"},
    {"Generic", "Label12_0", "z-score", "the topic z-score"},
    {"Generic", "Label5_0", "number", "the topic number"},
    {"Generic", "TotalSqauresLbl", "sum-squares", "the topic sum-squares"},
    {"Generic", "Label12_1", "total-squares", "the topic total-squares"},
    {"Generic", "Label1", "percent-below", "the topic percent-below"},
    {"Generic", "Label3", "percent-above", "the topic percent-above"},
    {"Generic", "EmptyLbl", "percent-between", "the topic percent-between"},
    {"Generic", "AreaLbl", "z-score2", "the topic z-score2"},
    {"Generic", "Label6", "percent-below2", "the topic percent-below2"},
    // The system information's frames.
    {"SystemInfo", "Frame3", "User's Knowledge", "the picture of the student model"},
    {"SystemInfo", "Frame4", "Performance History", "the list of the student's activities"},
    {"SystemInfo", "Frame5", "Solution Record", "the tutor's solution, step by step"},
    // The calculator's square-root key; CalculatorKeys::Percent() takes the root.
    {"Calculator", "Percent", "sqrt", "the square-root key"},
};

}  // namespace lumetra
