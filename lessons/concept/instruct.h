#pragma once

#include <QDialog>
#include <QRectF>
#include <array>
#include <span>

#include "widgets/drawing/lesson_drawing.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lumetra {

class Animation;
class DrawingSurface;
class ProgramWindows;
struct TutorState;

// "Explanation": one concept lesson (mean, standard deviation, z-score, standard score or
// percentile, as LessonTopic says) as a few pages of text beside a drawing the student can
// animate. Back and Next page through the lesson in a ring; Animation steps the drawing on.
class Instruct : public QDialog {
  Q_OBJECT

 public:
  static constexpr int DotCount = 6;

  explicit Instruct(ProgramWindows& windows);

  // Where a Dot block sits and how big it is, in twips of the picture.
  QRectF DotPlace(int index) const { return dotPlace_[index]; }
  // The Animation button's motion, while it runs.
  const Animation& Motion() const { return *animation_; }

  QLabel* Image1;
  QLabel* Label1;
  QPlainTextEdit* ExplainText;
  QLabel* GuideLbl;
  QPushButton* BackCmd;
  QPushButton* NextCmd;
  QPushButton* ExerciseCmd;
  QPushButton* AnimateCmd;
  DrawingSurface* ExplainPic;
  QLabel* ExplainLbl;
  std::array<QLabel*, DotCount> Dot{};

 private:
  struct LessonPlan;
  static std::span<const LessonPlan> Lessons();
  static const LessonPlan* FindLesson(int topic);

  void BuildControls();
  void Load();
  void SetUpLesson(const LessonPlan& lesson);

  void BackClick();
  void NextClick();
  void AnimateClick();
  void ExerciseClick();
  void ShowPage();
  void AnnouncePage();
  void SetGuide(const char* guide);
  void DescribeLessonPicture(bool animated);

  // The lessons' first pictures.
  void ShowMeanLesson();
  void ShowSDLesson();
  void ShowZScoreLesson();
  void ShowScaleLesson();
  void ShowPercentileLesson();
  // The Animation button's drawings.
  void AnimateMean();
  void DrawSDStep();
  void AnimateZScore();
  void AnimateScale();
  void DrawPercentileStep();

  void DrawHistogramFrame();
  void DrawSDFrame();
  void DrawSquares();
  void DrawNormalFrame(double unitsDown);
  void DrawOrdinates();
  void DrawStandardCurve();
  void ShowFormula(const QString& formula);

  // The Dot labels: blocks and captions placed in twips of the picture.
  void HideDots();
  void PlaceDot(int index, QRectF place);
  void ShowBlock(int index, QRectF place, const QColor& colour);
  void ShowCaption(int index, QRectF place, const QString& text);
  void MoveBlock(int index, double x, double y);

  TutorState& state_;
  Animation* animation_ = nullptr;
  LessonUnits units_;
  std::array<QRectF, DotCount> dotPlace_{};
};

}  // namespace lumetra
