// Signing in looks the user up in the record file, and a new user's record is appended when the
// run ends: both with a file of 100 000 users, far more than a class ever makes.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "core/tutor_state.h"
#include "core/user_record.h"
#include "tests/support/silent_ports.h"
#include "tests/support/temporary_folder.h"

namespace {

constexpr int UserCount = 100'000;

std::string UserName(int n) { return "Student " + std::to_string(n); }

// A temporary working folder holding a record file of UserCount users, removed at the end.
// Records of the file's 52-byte layout: the name and the date blank-padded, then eleven 16-bit
// statuses, here all "Nil" but the percentile skill at "Start".
class RecordFileFolder {
 public:
  RecordFileFolder() {
    std::ofstream file(lumetra::UserRecordFile, std::ios::binary);
    std::string statuses(22, '\0');
    statuses[8] = 4;
    for (int n = 1; n <= UserCount; ++n) {
      std::string name = UserName(n);
      name.resize(20, ' ');
      file << name << "01-15-2024" << statuses;
    }
  }

 private:
  lumetra::testing::InTemporaryFolder folder_;
};

void UseRecordFile() { static const RecordFileFolder folder; }

// The last user of the file: the look-up reads every record.
void FindUserAmongHundredThousand(benchmark::State& run) {
  lumetra::testing::SilentDialogs dialogs;
  lumetra::TutorState state;
  state.UserName = UserName(UserCount);
  UseRecordFile();
  for (auto _ : run) {
    if (!lumetra::LoadUserRecord(state, dialogs)) run.SkipWithError("not found");
  }
}
BENCHMARK(FindUserAmongHundredThousand)->Unit(benchmark::kMillisecond);

// A new user's record written at the end of the file, flushed to the disk.
void AppendUserToHundredThousand(benchmark::State& run) {
  lumetra::testing::SilentDialogs dialogs;
  lumetra::TutorState state;
  state.UserName = "Newcomer";
  state.TodayDate = "01-15-2024";
  UseRecordFile();
  for (auto _ : run) {
    lumetra::InitUserRecord(state);
    lumetra::SaveUserRecord(state, dialogs);
  }
}
BENCHMARK(AppendUserToHundredThousand)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
