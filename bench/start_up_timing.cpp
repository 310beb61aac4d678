// Times the program's start against a bare Qt program: each is started as a whole process many
// times, alternating, and timed from just before it is started to its first painted window (both
// print the moment on the shared monotonic clock and end). Also the peak memory of each, and the
// program's time from the greeting's last "Next" to the painted workspace.
//
// The ratio is the median over pairs of starts, one of each program side by side: a machine that
// slows down or speeds up between pairs moves both of a pair alike. The starts come in batches;
// batches go on until the ratio of two batches in a row agrees within 0.03 (at most twelve
// batches), and the figures are taken over every batch. Every start finds the settings of a new
// installation, whatever the person running the figures has chosen (a larger text size, say).
//
//   start_up_timing <bare Qt program> <lumetra> <platform> [starts per batch]
//
// Prints one row per figure, tab-separated: key@platform, median, unit, spread, note.
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/child_process.h"
#include "tests/support/temporary_folder.h"

namespace {

using lumetra::bench::Quantile;
using lumetra::bench::Reading;
using lumetra::bench::Run;
using lumetra::bench::Start;

// The figures of one platform: each row's key carries the platform's name.
class Table {
 public:
  explicit Table(std::string platform) : platform_(std::move(platform)) {}

  void Row(const char* key, const std::vector<double>& values, const char* unit) const {
    std::printf("%s@%s\t%.3f\t%s\tquartiles %.1f..%.1f\n", key, platform_.c_str(),
                Quantile(values, 0.5), unit, Quantile(values, 0.25), Quantile(values, 0.75));
  }

  // A ratio has no unit nor spread; the note (the batches) goes last.
  void Ratio(const char* key, double ratio, const std::string& note) const {
    std::printf("%s@%s\t%.3f\t\t\t%s\n", key, platform_.c_str(), ratio, note.c_str());
  }

 private:
  std::string platform_;
};

double RatioOfMedians(const std::vector<double>& of, const std::vector<double>& to) {
  const double base = Quantile(to, 0.5);
  return base > 0 ? Quantile(of, 0.5) / base : 0.0;
}

// Milliseconds from the start to the first paint and megabytes of peak memory, per run.
struct Series {
  std::vector<double> Milliseconds;
  std::vector<double> Megabytes;
  int Failed = 0;

  // The run's milliseconds, or nothing when it painted nothing.
  std::optional<double> Add(const Run& run) {
    const std::int64_t painted = Reading(run.Output, "first-paint");
    if (!run.Ok || painted <= run.Started) {
      ++Failed;
      return std::nullopt;
    }
    const double took = static_cast<double>(painted - run.Started) / 1e6;
    Milliseconds.push_back(took);
    Megabytes.push_back(static_cast<double>(run.PeakKilobytes) / 1024.0);
    return took;
  }

  void Append(const Series& more) {
    Milliseconds.insert(Milliseconds.end(), more.Milliseconds.begin(), more.Milliseconds.end());
    Megabytes.insert(Megabytes.end(), more.Megabytes.begin(), more.Megabytes.end());
    Failed += more.Failed;
  }
};

// One batch: the bare program and the program alternating, each pair in the other order so
// neither always follows the other, and a scripted sign-in after each pair.
struct Batch {
  Series Bare;
  Series Program;
  std::vector<double> PairRatios;  // the program's time over the bare program's, pair by pair
  std::vector<double> SignIn;
  int SignInFailed = 0;

  Batch(const std::string& bare, const std::string& program, int starts) {
    for (int i = 0; i < starts; ++i) {
      Run bareRun;
      if (i % 2 == 0) bareRun = Start(bare, {"--exit-after-first-paint"});
      const Run programRun = Start(program, {"--exit-after-first-paint"});
      if (i % 2 == 1) bareRun = Start(bare, {"--exit-after-first-paint"});
      const std::optional<double> bareTook = Bare.Add(bareRun);
      const std::optional<double> programTook = Program.Add(programRun);
      if (bareTook && programTook) PairRatios.push_back(*programTook / *bareTook);
      const Run scripted = Start(program, {"--time-sign-in"});
      const std::int64_t took = Reading(scripted.Output, "sign-in");
      if (scripted.Ok && took > 0) SignIn.push_back(static_cast<double>(took) / 1e6);
      else ++SignInFailed;
    }
  }

  double Ratio() const { return Quantile(PairRatios, 0.5); }
};

constexpr double Agreement = 0.03;
constexpr int MaxBatches = 12;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <bare Qt program> <lumetra> <platform> [starts per batch]\n",
                 argv[0]);
    return 2;
  }
  const std::string bare = std::filesystem::absolute(argv[1]).string();
  const std::string program = std::filesystem::absolute(argv[2]).string();
  const Table table(argv[3]);
  const int starts = argc > 4 ? std::max(2, std::atoi(argv[4])) : 21;
  // The scripted sign-in writes a record file in the working directory: give it one of its own.
  lumetra::testing::InTemporaryFolder scratch;
  for (const char* home : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
    const std::filesystem::path folder = scratch.Folder() / home;
    std::filesystem::create_directories(folder);
    ::setenv(home, folder.c_str(), 1);
  }

  Start(bare, {"--exit-after-first-paint"});  // a first start of each warms the disk cache
  Start(program, {"--exit-after-first-paint"});
  Series bareSeries;
  Series programSeries;
  std::vector<double> pairRatios;
  std::vector<double> signIn;
  int signInFailed = 0;
  std::string ratios;
  bool settled = false;
  double last = 0;
  for (int n = 1; n <= MaxBatches && !settled; ++n) {
    const Batch batch(bare, program, starts);
    bareSeries.Append(batch.Bare);
    programSeries.Append(batch.Program);
    pairRatios.insert(pairRatios.end(), batch.PairRatios.begin(), batch.PairRatios.end());
    signIn.insert(signIn.end(), batch.SignIn.begin(), batch.SignIn.end());
    signInFailed += batch.SignInFailed;
    const double ratio = batch.Ratio();
    std::fprintf(stderr, "  %s batch %d: start-up ratio %.3f\n", argv[3], n, ratio);
    char figure[32];
    std::snprintf(figure, sizeof figure, "%s%.2f", ratios.empty() ? "batches " : " ", ratio);
    ratios += figure;
    settled = n > 1 && std::fabs(ratio - last) <= Agreement;
    last = ratio;
  }
  ratios += settled ? " (settled)" : " (not settled)";
  if (bareSeries.Failed + programSeries.Failed + signInFailed > 0) {
    std::fprintf(stderr, "runs without a first paint: bare %d, program %d, sign-in %d\n",
                 bareSeries.Failed, programSeries.Failed, signInFailed);
  }
  table.Row("StartUpBare", bareSeries.Milliseconds, "ms");
  table.Row("StartUpProgram", programSeries.Milliseconds, "ms");
  table.Ratio("StartUpRatio", Quantile(pairRatios, 0.5), ratios);
  table.Row("PeakMemoryBare", bareSeries.Megabytes, "MB");
  table.Row("PeakMemoryProgram", programSeries.Megabytes, "MB");
  table.Ratio("PeakMemoryRatio", RatioOfMedians(programSeries.Megabytes, bareSeries.Megabytes), "");
  table.Row("SignInToWorkspace", signIn, "ms");
  return bareSeries.Milliseconds.empty() || programSeries.Milliseconds.empty() ? 1 : 0;
}
