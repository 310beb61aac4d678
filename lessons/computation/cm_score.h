#pragma once

#include "lessons/computation/computation_tutor.h"

class QLabel;
class QLineEdit;

namespace lumetra {

// The mean of eight test scores: the definition, then the student fills the totals and the mean.
class CM_Score : public ComputationTutor {
  Q_OBJECT

 public:
  explicit CM_Score(ProgramWindows& windows);

  QLabel* SituationLbl;
  QLabel* NoHeadLbl;
  QLabel* ScoresHeadLbl;
  QLabel* NoLbl;
  QLabel* ScoresLbl;
  FormulaPicture* FormulaPic;
  QLineEdit* NoTotalText;
  QLineEdit* ScoresTotalText;
  QLineEdit* TSText;
  QLineEdit* NOSText;
  QLineEdit* MText;
};

}  // namespace lumetra
