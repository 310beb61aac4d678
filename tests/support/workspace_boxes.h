#pragma once

#include <cstddef>
#include <vector>

#include "tutor/ports.h"

namespace lumetra::testing {

// One row of the workspace as the student fills it: a topic caption and a value text.
struct Box {
  const char* topic;
  const char* value;
};

// A workspace with the goal row and the given and subgoal rows from the top.
inline WorkspaceBoxes Boxes(const char* goal, const char* answer, const std::vector<Box>& givens,
                            const std::vector<Box>& subgoals = {}) {
  WorkspaceBoxes boxes;
  boxes.FQLbl = goal;
  boxes.AnswerText = answer;
  for (std::size_t i = 0; i < givens.size() && i < boxes.GivenLbl.size(); ++i) {
    boxes.GivenLbl[i] = givens[i].topic;
    boxes.GivenText[i] = givens[i].value;
  }
  for (std::size_t i = 0; i < subgoals.size() && i < boxes.SubgoalLbl.size(); ++i) {
    boxes.SubgoalLbl[i] = subgoals[i].topic;
    boxes.SubgoalText[i] = subgoals[i].value;
  }
  return boxes;
}

}  // namespace lumetra::testing
