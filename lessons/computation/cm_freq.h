#pragma once

#include "lessons/computation/computation_tutor.h"

class QLabel;
class QLineEdit;

namespace lumetra {

// The mean age of 25 people from a frequency table: every age counts as often as it occurs.
class CM_Freq : public ComputationTutor {
  Q_OBJECT

 public:
  explicit CM_Freq(ProgramWindows& windows);

  QLabel* SituationLbl;
  FormulaPicture* FormulaPic;
  QLabel* FormulaLbl;
  QLineEdit* TSText;
  QLineEdit* NOSText;
  QLineEdit* MText;
};

}  // namespace lumetra
