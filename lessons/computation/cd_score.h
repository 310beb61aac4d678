#pragma once

#include "lessons/computation/computation_tutor.h"

class QLabel;
class QLineEdit;

namespace lumetra {

// The standard deviation of eight test scores, worked in four steps: deviations, squares,
// variance, root.
class CD_Score : public ComputationTutor {
  Q_OBJECT

 public:
  explicit CD_Score(ProgramWindows& windows);

  QLabel* SituationLbl;
  FormulaPicture* FormulaPic;
  QLabel* FormulaLbl;
  QLineEdit* SSText;
  QLineEdit* NOSText;
  QLineEdit* VarText;
  QLineEdit* SDText;
};

}  // namespace lumetra
