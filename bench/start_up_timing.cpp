// Times the program's start against a bare Qt program: each is started as a whole process many
// times, alternating, and timed from just before it is started to its first painted window (both
// print the moment on the shared monotonic clock and end). Also the peak memory of each, and the
// program's time from the greeting's last "Next" to the painted workspace.
//
//   start_up_timing <bare Qt program> <lumetra> [runs]
//
// Prints one row per figure, tab-separated: key, median, unit, spread (lower..upper quartile).
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

extern char** environ;

namespace {

std::int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

struct Run {
  std::int64_t Started = 0;   // just before the process was started
  std::string Output;         // what it printed
  long PeakKilobytes = 0;     // its largest resident set
  bool Ok = false;
};

// Starts the program with one switch and waits for it, keeping its standard output.
Run Start(const std::string& program, const char* option) {
  Run run;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::string path = program;
  std::string switchText = option;
  char* argv[] = {path.data(), switchText.data(), nullptr};
  pid_t pid = 0;
  run.Started = MonotonicNanoseconds();
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) run.Output.append(buffer, n);
  ::close(pipeEnds[0]);
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid) return run;
  run.PeakKilobytes = usage.ru_maxrss;
  run.Ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// The number after the word in the output; 0 without one.
std::int64_t Reading(const std::string& output, const std::string& word) {
  std::istringstream words(output);
  std::string w;
  long long value = 0;
  while (words >> w) {
    if (w == word && (words >> value)) return value;
  }
  return 0;
}

double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const double at = q * static_cast<double>(values.size() - 1);
  const auto low = static_cast<std::size_t>(at);
  const std::size_t high = std::min(low + 1, values.size() - 1);
  return values[low] + (at - static_cast<double>(low)) * (values[high] - values[low]);
}

void PrintRow(const char* key, const std::vector<double>& values, const char* unit) {
  std::printf("%s\t%.3f\t%s\tquartiles %.1f..%.1f\n", key, Quantile(values, 0.5), unit,
              Quantile(values, 0.25), Quantile(values, 0.75));
}

void PrintRatio(const char* key, const std::vector<double>& of, const std::vector<double>& to) {
  const double base = Quantile(to, 0.5);
  std::printf("%s\t%.3f\t\t\n", key, base > 0 ? Quantile(of, 0.5) / base : 0.0);
}

// Milliseconds from the start to the first paint and megabytes of peak memory, per run.
struct Series {
  std::vector<double> Milliseconds;
  std::vector<double> Megabytes;
  int Failed = 0;

  void Add(const Run& run) {
    const std::int64_t painted = Reading(run.Output, "first-paint");
    if (!run.Ok || painted <= run.Started) {
      ++Failed;
      return;
    }
    Milliseconds.push_back(static_cast<double>(painted - run.Started) / 1e6);
    Megabytes.push_back(static_cast<double>(run.PeakKilobytes) / 1024.0);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <bare Qt program> <lumetra> [runs]\n", argv[0]);
    return 2;
  }
  const std::string bare = std::filesystem::absolute(argv[1]).string();
  const std::string program = std::filesystem::absolute(argv[2]).string();
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 21;
  // The scripted sign-in writes a record file in the working directory: give it one of its own.
  lumetra::testing::InTemporaryFolder scratch;

  Start(bare, "--exit-after-first-paint");  // a first start of each warms the disk cache
  Start(program, "--exit-after-first-paint");
  Series bareSeries;
  Series programSeries;
  std::vector<double> signIn;
  int signInFailed = 0;
  for (int i = 0; i < runs; ++i) {
    // Alternating, and each pair in the other order, so neither always follows the other.
    if (i % 2 == 0) bareSeries.Add(Start(bare, "--exit-after-first-paint"));
    programSeries.Add(Start(program, "--exit-after-first-paint"));
    if (i % 2 == 1) bareSeries.Add(Start(bare, "--exit-after-first-paint"));
    const Run scripted = Start(program, "--time-sign-in");
    const std::int64_t took = Reading(scripted.Output, "sign-in");
    if (scripted.Ok && took > 0) signIn.push_back(static_cast<double>(took) / 1e6);
    else ++signInFailed;
  }
  if (bareSeries.Failed + programSeries.Failed + signInFailed > 0) {
    std::fprintf(stderr, "runs without a first paint: bare %d, program %d, sign-in %d\n",
                 bareSeries.Failed, programSeries.Failed, signInFailed);
  }
  PrintRow("StartUpBare", bareSeries.Milliseconds, "ms");
  PrintRow("StartUpProgram", programSeries.Milliseconds, "ms");
  PrintRatio("StartUpRatio", programSeries.Milliseconds, bareSeries.Milliseconds);
  PrintRow("PeakMemoryBare", bareSeries.Megabytes, "MB");
  PrintRow("PeakMemoryProgram", programSeries.Megabytes, "MB");
  PrintRatio("PeakMemoryRatio", programSeries.Megabytes, bareSeries.Megabytes);
  PrintRow("SignInToWorkspace", signIn, "ms");
  return bareSeries.Milliseconds.empty() || programSeries.Milliseconds.empty() ? 1 : 0;
}
