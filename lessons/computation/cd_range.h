#pragma once

#include "lessons/computation/computation_tutor.h"

class QLabel;
class QPushButton;

namespace lumetra {

// The standard deviation of 25 ages from a frequency table by the raw-score formula: further
// columns, their sums, and the worked computation.
class CD_Range : public ComputationTutor {
  Q_OBJECT

 public:
  explicit CD_Range(ProgramWindows& windows);

  QLabel* SituationLbl;
  FormulaPicture* FormulaPic;
  QLabel* Nlbl;
  QLabel* SumMultiLbl;
  QLabel* SumSqrLbl;
  FormulaPicture* DemoPic;
  // The third button of the row; it has nothing to do here.
  QPushButton* BackCmd;
};

}  // namespace lumetra
