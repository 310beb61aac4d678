#pragma once

#include <gtest/gtest.h>

#include "core/tutor_state.h"

namespace lumetra::testing {

// Every field of two problems agrees; `n` names the problem in a failure.
inline void ExpectSameProblem(const ProblemRec& a, const ProblemRec& b, int n) {
  EXPECT_EQ(a.ProbType, b.ProbType) << n;
  EXPECT_EQ(a.Situation, b.Situation) << n;
  EXPECT_EQ(a.Query, b.Query) << n;
  EXPECT_EQ(a.Data, b.Data) << n;
  EXPECT_EQ(a.Given, b.Given) << n;
  EXPECT_EQ(a.Goal, b.Goal) << n;
}

}  // namespace lumetra::testing
