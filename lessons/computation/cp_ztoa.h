#pragma once

#include <array>

#include "lessons/computation/computation_tutor.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace lumetra {

class SpeechBubble;

// The share of IQs above 130: the red part of the curve, the area below z = 2 read from the
// table or looked up from the z-score typed, and last the share above, 1 minus that area.
class CP_ZtoA : public ComputationTutor {
  Q_OBJECT

 public:
  explicit CP_ZtoA(ProgramWindows& windows);

  QLabel* SituationLbl;
  QLabel* PicLbl;
  DrawingSurface* ExplainPic;
  QLabel* ZTLbl1;
  QLabel* ZTLbl2;
  QListWidget* ZTableList;
  SpeechBubble* GuidePic1;
  SpeechBubble* GuidePic2;
  std::array<QLabel*, 3> DataLbl{};
  QLineEdit* ZScoreText;
  QLineEdit* AreaText;
  QLineEdit* AboveText;
  FormulaPicture* DemoPic;
  FormulaPicture* AbovePic;

 private:
  // The area below the z-score typed, unless its first digit is 4 or more.
  void LookUpArea();
};

}  // namespace lumetra
