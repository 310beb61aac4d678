#include "lessons/demos/t_nd1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <random>

#include "core/text.h"
#include "core/tutor_state.h"
#include "widgets/controls/accessible_text.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/drawing/animation.h"
#include "widgets/drawing/drawing_surface.h"
#include "widgets/drawing/lesson_parts.h"
#include "widgets/hub/program_windows.h"

namespace lumetra {

namespace {

// The picture's red, dark enough for the white and light cyan heads written on it (over 5:1).
const QColor kRed(192, 0, 0);
const QColor kCoinColour(250, 0, 0);
const QColor kLightCyan(128, 255, 255);
// The curve and the histogram on the red picture: red on red would show nothing but the axes.
const QColor& kFigureColour = LessonWhite;

constexpr const char* kExplanations[] = {
    QT_TRANSLATE_NOOP(
        "lumetra::T_ND1",
        "The normal distribution is a distribution of observations with regular patterns, and many "
        "empirical distributions are approximated by it. We start by flipping coins and counting "
        "the heads."),
    QT_TRANSLATE_NOOP(
        "lumetra::T_ND1",
        "A coin is tossed 10 times in each set, so each set gives 0 to 10 heads at random. The "
        "number of heads in each set is recorded in the box, and the procedure repeats without end."),
    QT_TRANSLATE_NOOP(
        "lumetra::T_ND1",
        "The collected numbers are now rearranged by their value. One number at a time is taken "
        "from the collection and put on the scale, and a pile builds up with the more frequent "
        "numbers in the middle."),
    QT_TRANSLATE_NOOP(
        "lumetra::T_ND1",
        "The empirical distribution of the coin tossing approximates the normal distribution. With "
        "more units on the scale, the units get smaller and the curve gets smoother."),
    QT_TRANSLATE_NOOP(
        "lumetra::T_ND1",
        "Finally, this is the standard normal distribution. In the 19th century the measurements of "
        "many variables were found to be well approximated by it."),
};
constexpr const char* kStartGuide = QT_TRANSLATE_NOOP("lumetra::T_ND1", "Click the Animation button.");
constexpr const char* kExploreGuide = QT_TRANSLATE_NOOP("lumetra::T_ND1", "Click the Explore button");

// The pile heights of the histogram stage (BarHeights 1 to 9).
constexpr int kPile[] = {0, 1, 2, 5, 7, 5, 2, 1, 0};

// A falling coin flips: its height over width at each phase 1 to 9 of its fall.
constexpr double kFallAspect[] = {0, 1.0 / 8, 1.0 / 4, 1.0 / 2, 1, 1.0 / 2,
                                  1.0 / 4, 1.0 / 8, 1.0 / 4, 1.0 / 2};
constexpr double kCoinRadius = 250;
constexpr int kTicksPerSet = 100;

// The pauses between the figures of a stage, in animation paces: the histogram takes about
// 1.5 seconds, the convergence about 2.
constexpr double kHistogramBoxPaces = 6.5;
constexpr double kConvergencePassPaces = 50;
constexpr double kSlidePaces = 0.5;

// The run's coins: one generator, seeded once from the system's entropy; heads and tails equally
// likely.
int RandomCoin() {
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, 1)(generator);
}

}  // namespace

T_ND1::T_ND1(ProgramWindows& windows)
    : QDialog(windows.FrameWidget(), FixedDialogFlags), state_(windows.State()), coin_(RandomCoin) {
  SetUpWindow(*this, "T_ND1", tr("Instruction:  Normal Distribution  (Concepts)"),
              TwipsSize(8445, 5640));
  SetBackground(this, LessonTeal);
  BuildControls();
  CentreOverFrame(*this);
  Load();
}

void T_ND1::BuildControls() {
  Label1 = MakeLessonTitle(this, tr("Basic  Concept  Explanation"), TwipsRect(720, 240, 6975, 495));
  Shape1 = MakeWhitePanel(this, "Shape1", TwipsRect(240, 840, 2415, 3195));
  ExplainLbl = MakeLessonLabel(this, "ExplainLbl", {}, TwipsRect(360, 960, 2175, 3015));
  ReadAsShown(ExplainLbl, tr("Explanation"));
  GuideLbl = MakeLessonLabel(this, "GuideLbl", {}, TwipsRect(240, 4080, 2415, 615), Qt::AlignCenter);
  ReadAsShown(GuideLbl, tr("Guide"));

  DisplayPic = MakeLessonPicture(this, "DisplayPic", tr("Demonstration picture"), TwipsPoint(2640, 840),
                                 TwipsSize(5535, 3855), kRed);

  HeadTextLbl = MakeLessonLabel(DisplayPic, "HeadTextLbl", tr("Heads/10:"), TwipsRect(60, 90, 1020, 300));
  SetTextColour(HeadTextLbl, Qt::white);
  HeadNumText = new QLineEdit("3, 5, 6, 5", DisplayPic);
  HeadNumText->setObjectName("HeadNumText");
  HeadNumText->setAccessibleName(tr("Heads per set"));
  HeadNumText->setGeometry(TwipsRect(1080, 15, 4335, 405));
  SetTextColour(HeadNumText, Qt::blue);
  SetFontSize(HeadNumText, 13.5, true);
  const char* captions[] = {"  3", "  5", "  6"};
  for (int i = 3; i <= 5; ++i) {
    QLabel* label = MakeLessonLabel(DisplayPic, QString("HeadNumLbl_%1").arg(i).toUtf8().constData(),
                                    captions[i - 3], TwipsRect(0, 0, 555, 345));
    label->setWordWrap(false);
    SetBackground(label, kRed);
    SetTextColour(label, kLightCyan);
    SetFontSize(label, 13.5, true);
    HeadNumLbl[i] = label;
  }

  ExploreCmd = MakeLessonButton(this, "ExploreCmd", tr("Explore"), TwipsRect(240, 4680, 855, 495));
  ExitCmd = MakeLessonButton(this, "ExitCmd", tr("Exit"), TwipsRect(1200, 4680, 855, 495));
  PileCmd = MakeLessonButton(this, "PileCmd", tr("Animation"), TwipsRect(2640, 4680, 1575, 495));
  PileCmd->setDefault(true);
  // A caption that runs longer than its button widens it, and Exit keeps its gap after Explore;
  // both stay clear of Animation.
  for (QPushButton* button : {ExploreCmd, ExitCmd}) {
    const int needed = button->fontMetrics().horizontalAdvance(button->text()) + Twips(150);
    button->resize(std::max(button->width(), needed), button->height());
  }
  ExitCmd->move(std::max(ExitCmd->x(), ExploreCmd->geometry().right() + 1 + Twips(105)), ExitCmd->y());
  connect(ExploreCmd, &QPushButton::clicked, this, [this] { done(Explore); });
  connect(ExitCmd, &QPushButton::clicked, this, &QDialog::accept);
  connect(PileCmd, &QPushButton::clicked, this, &T_ND1::PileClick);
  StopCmd = MakeLessonButton(this, "StopCmd", tr("Stop"), TwipsRect(4320, 4680, 1215, 495));
  StopCmd->setEnabled(false);
  connect(StopCmd, &QPushButton::clicked, this, &T_ND1::StopClick);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(50);
  connect(Timer1, &QTimer::timeout, this, &T_ND1::CoinTick);
  animation_ = new Animation(*this);
}

void T_ND1::Load() {
  for (int k = 1; k <= 9; ++k) state_.BarHeights[k] = kPile[k - 1];
  state_.PageText = {};
  state_.PageGuide = {};
  for (int i = 0; i < 5; ++i) state_.PageText[i] = tr(kExplanations[i]).toStdString();
  state_.PageGuide[0] = tr(kStartGuide).toStdString();
  state_.PageGuide[1] = tr(kExploreGuide).toStdString();
  Timer1->stop();
  ShowHeadsList(false);
  for (int i = 3; i <= 5; ++i) HeadNumLbl[i]->hide();
  DrawFrame();
  DrawDemonstrationCurve(*DisplayPic, units_, 0, 1, 0.05, kFigureColour);
  ShowExplanation(0);
  GuideLbl->setText(tr(kStartGuide));
  state_.AnimStep = 0;
  DescribeStage();
}

void T_ND1::done(int result) {
  Timer1->stop();
  QDialog::done(result);
}

// Stages 1 to 4 once each, in order; later presses do nothing, nor does a press while a stage
// still moves.
void T_ND1::PileClick() {
  if (state_.AnimStep >= 5 || animation_->Running()) return;
  ++state_.AnimStep;
  switch (state_.AnimStep) {
    case 1: StartCoinToss(); break;
    case 2: ShowPile(); break;
    case 3: ShowHistogram(); break;
    case 4: ShowConvergence(); break;
    default: break;
  }
  DescribeStage();
}

// What the picture shows at each stage, for a student who cannot see it.
void T_ND1::DescribeStage() {
  static constexpr const char* Stages[] = {
      QT_TRANSLATE_NOOP("lumetra::T_ND1", "A red normal curve over the numbers of heads 1 to 9"),
      QT_TRANSLATE_NOOP(
          "lumetra::T_ND1",
          "Sets of ten coins fall and land, heads filled, tails empty; the heads of each set are added "
          "to the list"),
      QT_TRANSLATE_NOOP("lumetra::T_ND1",
                        "The numbers of heads piled on the scale: the more frequent numbers in the middle"),
      QT_TRANSLATE_NOOP("lumetra::T_ND1",
                        "A histogram of blocks over the numbers of heads 2 to 8, highest in the middle"),
      QT_TRANSLATE_NOOP("lumetra::T_ND1", "The histogram refined into the smooth standard normal curve"),
  };
  DescribePicture(DisplayPic, tr(Stages[std::clamp(state_.AnimStep, 0, 4)]));
}

void T_ND1::ShowExplanation(int stage) {
  ExplainLbl->setText(QString::fromStdString(state_.PageText[stage]));
}

void T_ND1::ShowHeadsList(bool visible) {
  HeadTextLbl->setVisible(visible);
  HeadNumText->setVisible(visible);
}

// The scale of heads 1 to 9 under densities .4 to .1.
void T_ND1::DrawFrame() {
  units_ = UnitsOf(*DisplayPic, 10, 6);
  DisplayPic->Clear();
  DrawCurveFrame(*DisplayPic, units_, 1, 9, 0);
}

// ---- Stage 1: the coins ----

void T_ND1::StartCoinToss() {
  DisplayPic->Clear();
  DisplayPic->SetForeColor(Qt::black);
  Timer1->start();
  StopCmd->setEnabled(true);
  ShowHeadsList(true);
  ShowExplanation(1);
}

void T_ND1::StopClick() {
  if (Timer1->isActive()) Timer1->stop();
  else Timer1->start();
  StopCmd->setText(Timer1->isActive() ? tr("Stop") : tr("Go on"));
}

// Ten coins fall one after the other, flipping as they go, and land as a head (filled) or a
// tail (open). Each figure is drawn with the not-xor pen, so drawing it again erases it.
void T_ND1::CoinTick() {
  DrawingSurface& picture = *DisplayPic;
  picture.SetDrawMode(DrawingSurface::DrawMode::NotXorPen);
  picture.SetFillStyle(DrawingSurface::FillStyle::UpwardDiagonal);
  if (++tickNo_ > kTicksPerSet) {
    picture.Clear();
    tickNo_ %= kTicksPerSet;
  }
  const int coin = tickNo_ / 10;
  const int phase = tickNo_ % 10;
  const double x = 500.0 + 500.0 * coin;
  if (phase > 0) {
    if (phase > 1) picture.Ellipse(x, 300.0 * (phase - 1), kCoinRadius, kFallAspect[phase - 1]);
    picture.Ellipse(x, 300.0 * phase, kCoinRadius, kFallAspect[phase]);
  } else {
    picture.Ellipse(500.0 * coin, 2700, kCoinRadius, kFallAspect[9]);
    const int face = coin_() == 0 ? 0 : 1;
    picture.SetFillStyle(face == 0 ? DrawingSurface::FillStyle::Solid
                                   : DrawingSurface::FillStyle::Transparent);
    picture.SetFillColor(kCoinColour);
    coinFaces_[coin] = face;
    picture.Ellipse(500.0 * coin, 3000, kCoinRadius);
  }
  if (tickNo_ == kTicksPerSet) {
    int heads = 0;
    for (int k = 1; k <= 10; ++k) heads += coinFaces_[k] == 0 ? 1 : 0;
    HeadNumText->setText(HeadNumText->text() + "," + QString::fromStdString(Str(heads)));
  }
  picture.SetDrawMode(DrawingSurface::DrawMode::CopyPen);
}

// ---- Stage 2: the pile ----

void T_ND1::PlaceHeadLabel(int index, QPointF at) {
  HeadNumLbl[index]->move(static_cast<int>(PixelsOfTwips(at.x())), static_cast<int>(PixelsOfTwips(at.y())));
}

// Queues the moves of a label by a step each; returns where it ends.
QPointF T_ND1::SlideHeadLabel(int index, QPointF from, QPointF by, int moves) {
  for (int k = 1; k <= moves; ++k) {
    animation_->Then([this, index, at = from + by * k] { PlaceHeadLabel(index, at); }, kSlidePaces);
  }
  return from + by * moves;
}

// The first number of the list leaves it.
void T_ND1::DropHeadNumbers() { HeadNumText->setText(HeadNumText->text().mid(3)); }

// The first three numbers of the list drop onto their places on the scale, 3, 5 and 6 heads:
// each label appears at the top and is painted at every move on its way.
void T_ND1::ShowPile() {
  Timer1->stop();
  StopCmd->setEnabled(false);
  StopCmd->setText(tr("Stop"));
  ShowHeadsList(true);
  DrawFrame();
  const QPointF down(0, 0.03 * units_.Y);
  const QPointF across(units_.X / 20, 0);
  const double y0 = 200 + units_.Y;
  auto appear = [this](int index, QPointF at) {
    animation_->Then([this, index, at] {
      PlaceHeadLabel(index, at);
      HeadNumLbl[index]->show();
    }, kSlidePaces);
    return at;
  };
  auto drop = [this] { animation_->Then([this] { DropHeadNumbers(); }, 0); };

  SlideHeadLabel(3, appear(3, {2.5 * units_.X, y0}), down, 100);
  drop();
  QPointF at = SlideHeadLabel(4, appear(4, {3.5 * units_.X, y0}), down, 100);
  SlideHeadLabel(4, at, across, 20);
  drop();
  at = SlideHeadLabel(5, appear(5, {4.5 * units_.X, y0}), across, 20);
  SlideHeadLabel(5, at, down, 100);
  drop();
  animation_->Then([this] { ShowExplanation(2); });
  animation_->Start();
}

// ---- Stages 3 and 4: the histogram and the curve ----

void T_ND1::ShowHistogram() {
  for (int i = 3; i <= 5; ++i) {
    HeadNumLbl[i]->hide();
    HeadNumLbl[i]->move(0, 0);
  }
  ShowHeadsList(false);
  DrawFrame();
  const LessonUnits u = units_;
  for (int k = 2; k <= 8; ++k) {
    for (int j = 1; j <= state_.BarHeights[k]; ++j) {
      animation_->Then([this, u, k, j] {
        DisplayPic->FilledBox((k - 0.5) * u.X + 20, (5 - 0.5 * j) * u.Y + 20, (k + 0.5) * u.X - 20,
                              (5.5 - 0.5 * j) * u.Y - 20, kFigureColour);
      }, kHistogramBoxPaces);
    }
  }
  animation_->Then([this] { ShowExplanation(3); });
  animation_->Start();
}

// The curve in ever narrower strips: 0.8, 0.5, 0.25 and 0.05 wide.
void T_ND1::ShowConvergence() {
  double width = 0.8;
  for (int pass = 1; pass <= 4; ++pass) {
    animation_->Then([this, width] {
      DrawFrame();
      DrawDemonstrationCurve(*DisplayPic, units_, 0, 1, width, kFigureColour);
    }, kConvergencePassPaces);
    width -= 0.05 * (7 - pass);
  }
  animation_->Then([this] {
    ShowExplanation(4);
    GuideLbl->setText(tr(kExploreGuide));
  });
  animation_->Start();
}

}  // namespace lumetra
