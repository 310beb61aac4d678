#pragma once

#include <QDialog>

#include "widgets/drawing/lesson_drawing.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace lumetra {

class DrawingSurface;
class ProgramWindows;
struct TutorState;

// The second normal-distribution demonstration: a normal curve whose mean, standard deviation
// and strip width the student sets with three scroll bars; Update draws it anew.
class T_ND2 : public QDialog {
  Q_OBJECT

 public:
  explicit T_ND2(ProgramWindows& windows);

  QLabel* Label1;
  QScrollBar* NewMean;
  QScrollBar* NewDeviation;
  QScrollBar* NewStep;
  QLabel* MeanLbl;
  QLabel* DeviationLbl;
  QLabel* StepLbl;
  QLabel* MeanLable;
  QLabel* DeviationLable;
  QLabel* StepLable;
  DrawingSurface* CurvePic;
  QLabel* RulesLbl;
  QWidget* Shape1;
  QLabel* ExplainLbl;
  QLabel* GuideLbl;
  QPushButton* FeaturesCmd;
  QPushButton* OKCmd;
  QPushButton* ChangeCmd;

 private:
  void BuildScrollBars();
  void BuildControls();
  void Load();
  void FitRules();
  void DrawCurve(double mean, double sd, double width);
  void ChangeClick();
  void FeaturesClick();
  void MeanChange(int value);
  void ShowTexts(int explanation, int guide);

  TutorState& state_;
  LessonUnits units_;
  bool featuresShown_ = false;
};

}  // namespace lumetra
