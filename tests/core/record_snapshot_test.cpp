#include "core/record_snapshot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "tests/support/record_bytes.h"
#include "tests/support/recording_dialogs.h"

namespace lumetra {
namespace {

namespace fs = std::filesystem;
using testing::RecordBytes;

class RecordSnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "lumetra-snapshot-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    path = (folder / "s_rec1.dat").string();
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string Bytes(const std::string& file) const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  RecordSnapshot Snapshot() {
    FileOutcome outcome;
    RecordSnapshot snapshot = ReadRecordSnapshot(path, outcome);
    EXPECT_TRUE(outcome.Ok) << outcome.Reason;
    return snapshot;
  }

  fs::path folder;
  std::string path;
};

// Each save puts the user's sign-in answers on the line of the record, in a file of its own: the
// record file keeps its 52-byte records, and a later sign-in changes the line with the record.
TEST_F(RecordSnapshotTest, TheSignInAnswersGoBesideTheRecords) {
  testing::SaveSignedInUser("Ann", StudentMode, "yes", path);
  testing::SaveSignedInUser("Teacher Tom", TeacherMode, "no", path);
  testing::SaveSignedInUser("Bo", 0, "", path);  // no answers to keep
  EXPECT_EQ(Bytes(path), RecordBytes("Ann", "03-15-2024", {0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0}) +
                             RecordBytes("Teacher Tom", "03-15-2024", {0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0}) +
                             RecordBytes("Bo", "03-15-2024", {0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(path + ".sign-in"), "Ann                 Sy \nTeacher Tom         Tn \n");
  RecordSnapshot snapshot = Snapshot();
  ASSERT_EQ(snapshot.Count(), 3);
  EXPECT_EQ(snapshot.Answer(0).Mode, StudentMode);
  EXPECT_EQ(snapshot.Answer(0).InClass, "yes");
  EXPECT_TRUE(snapshot.IsTeacher(1));
  EXPECT_EQ(snapshot.Answer(1).InClass, "no");
  EXPECT_EQ(snapshot.Answer(2).Mode, 0);
  EXPECT_EQ(snapshot.Answer(2).InClass, "");
  EXPECT_EQ(snapshot.Students(), (std::vector<int>{0, 2}));

  testing::SaveSignedInUser("Ann", TeacherMode, "no", path);
  EXPECT_TRUE(Snapshot().IsTeacher(0));
  EXPECT_EQ(fs::file_size(path), 3u * UserRecordSize);
}

// A line counts only while it names the record at its place: a record file restored from an older
// copy, or one whose lines were lost, lends no user another's answers.
TEST_F(RecordSnapshotTest, ALineOfAnotherRecordCountsForNothing) {
  testing::SaveSignedInUser("Teacher Tom", TeacherMode, "no", path);
  testing::SaveSignedInUser("Ann", StudentMode, "yes", path);
  std::ofstream(path, std::ios::binary) << RecordBytes("Ann", "03-15-2024", {}) << RecordBytes("Teacher Tom", "03-15-2024", {})
                                        << RecordBytes("Cy", "03-15-2024", {});
  const RecordSnapshot snapshot = Snapshot();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(snapshot.Answer(i).Mode, 0) << i;
    EXPECT_FALSE(snapshot.IsTeacher(i)) << i;
  }
  EXPECT_EQ(snapshot.Students().size(), 3u);
}

// The snapshot holds the whole records as they were read (a trailing fragment is no record),
// finds a name as the sign-in does (a Latin-1 field and a UTF-8 one of the same name alike) and
// knows a damaged record; a missing file holds none and is not made.
TEST_F(RecordSnapshotTest, RecordsNamesAndDamage) {
  EXPECT_EQ(Snapshot().Count(), 0);
  EXPECT_FALSE(fs::exists(path));
  std::ofstream(path, std::ios::binary) << RecordBytes("Cl\xe9o", "01-02-2024", {1, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0})
                                        << RecordBytes("Ann", "01-03-2024", {32767, 0, 0, 0, 4, 0, 0, 0, 0, 0, -1})
                                        << RecordBytes("Cl\u00e9o", "01-04-2024", {2, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0})
                                        << RecordBytes("Ann", "01-05-2024", {}) << std::string(30, 'x');
  const RecordSnapshot snapshot = Snapshot();
  ASSERT_EQ(snapshot.Count(), 4);
  EXPECT_EQ(snapshot.Record(1).StartDate.Trimmed(), "01-03-2024");
  EXPECT_EQ(snapshot.Status(1, 0), 32767);
  EXPECT_EQ(snapshot.Status(1, 10), -1);
  EXPECT_EQ(snapshot.NameField(0), "Cl\xe9o");
  const bool damaged[] = {false, true, false, false};
  const int first[] = {0, 1, 0, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(snapshot.IsDamaged(i), damaged[i]) << i;
    EXPECT_EQ(snapshot.FirstOfName(i), first[i]) << i;
  }
  EXPECT_EQ(snapshot.FirstHolding("Cl\u00e9o"), 0);
  EXPECT_EQ(snapshot.FirstHolding("  Ann "), 1);
  EXPECT_EQ(snapshot.FirstHolding("ann"), -1);
}

// The sign-in's look before the record is loaded: the first record of the name, without a word
// on a file that cannot be read, and no file made.
TEST_F(RecordSnapshotTest, TheWelcomeFindsTheRecordWithoutAWord) {
  EXPECT_FALSE(FindUserRecord(path, "Ann"));
  EXPECT_FALSE(fs::exists(path));
  std::ofstream(path, std::ios::binary) << RecordBytes("Bob", "01-02-2024", {}) << RecordBytes("Ann", "01-03-2024", {})
                                        << RecordBytes("Ann", "01-04-2024", {});
  const std::optional<UserRecord> ann = FindUserRecord(path, "Ann");
  ASSERT_TRUE(ann);
  EXPECT_EQ(ann->StartDate.Trimmed(), "01-03-2024");
  fs::remove(path);
  fs::create_directory(path);
  EXPECT_FALSE(FindUserRecord(path, "Ann"));
}

// Windows open together on an unchanged file share one snapshot; a change to either file, or no
// window holding one, means a new read.
TEST_F(RecordSnapshotTest, WindowsShareTheSnapshotOfAnUnchangedFile) {
  TutorState state;
  state.RecordPath = path;
  testing::SaveSignedInUser("Ann", StudentMode, "yes", path);
  testing::RecordingDialogs dialogs;
  const std::shared_ptr<const RecordSnapshot> report = SharedRecordSnapshot(state, dialogs);
  EXPECT_EQ(SharedRecordSnapshot(state, dialogs), report);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a time the file system tells apart
  testing::SaveSignedInUser("Ann", TeacherMode, "yes", path);   // the answers' line changes
  const std::shared_ptr<const RecordSnapshot> later = SharedRecordSnapshot(state, dialogs);
  EXPECT_NE(later, report);
  EXPECT_TRUE(later->IsTeacher(0));
  EXPECT_FALSE(report->IsTeacher(0));  // the first window keeps the file as it was
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  testing::SaveSignedInUser("Bob", StudentMode, "no", path);
  EXPECT_EQ(SharedRecordSnapshot(state, dialogs)->Count(), 2);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(RecordSnapshotTest, TheSignInAnswersAreKnownAsPartOfTheRecordFile) {
  TutorState state;
  state.RecordPath = path;
  EXPECT_TRUE(IsSignInAnswersFile(state, path + ".sign-in"));
  EXPECT_TRUE(IsSignInAnswersFile(state, (folder / "." / "s_rec1.dat.sign-in").string()));
  EXPECT_FALSE(IsSignInAnswersFile(state, path));
  EXPECT_FALSE(IsRecordFile(state, path + ".sign-in"));
}

}  // namespace
}  // namespace lumetra
