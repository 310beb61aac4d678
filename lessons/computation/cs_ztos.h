#pragma once

#include "lessons/computation/computation_tutor.h"

class QLabel;
class QLineEdit;

namespace lumetra {

// A reading score turned into the IQ with the same percentile: the z-score both scales share.
class CS_ZtoS : public ComputationTutor {
  Q_OBJECT

 public:
  explicit CS_ZtoS(ProgramWindows& windows);

  QLabel* SituationLbl;
  QLineEdit* Mean1Text;
  QLineEdit* SD1Text;
  QLineEdit* SScore1Text;
  QLineEdit* Mean2Text;
  QLineEdit* SD2Text;
  QLineEdit* SScore2Text;
  QLineEdit* ZScoreText;
  QLabel* FormulaLbl;
  FormulaPicture* DemoPic1;
  FormulaPicture* DemoPic2;
};

}  // namespace lumetra
