#pragma once

#include <array>

#include "lessons/computation/computation_tutor.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace lumetra {

class DragTextBox;

// The reading score needed for the top 5 %: the z-score of the percentile from the table, dragged
// into the formula turned around.
class CP_AtoZ : public ComputationTutor {
  Q_OBJECT

 public:
  explicit CP_AtoZ(ProgramWindows& windows);

  // A text dropped on the right z-score box replaces its text.
  void DropOnZscoreNew(const QString& text);

  QLabel* SituationLbl;
  std::array<QLabel*, 3> DataLbl{};
  QLabel* ZTLbl1;
  QLabel* ZTLbl2;
  QListWidget* ZTableList;
  QLineEdit* AreaText;
  DragTextBox* ZScoreText;
  QLineEdit* ZscoreNewText;
  QLineEdit* ScoreText;
  FormulaPicture* FormulaPic;
  FormulaPicture* DemoPic;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ListClicked(QListWidgetItem* item);
  // The z-score of the percentile typed, when it lies strictly between 0 and 1.
  void LookUpZScore();
};

}  // namespace lumetra
