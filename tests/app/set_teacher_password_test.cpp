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

Outcome Set(const std::string& typed) {
  std::istringstream in(typed);
  std::ostringstream out;
  const int status = SetTeacherPassword(in, out, false, HashCost::Smallest);
  return {status, out.str()};
}

TEST(SetTeacherPassword, StoresTheTrimmedPasswordTypedTwice) {
  ASSERT_TRUE(StoreTeacherPasswordHash(HashTeacherPassword("Old One", HashCost::Smallest)));
  const Outcome set = Set("  New One \n New One\r\n");
  EXPECT_EQ(set.Status, 0);
  EXPECT_NE(set.Said.find("changed"), std::string::npos);
  EXPECT_EQ(set.Said.find("New One"), std::string::npos);
  EXPECT_TRUE(IsTeacherPassword("New One"));
  EXPECT_FALSE(IsTeacherPassword("Old One"));
}

// Anything but the same non-empty password twice keeps the one in force.
TEST(SetTeacherPassword, RefusalsKeepThePasswordInForce) {
  ASSERT_TRUE(StoreTeacherPasswordHash(HashTeacherPassword("Old One", HashCost::Smallest)));
  for (const char* typed : {"New One\nNew one\n", "   \n   \n", "", "New One\n", "\n"}) {
    const Outcome set = Set(typed);
    EXPECT_EQ(set.Status, 1) << typed;
    EXPECT_NE(set.Said.find("unchanged"), std::string::npos) << typed;
    EXPECT_TRUE(IsTeacherPassword("Old One")) << typed;
  }
}

}  // namespace
}  // namespace lumetra
