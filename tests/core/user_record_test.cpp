#include "core/user_record.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <thread>

#include "core/tutor_state.h"
#include "tests/support/record_bytes.h"
#include "tests/support/recording_dialogs.h"

namespace lumetra {
namespace {

namespace fs = std::filesystem;
using testing::RecordBytes;

// Each test gets its own folder: the tests run as parallel processes.
class UserRecordFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "lumetra-records-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    path = (folder / "s_rec1.dat").string();
  }
  void TearDown() override { fs::remove_all(folder); }

  // The greeting's part: look the name up, or prepare a new record.
  bool SignIn(TutorState& state, const std::string& name, const std::string& date = "03-15-2024") {
    state.UserName = name;
    state.TodayDate = date;
    if (LoadUserRecord(state, dialogs, path)) return true;
    state.RecordCount += 1;
    InitUserRecord(state);
    return false;
  }

  // A whole run: sign in, then exit.
  void Run(const std::string& name) {
    TutorState state;
    SignIn(state, name);
    SaveUserRecord(state, dialogs, path);
  }

  std::string FileBytes() const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteFile(const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const UserRecord& record : ReadUserRecords(dialogs, path)) {
      names.push_back(record.UserName.Trimmed());
    }
    return names;
  }

  fs::path folder;
  std::string path;
  testing::RecordingDialogs dialogs;
};

TEST_F(UserRecordFileTest, FirstRunCreatesTheFileAndExitWritesOneRecord) {
  TutorState state;
  EXPECT_FALSE(SignIn(state, "Ann"));
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(fs::file_size(path), 0u);
  EXPECT_EQ(state.RecordCount, 1);
  EXPECT_EQ(state.RecordStatus, 2);
  EXPECT_EQ(state.UserRec.UserName.Trimmed(), "Ann");
  EXPECT_EQ(state.UserRec.StartDate.Trimmed(), "03-15-2024");
  EXPECT_EQ(state.UserRec.PercentSkill, 4);
  EXPECT_EQ(state.UserRec.MeanSkill, 0);
  EXPECT_EQ(state.UserRec.RangeForm, 0);

  SaveUserRecord(state, dialogs, path);
  // Name, date, four zero statuses, PercentSkill 4, six zero statuses.
  const std::string expected = std::string("Ann                 03-15-2024") +
                               std::string("\0\0\0\0\0\0\0\0\x04\0\0\0\0\0\0\0\0\0\0\0\0\0", 22);
  EXPECT_EQ(FileBytes(), expected);
  EXPECT_EQ(state.RecordStatus, 1);
  EXPECT_EQ(state.RecordNo, 1);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(UserRecordFileTest, ReturningUserGetsTheRecordOfTheFirstRun) {
  TutorState first;
  SignIn(first, "Ann", "03-15-2024");
  first.UserRec.MeanSkill = 2;
  first.UserRec.TransformSkill = 3;
  first.UserRec.RangeForm = 1;
  SaveUserRecord(first, dialogs, path);

  TutorState second;
  ASSERT_TRUE(SignIn(second, "Ann", "04-01-2024"));
  EXPECT_EQ(second.RecordNo, 1);
  EXPECT_EQ(second.RecordStatus, 1);
  EXPECT_EQ(second.RecordCount, 1);
  EXPECT_EQ(second.UserRec.StartDate.Trimmed(), "03-15-2024");
  EXPECT_EQ(second.UserRec.MeanSkill, 2);
  EXPECT_EQ(second.UserRec.TransformSkill, 3);
  EXPECT_EQ(second.UserRec.RangeForm, 1);
  EXPECT_EQ(second.UserRec.PercentSkill, 4);

  second.UserRec.PercentSkill = 2;
  SaveUserRecord(second, dialogs, path);
  EXPECT_EQ(FileBytes(), RecordBytes("Ann", "03-15-2024", {2, 0, 0, 0, 2, 0, 3, 0, 0, 0, 1}));
  EXPECT_TRUE(dialogs.shown.empty());
}

// The sign-in's first look is taken up by the loading only while the file is unchanged: a record
// rewritten, a record added, or the file replaced between the two gives what the file holds then.
TEST_F(UserRecordFileTest, AnEarlierLookStandsOnlyForTheUnchangedFile) {
  const std::string ann = RecordBytes("Ann", "01-02-2024", {1, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0});
  const std::string bob = RecordBytes("Bob", "01-03-2024", {2, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0});
  const std::string annLater = RecordBytes("Ann", "01-02-2024", {3, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0});
  const struct {
    const char* name;
    std::string before, after;
    bool found;
    int recordNo, count, mean;
  } cases[] = {
      {"Bob", bob + ann, bob + ann, true, 1, 2, 2},       // unchanged: the look stands
      {"Eve", bob + ann, bob + ann, false, 0, 2, 1},      // unchanged, not there: the last record
      {"Ann", bob + ann, bob + annLater, true, 2, 2, 3},  // rewritten since: read again
      {"Eve", bob, bob + RecordBytes("Eve", "01-04-2024", {}), true, 2, 2, 0},  // added since
      {"Ann", bob + ann, ann + bob, true, 1, 2, 1},       // replaced by another order
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.recordNo));
    WriteFile(c.before);
    RecordLookup look;
    FindUserRecord(path, c.name, &look);
    if (c.after != c.before) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a time the file system tells apart
      const std::string replaced = path + ".new";
      std::ofstream(replaced, std::ios::binary) << c.after;
      if (c.after.size() == c.before.size() && c.after.substr(0, 52) == c.before.substr(0, 52)) {
        std::ofstream(path, std::ios::binary | std::ios::in) << c.after;  // in place
        fs::remove(replaced);
      } else {
        fs::rename(replaced, path);
      }
    }
    TutorState state;
    state.UserName = c.name;
    state.RecordPath = path;
    EXPECT_EQ(LoadUserRecord(state, dialogs, look), c.found);
    EXPECT_EQ(state.RecordCount, c.count);
    if (c.found) EXPECT_EQ(state.RecordNo, c.recordNo);
    EXPECT_EQ(state.UserRec.MeanSkill, c.mean);
  }
  // A look for another name, or in another file, is not taken up.
  WriteFile(bob + ann);
  RecordLookup look;
  FindUserRecord(path, "Bob", &look);
  TutorState state;
  state.UserName = "Ann";
  state.RecordPath = path;
  ASSERT_TRUE(LoadUserRecord(state, dialogs, look));
  EXPECT_EQ(state.RecordNo, 2);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(UserRecordFileTest, NamesMatchTrimmedAndCaseSensitivelyAsKept) {
  const struct {
    const char* typed;
    bool found;
    int record_no;  // the record the run ends with
  } runs[] = {
      {"Bob", false, 1},
      {"  Bob  ", true, 1},
      {"bob", false, 2},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", false, 3},  // kept cut to 20 ...
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", true, 3},   // ... and found again so
      {"ABCDEFGHIJKLMNOPQRST", true, 3},
      {" Maximilian Rosenberg", false, 4},  // the blank of the name box goes before the cut
      {"Maximilian Rosenberg", true, 4},
      {"\u0141ukasz", false, 5},
      {"\u0141ukasz", true, 5},
  };
  for (const auto& run : runs) {
    TutorState state;
    EXPECT_EQ(SignIn(state, run.typed), run.found) << run.typed;
    SaveUserRecord(state, dialogs, path);
    EXPECT_EQ(state.RecordNo, run.record_no) << run.typed;
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"Bob", "bob", "ABCDEFGHIJKLMNOPQRST",
                                               "Maximilian Rosenberg", "\u0141ukasz"}));
  EXPECT_EQ(FileBytes().size(), 5u * UserRecordSize);
  EXPECT_TRUE(dialogs.shown.empty());
}

// Names in any script get records of their own, in UTF-8; an older file's Latin-1 names read and
// match as before, and the records of both kinds live side by side in one file.
TEST_F(UserRecordFileTest, Utf8AndLatin1NamesSideBySide) {
  const std::string zoeLatin1 =
      RecordBytes("Zo\xeb", "01-02-2023", {2, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0});
  const std::string reneeLatin1 =  // 20 characters, cut so by an older program
      RecordBytes("Ren\xe9" "e Marie-Louise D", "01-02-2023", {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0});
  WriteFile(zoeLatin1 + reneeLatin1);
  const struct {
    const char* typed;
    int record_no;
    const char* kept;  // the name as the record holds it, in UTF-8
  } runs[] = {
      {"Zo\u00eb", 1, "Zo\u00eb"},
      {"Ren\u00e9e Marie-Louise Dubois", 2, "Ren\u00e9e Marie-Louise D"},
      {"\u0417\u043e\u044f", 3, "\u0417\u043e\u044f"},
      {"\u0396\u03c9\u03ae", 4, "\u0396\u03c9\u03ae"},
      {"\u674e\u5c0f\u9f8d", 5, "\u674e\u5c0f\u9f8d"},
      {"\u0632\u064a\u0646\u0628", 6, "\u0632\u064a\u0646\u0628"},
      // 11 Cyrillic letters are 22 bytes: cut before the eleventh, never inside it.
      {"\u0410\u043b\u0435\u043a\u0441\u0430\u043d\u0434\u0440\u0430\u0430", 7,
       "\u0410\u043b\u0435\u043a\u0441\u0430\u043d\u0434\u0440\u0430"},
      {"\u0417\u043e\u044f", 3, "\u0417\u043e\u044f"},
      {"Zoe", 8, "Zoe"},
  };
  for (const auto& run : runs) {
    TutorState state;
    SignIn(state, run.typed);
    SaveUserRecord(state, dialogs, path);
    EXPECT_EQ(state.RecordNo, run.record_no) << run.typed;
    EXPECT_EQ(RecordName(state.UserRec), run.kept) << run.typed;
  }
  const std::string bytes = FileBytes();
  ASSERT_EQ(bytes.size(), 8u * UserRecordSize);
  EXPECT_EQ(bytes.substr(0, 2 * UserRecordSize), zoeLatin1 + reneeLatin1);
  EXPECT_EQ(bytes.substr(2 * UserRecordSize, 20), "\u0417\u043e\u044f              ");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST(KeptUserName, TrimsThenCutsAtACharacterBoundary) {
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"  Ann Lee ", "Ann Lee"},
      {" Maximilian Rosenberg", "Maximilian Rosenberg"},
      {"Maximilian Rosenberger", "Maximilian Rosenberg"},
      {"Maximilian Rosenber g", "Maximilian Rosenber"},  // no blank left at the cut
      {"Renata Schwarzenberg\u00e9", "Renata Schwarzenberg"},
      {"Renata Schwarzenber\u00e9", "Renata Schwarzenber"},  // the 2-byte letter does not fit
      {"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600",
       "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"},
      {"a\xff" "b", "a\u00ff" "b"},  // a byte that is not UTF-8 reads as Latin-1
      {"\t", "\t"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(KeptUserName(c.typed), c.kept) << c.typed;
}

TEST_F(UserRecordFileTest, DamagedLengthReadsWholeRecordsOnly) {
  const std::string ann = RecordBytes("Ann", "01-02-2023", {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0});
  const std::string cy = RecordBytes("Cy", "02-03-2023", {7, -3, 0, 0, 4, 0, 0, 0, 0, 0, 32767});
  const std::string damaged = ann + cy + "Dee       ";
  WriteFile(damaged);

  TutorState returning;
  ASSERT_TRUE(SignIn(returning, "Cy"));
  EXPECT_EQ(returning.RecordNo, 2);
  EXPECT_EQ(returning.RecordCount, 2);
  EXPECT_EQ(returning.UserRec.MeanSkill, 7);  // statuses outside 0 to 4 are kept as read
  EXPECT_EQ(returning.UserRec.SDSkill, -3);
  EXPECT_EQ(returning.UserRec.RangeForm, 32767);
  SaveUserRecord(returning, dialogs, path);
  EXPECT_EQ(FileBytes(), damaged);

  // The fragment is no record: the new user goes after the whole records.
  TutorState fresh;
  EXPECT_FALSE(SignIn(fresh, "Dee"));
  EXPECT_EQ(fresh.RecordCount, 3);
  SaveUserRecord(fresh, dialogs, path);
  EXPECT_EQ(fresh.RecordNo, 3);
  EXPECT_EQ(FileBytes(), ann + cy + RecordBytes("Dee", "03-15-2024", {0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(dialogs.shown.empty());
}

// A large class's file is read in blocks: names on either side of a block's edge, the last
// record and a damaged tail are all found where they are.
TEST_F(UserRecordFileTest, ALargeFileIsReadWholeAcrossItsBlocks) {
  constexpr int Students = 2500;
  std::string bytes;
  for (int n = 1; n <= Students; ++n) {
    bytes += RecordBytes("S" + std::to_string(n), "01-02-2023", {n % 5, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0});
  }
  WriteFile(bytes + "S9999");
  for (const int n : {1, 1024, 1025, 2048, 2049, Students}) {
    TutorState state;
    ASSERT_TRUE(SignIn(state, "S" + std::to_string(n))) << n;
    EXPECT_EQ(state.RecordNo, n);
    EXPECT_EQ(state.UserRec.MeanSkill, n % 5);
  }
  TutorState fresh;
  EXPECT_FALSE(SignIn(fresh, "S9999"));
  EXPECT_EQ(fresh.RecordCount, Students + 1);
  EXPECT_EQ(Names().size(), static_cast<std::size_t>(Students));
  SaveUserRecord(fresh, dialogs, path);
  EXPECT_EQ(fresh.RecordNo, Students + 1);
  EXPECT_EQ(FileBytes().size(), static_cast<std::size_t>(Students + 1) * 52);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(UserRecordFileTest, TwoRunningCopiesAppendingNewUsersBothSurvive) {
  TutorState ann;
  TutorState ben;
  SignIn(ann, "Ann");
  SignIn(ben, "Ben");  // both counted an empty file
  SaveUserRecord(ann, dialogs, path);
  SaveUserRecord(ben, dialogs, path);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Ben"}));
  EXPECT_EQ(ann.RecordNo, 1);
  EXPECT_EQ(ben.RecordNo, 2);

  // Saving again rewrites each one's own record.
  ann.UserRec.MeanSkill = 2;
  SaveUserRecord(ben, dialogs, path);
  SaveUserRecord(ann, dialogs, path);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Ben"}));
  EXPECT_EQ(ReadUserRecords(dialogs, path)[0].MeanSkill, 2);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(UserRecordFileTest, ASecondSaveOfANewUserRewritesItsRecord) {
  TutorState state;
  SignIn(state, "Ann");
  SaveUserRecord(state, dialogs, path);
  state.UserRec.ZScoreSkill = 3;
  SaveUserRecord(state, dialogs, path);
  EXPECT_EQ(FileBytes(), RecordBytes("Ann", "03-15-2024", {0, 0, 3, 0, 4, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(state.RecordNo, 1);
  EXPECT_EQ(state.RecordCount, 1);
}

TEST_F(UserRecordFileTest, SaveWaitsForAnotherCopyAndAppendsAfterIt) {
  TutorState ben;
  SignIn(ben, "Ben");  // the file is empty now

  // Another copy holds the lock while it appends its own new user.
  const int other = ::open(path.c_str(), O_RDWR);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  testing::RecordingDialogs ben_dialogs;
  std::thread exiting([&] { SaveUserRecord(ben, ben_dialogs, path); });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const std::string ann = RecordBytes("Ann", "03-14-2024", {0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0});
  ASSERT_EQ(::pwrite(other, ann.data(), ann.size(), 0), static_cast<ssize_t>(ann.size()));
  ::close(other);
  exiting.join();

  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Ben"}));
  EXPECT_EQ(ben.RecordNo, 2);
  EXPECT_TRUE(ben_dialogs.shown.empty());
}

TEST_F(UserRecordFileTest, NothingIsWrittenWithoutASignIn) {
  Run("Ann");
  const std::string before = FileBytes();
  TutorState state;  // RecordStatus 0: the greeting was cancelled
  state.UserName = "Ben";
  SaveUserRecord(state, dialogs, path);
  EXPECT_EQ(FileBytes(), before);
  EXPECT_TRUE(dialogs.shown.empty());
}

// Any file error is shown once per step, with the file and the reason, and the run goes on; what failed is kept for the exit question. Nothing
// waits on a FIFO of that name, which would stop the program for good. The teacher's list of a
// file that is not there is empty, without an error.
TEST_F(UserRecordFileTest, AFileErrorIsShownAndTheRunGoesOn) {
  fs::create_directory(folder / "a-folder");
  ASSERT_EQ(::mkfifo((folder / "a-fifo").c_str(), 0600), 0);
  const struct {
    fs::path bad;
    const char* reason;
    std::size_t shown;
  } cases[] = {
      {folder / "a-folder", "Is a directory", 3},
      {folder / "missing" / "s_rec1.dat", "No such file or directory", 2},
      {folder / "a-fifo", "it is not a regular file", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bad);
    path = c.bad.string();
    dialogs.shown.clear();
    TutorState state;
    EXPECT_FALSE(SignIn(state, "Ann"));
    EXPECT_EQ(state.RecordCount, 1);
    EXPECT_EQ(state.RecordStatus, 2);
    SaveUserRecord(state, dialogs, path);
    EXPECT_EQ(state.RecordStatus, 2) << "a record that was not written is still new";
    EXPECT_TRUE(ReadUserRecords(dialogs, path).empty());
    const FileOutcome outcome = WriteUserRecord(state, path);
    EXPECT_FALSE(outcome.Ok);
    EXPECT_EQ(outcome.File, path);
    EXPECT_EQ(outcome.Reason, c.reason);

    ASSERT_EQ(dialogs.shown.size(), c.shown);
    for (const auto& box : dialogs.shown) {
      EXPECT_EQ(box.Icon, DialogIcon::Exclamation);
      EXPECT_EQ(box.Title, "User Record");
      const std::string named = "File Error\n\nThe user record file " + path + "\n";
      EXPECT_EQ(box.Text.substr(0, named.size()), named);
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(box.Text[named.size()]))) << box.Text;
      EXPECT_FALSE(box.Question);
    }
  }
  EXPECT_TRUE(fs::is_directory(folder / "a-folder"));
  EXPECT_EQ(fs::status(folder / "a-fifo").type(), fs::file_type::fifo);
}

// The save looks under the lock for the record that holds the user's name now: a file replaced or
// reordered during the run keeps every other user's record, and two copies that sign in the same
// new name keep one record for it.
TEST_F(UserRecordFileTest, TheSaveFindsTheNameWhereTheFileHoldsItNow) {
  const std::string ann = RecordBytes("Ann", "01-02-2023", {1, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0});
  const std::string zoe = RecordBytes("Zoe", "01-02-2023", {0, 1, 0, 0, 4, 0, 0, 0, 0, 0, 0});
  const std::string bob = RecordBytes("Bob", "01-02-2023", {0, 0, 1, 0, 4, 0, 0, 0, 0, 0, 0});
  const std::string zoeSaved = RecordBytes("Zoe", "01-02-2023", {0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0});
  const struct {
    const char* name;
    std::string replacement;  // the file as another program left it during the run
    std::string after;
    int record_no;
  } cases[] = {
      {"reordered", zoe + ann + bob, zoeSaved + ann + bob, 1},
      {"shortened", bob, bob + zoeSaved, 2},
      {"emptied", "", zoeSaved, 1},
      {"kept", ann + zoe + bob, ann + zoeSaved + bob, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(ann + zoe + bob);
    TutorState state;
    ASSERT_TRUE(SignIn(state, "Zoe"));
    WriteFile(c.replacement);
    state.UserRec.PercentSkill = 2;
    SaveUserRecord(state, dialogs, path);
    EXPECT_EQ(FileBytes(), c.after);
    EXPECT_EQ(state.RecordNo, c.record_no);
  }

  WriteFile(ann);
  TutorState first;
  TutorState second;
  EXPECT_FALSE(SignIn(first, "Ben"));
  EXPECT_FALSE(SignIn(second, "Ben"));
  SaveUserRecord(first, dialogs, path);
  second.UserRec.MeanSkill = 2;
  SaveUserRecord(second, dialogs, path);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Ben"}));
  EXPECT_EQ(second.RecordNo, 2);
  EXPECT_EQ(ReadUserRecords(dialogs, path)[1].MeanSkill, 2);
  EXPECT_TRUE(dialogs.shown.empty());
}

// A full disk stops an append part-way: the file is cut back to its old length, the record stays
// new, and a later save appends it whole. The limit on the file size stands in for the disk.
TEST_F(UserRecordFileTest, AFailedAppendLeavesNoPartOfARecord) {
  const std::string ann = RecordBytes("Ann", "01-02-2023", {1, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0});
  WriteFile(ann + "fragment");
  TutorState ben;
  EXPECT_FALSE(SignIn(ben, "Ben"));

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = UserRecordSize + 20;  // room for 20 bytes of the new record
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const FileOutcome full = WriteUserRecord(ben, path);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(full.Ok);
  EXPECT_EQ(full.Reason, "File too large");
  EXPECT_EQ(FileBytes(), ann + "fragment");
  EXPECT_EQ(ben.RecordStatus, 2);
  SaveUserRecord(ben, dialogs, path);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Ben"}));
  EXPECT_EQ(fs::file_size(path), 2u * UserRecordSize);
  EXPECT_TRUE(dialogs.shown.empty());
}

// A copy of the program saving over and over is killed at random moments: every other record stays
// byte-identical, and the saved one is whole, as it was before or after a save, never mixed.
TEST_F(UserRecordFileTest, AKilledSaveLeavesEveryRecordWhole) {
  const std::string ann = RecordBytes("Ann", "01-02-2023", {1, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0});
  const std::string bob = RecordBytes("Bob", "01-02-2023", {0, 0, 1, 0, 4, 0, 0, 0, 0, 0, 0});
  // The saves change the first, a middle and the last status of the record.
  const std::array<int, 11> even = {2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 2};
  const std::array<int, 11> odd = {3, 0, 0, 0, 3, 0, 0, 0, 0, 0, 3};
  const std::string fresh = RecordBytes("Zoe", "03-15-2024", {0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0});
  const std::set<std::string> whole = {fresh, RecordBytes("Zoe", "03-15-2024", even),
                                       RecordBytes("Zoe", "03-15-2024", odd)};
  std::mt19937 random(20240315);
  std::uniform_int_distribution<int> moment(0, 3000);  // microseconds
  for (int run = 0; run < 60; ++run) {
    SCOPED_TRACE(run);
    WriteFile(ann + bob);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      TutorState state;
      SignIn(state, "Zoe");
      for (int i = 0;; ++i) {
        const auto status = static_cast<std::int16_t>(i % 2 == 0 ? 2 : 3);
        state.UserRec.MeanSkill = state.UserRec.PercentSkill = state.UserRec.RangeForm = status;
        SaveUserRecord(state, dialogs, path);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    const std::string bytes = FileBytes();
    ASSERT_TRUE(bytes.size() == 2u * UserRecordSize || bytes.size() == 3u * UserRecordSize)
        << bytes.size();
    EXPECT_EQ(bytes.substr(0, 2 * UserRecordSize), ann + bob);
    if (bytes.size() == 3u * UserRecordSize) {
      EXPECT_EQ(whole.count(bytes.substr(2 * UserRecordSize)), 1u);
    }
  }
}

TEST_F(UserRecordFileTest, TheProgramsFileIsInTheWorkingDirectory) {
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  TutorState state;
  state.UserName = "Ann";
  if (!LoadUserRecord(state, dialogs)) InitUserRecord(state);
  SaveUserRecord(state, dialogs);
  fs::current_path(before);
  EXPECT_EQ(fs::file_size(folder / "s_rec1.dat"), 52u);
}

// Every name that leads to the record file in use is it: the path itself, other spellings, links
// to it (also to one not made yet) and hard links; a file beside it is not.
TEST_F(UserRecordFileTest, TheRecordFileIsKnownUnderEveryName) {
  TutorState state;
  state.RecordPath = path;
  const fs::path other = folder / "other.csv";
  fs::create_directory(folder / "sub");
  fs::create_symlink(path, folder / "early.csv");  // before the file exists
  EXPECT_TRUE(IsRecordFile(state, (folder / "early.csv").string()));
  EXPECT_TRUE(IsRecordFile(state, (folder / "sub" / ".." / "s_rec1.dat").string()));
  std::ofstream(path) << std::string(52, ' ');
  fs::create_hard_link(path, folder / "hard.csv");
  fs::create_directory_symlink(folder, folder / "here");
  for (const fs::path& name : {fs::path(path), folder / "early.csv", folder / "hard.csv", folder / "here" / "s_rec1.dat"}) {
    EXPECT_TRUE(IsRecordFile(state, name.string())) << name;
  }
  std::ofstream(other) << "x";
  EXPECT_FALSE(IsRecordFile(state, other.string()));
  EXPECT_FALSE(IsRecordFile(state, (folder / "missing.csv").string()));
  EXPECT_FALSE(IsRecordFile(state, ""));
}

}  // namespace
}  // namespace lumetra
