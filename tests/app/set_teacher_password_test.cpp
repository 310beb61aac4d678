#include "app/set_teacher_password.h"

#include <gtest/gtest.h>

#include <sstream>

#include "workspace/teacher_password.h"

namespace lumetra {
namespace {

struct Outcome {
  int Status;
  std::string Said;
};

Outcome Set(const std::string& typed, SettingsScope scope = SettingsScope::User) {
  std::istringstream in(typed);
  std::ostringstream out;
  const int status = SetTeacherPassword(in, out, false, scope, HashCost::Smallest);
  return {status, out.str()};
}

void Remove(SettingsScope scope) { ProgramSettings::Remove("TeacherPassword", scope); }

constexpr const char* kAskedForCurrent = "Current teacher password: ";

// The tests of one process share the settings: each starts from the old password "Old One" and
// leaves the system-wide settings without one.
class SetTeacherPasswordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StoreTeacherPasswordHash(HashTeacherPassword("Old One", HashCost::Smallest)));
  }
  void TearDown() override { Remove(SettingsScope::System); }
};

TEST_F(SetTeacherPasswordTest, StoresTheTrimmedPasswordTypedTwiceAfterTheCurrentOne) {
  const Outcome set = Set("Old One\n  New One \n New One\r\n");
  EXPECT_EQ(set.Status, 0);
  EXPECT_EQ(set.Said.rfind(kAskedForCurrent, 0), 0u);
  EXPECT_NE(set.Said.find("changed"), std::string::npos);
  EXPECT_EQ(set.Said.find("New One"), std::string::npos);
  EXPECT_TRUE(IsTeacherPassword("New One"));
  EXPECT_FALSE(IsTeacherPassword("Old One"));
}

// Anything but the current password and then the same non-empty password twice keeps the one in
// force.
TEST_F(SetTeacherPasswordTest, RefusalsKeepThePasswordInForce) {
  for (const char* typed : {"Wrong\nNew One\nNew One\n", "\nNew One\nNew One\n",
                            "Old One\nNew One\nNew one\n", "Old One\n   \n   \n", "",
                            "Old One\nNew One\n", "Old One\n\n"}) {
    const Outcome set = Set(typed);
    EXPECT_EQ(set.Status, 1) << typed;
    EXPECT_NE(set.Said.find("unchanged"), std::string::npos) << typed;
    EXPECT_TRUE(IsTeacherPassword("Old One")) << typed;
  }
}

// With the shipped default or a damaged setting in force there is no current password to ask for.
TEST_F(SetTeacherPasswordTest, TheDefaultOrADamagedSettingIsReplacedWithoutTheQuestion) {
  for (const char* setting : {static_cast<const char*>(nullptr), "damaged"}) {
    Remove(SettingsScope::User);
    if (setting != nullptr) {
      ASSERT_TRUE(StoreTeacherPasswordHash(setting));
    }
    const Outcome set = Set("New One\nNew One\n");
    EXPECT_EQ(set.Status, 0);
    EXPECT_EQ(set.Said.find(kAskedForCurrent), std::string::npos);
    EXPECT_TRUE(IsTeacherPassword("New One"));
  }
}

// The password for the whole computer is set without the question (root runs it) and then rules:
// the user's own command is refused.
TEST_F(SetTeacherPasswordTest, TheSystemWidePasswordIsSetForEveryUser) {
  const Outcome system = Set("School Pass\nSchool Pass\n", SettingsScope::System);
  EXPECT_EQ(system.Status, 0);
  EXPECT_EQ(system.Said.find(kAskedForCurrent), std::string::npos);
  EXPECT_TRUE(IsTeacherPassword("School Pass"));
  EXPECT_FALSE(IsTeacherPassword("Old One"));

  const Outcome user = Set("School Pass\nMine\nMine\n");
  EXPECT_EQ(user.Status, 1);
  EXPECT_NE(user.Said.find("--system"), std::string::npos);
  EXPECT_TRUE(IsTeacherPassword("School Pass"));
}

TEST(SetTeacherPasswordCommand, TakesOnlyTheSystemWord) {
  const char* const extra[] = {"--everyone"};
  EXPECT_EQ(SetTeacherPasswordCommand(1, extra), 2);
}

}  // namespace
}  // namespace lumetra
