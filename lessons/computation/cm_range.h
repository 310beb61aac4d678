#pragma once

#include "lessons/computation/computation_tutor.h"

class QLabel;
class QLineEdit;

namespace lumetra {

// The mean of grouped scores: each interval stands for its midpoint, counted with its frequency.
class CM_Range : public ComputationTutor {
  Q_OBJECT

 public:
  explicit CM_Range(ProgramWindows& windows);

  QLabel* SituationLbl;
  QLabel* ExplainMoreLbl;
  QLineEdit* TSText;
  QLineEdit* NOSText;
  QLineEdit* MText;
};

}  // namespace lumetra
