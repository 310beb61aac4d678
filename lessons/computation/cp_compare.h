#pragma once

#include "lessons/computation/computation_tutor.h"

class QLabel;
class QLineEdit;

namespace lumetra {

// The share of IQs between 85 and 115: two z-scores, their areas below, and the difference.
class CP_Compare : public ComputationTutor {
  Q_OBJECT

 public:
  explicit CP_Compare(ProgramWindows& windows);

  QLabel* SituationLbl;
  QLabel* PicLbl;
  DrawingSurface* ExplainPic;
  FormulaPicture* FormulaPic;
  FormulaPicture* DemoPic1;
  FormulaPicture* DemoPic2;
  QLineEdit* ZScore1Text;
  QLineEdit* AreaBelow1Text;
  QLineEdit* ZScore2Text;
  QLineEdit* AreaBelow2Text;
  QLineEdit* AreaBetweenText;

 private:
  // The curve with the share between the two z-scores in green, on a clean picture.
  void DrawBetween(double first, double second);
  // The areas below -1 and 1, when the z-scores typed begin with -1 and 1.
  void CheckZScores();
};

}  // namespace lumetra
