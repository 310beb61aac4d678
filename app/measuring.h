#pragma once


namespace lumetra {

struct CommandLine;
class StartUp;

// Hidden switches for measuring the program from outside (the benchmarks start it):
//   --exit-after-first-paint  ends the run once the first window is painted, printing the time
//                             on the monotonic clock ("first-paint <ns>");
//   --time-sign-in            signs in a scripted new student as soon as each window is painted,
//                             answers "No" to the "Coach" question, and ends the run once the
//                             workspace and the situation window are painted, printing
//                             "sign-in <ns> question <ns> workspace <ns>": from the greeting's
//                             last "Next" to the workspace, to the question, and from the answer
//                             to the workspace. The user goes into the working directory's record
//                             file as any new student does: run it in a folder of its own.
// Without either switch nothing changes. Call before start.Begin().
void MeasureIfAsked(const CommandLine& line, StartUp& start);

}  // namespace lumetra
