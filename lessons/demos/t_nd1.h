#pragma once

#include <QDialog>
#include <QPointF>
#include <array>
#include <functional>

#include "widgets/drawing/lesson_drawing.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace lumetra {

class Animation;
class DrawingSurface;
class ProgramWindows;
struct TutorState;

// The first normal-distribution demonstration: ten coins fall and land again and again while
// the heads of each set are listed; then the counts pile up on a scale, become a histogram and
// finally the normal curve. Explore ends the window with the result Explore, after which the
// second demonstration opens.
class T_ND1 : public QDialog {
  Q_OBJECT

 public:
  static constexpr int Explore = 2;
  // One coin: 0 head, 1 tail.
  using CoinSource = std::function<int()>;

  explicit T_ND1(ProgramWindows& windows);

  // Coins from another source than the run's random generator (tests).
  void SetCoinSource(CoinSource source) { coin_ = std::move(source); }
  // One tick of Timer1: a coin falls one step or lands.
  void CoinTick();
  int TickNo() const { return tickNo_; }
  // The motion of the pile, histogram and convergence stages, while it runs.
  const Animation& Motion() const { return *animation_; }

  QLabel* Label1;
  QWidget* Shape1;
  QLabel* ExplainLbl;
  QLabel* GuideLbl;
  DrawingSurface* DisplayPic;
  QLabel* HeadTextLbl;
  QLineEdit* HeadNumText;
  std::array<QLabel*, 6> HeadNumLbl{};  // elements 3, 4 and 5
  QPushButton* ExploreCmd;
  QPushButton* ExitCmd;
  QPushButton* PileCmd;
  // Stops the falling coins and sets them going again ("Stop", "Go on"), for a student whom the
  // endless motion distracts.
  QPushButton* StopCmd;
  QTimer* Timer1;

 protected:
  void done(int result) override;

 private:
  void BuildControls();
  void Load();
  void PileClick();
  void StopClick();
  void DescribeStage();
  void ShowExplanation(int stage);

  void DrawFrame();
  void StartCoinToss();
  void ShowPile();
  void ShowHistogram();
  void ShowConvergence();
  void ShowHeadsList(bool visible);
  void PlaceHeadLabel(int index, QPointF at);
  QPointF SlideHeadLabel(int index, QPointF from, QPointF by, int moves);
  void DropHeadNumbers();

  TutorState& state_;
  Animation* animation_ = nullptr;
  LessonUnits units_;
  CoinSource coin_;
  int tickNo_ = 0;
  std::array<int, 11> coinFaces_{};  // CoinFaces(1..10)
};

}  // namespace lumetra
