#pragma once

#include <QDialog>
#include <array>

#include "tutor/ports.h"

class QFrame;
class QLabel;
class QPushButton;

namespace lumetra {

class FormulaPicture;

// "More Explanation": the problem laid out as a small worked plan (what is known, the final goal,
// the intermediate results, the quantity to find now) with a picture of the formula to use.
class Illustrate : public QDialog {
  Q_OBJECT

 public:
  static constexpr int FormulaCount = 12;

  explicit Illustrate(QWidget* parent = nullptr);

  // Hides every formula picture, shows the prepared one (or the formula in words) and fills the
  // labels; an illustration without a query leaves QueryLbl as it was.
  void Prepare(const Illustration& illustration);

  QLabel* Image1;
  QLabel* Label1;
  QFrame* Shape1;
  QFrame* Line1;
  std::array<QLabel*, 5> TextLbl{};
  QLabel* KnownLbl;
  QLabel* GoalLbl;
  QLabel* SubgoalLbl;
  QLabel* QueryLbl;
  // Element k - 1 shows formula k of the calculation engine.
  std::array<FormulaPicture*, FormulaCount> FormulaPic{};
  // In the pictures' place, for a topic read off the data: how it is found, in words.
  QLabel* FormulaWordsLbl;
  QPushButton* CloseCmd;

 private:
  void BuildPanel();
  void BuildLabels();
  void BuildFormulas();
};

}  // namespace lumetra
