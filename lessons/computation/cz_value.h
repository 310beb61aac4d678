#pragma once

#include <array>

#include "lessons/computation/computation_tutor.h"

class QLabel;
class QLineEdit;

namespace lumetra {

// The z-score of an IQ of 130: where the score lies on the curve, then the formula.
class CZ_Value : public ComputationTutor {
  Q_OBJECT

 public:
  explicit CZ_Value(ProgramWindows& windows);

  QLabel* SituationLbl;
  QLabel* PicLbl;
  DrawingSurface* ExplainPic;
  std::array<QLabel*, 3> DataLbl{};
  FormulaPicture* FormulaPic;
  QLineEdit* ZScoreText;
  FormulaPicture* DemoPic;
};

}  // namespace lumetra
