#include "lessons/concept/instruct.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

#include "app/window_hub.h"
#include "core/lesson_curve.h"
#include "core/tutor_state.h"
#include "tests/support/animations.h"
#include "tests/support/fake_ports.h"
#include "tests/support/named_controls.h"
#include "tests/support/window_places.h"
#include "widgets/controls/accessible_text.h"
#include "widgets/controls/twips.h"
#include "widgets/drawing/animation.h"
#include "widgets/drawing/drawing_surface.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

class InstructTest : public ::testing::Test {
 protected:
  Instruct& Open(int topic) {
    state.LessonTopic = topic;
    lesson = std::make_unique<Instruct>(windows);
    return *lesson;
  }
  void Animate() {
    lesson->AnimateCmd->click();
    ASSERT_TRUE(testing::FinishAnimations(*lesson));
  }
  // The picture as the student sees it, blocks and captions included, read at a point in twips.
  QColor Seen(double x, double y) {
    const QImage image = lesson->ExplainPic->grab().toImage();
    return image.pixelColor(static_cast<int>(x / TwipsPerPixel), static_cast<int>(y / TwipsPerPixel));
  }
  QColor Drawn(double x, double y) { return lesson->ExplainPic->ColourAt(x, y); }
  QString Guide() { return lesson->GuideLbl->text(); }

  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
  std::unique_ptr<Instruct> lesson;
};

TEST_F(InstructTest, EachLessonOpensOnItsFirstPageAndPagesInARing) {
  struct Case {
    int Topic;
    int Pages;
    const char* FirstWords;
  };
  for (const Case& c : {Case{1, 4, "The mean"}, Case{2, 6, "The standard deviation"},
                        Case{4, 5, "A deviation"}, Case{5, 5, "A z-score"},
                        Case{6, 3, "The percentile"}}) {
    Instruct& window = Open(c.Topic);
    EXPECT_EQ(window.windowTitle(), "Explanation");
    EXPECT_TRUE(window.ExplainText->toPlainText().startsWith(c.FirstWords)) << c.Topic;
    EXPECT_EQ(state.PageMax, c.Pages - 1);
    const QImage picture = window.ExplainPic->Image().copy();
    window.BackCmd->click();
    EXPECT_EQ(state.PageNo, c.Pages - 1) << c.Topic;
    EXPECT_EQ(window.ExplainText->toPlainText().toStdString(), state.PageText[c.Pages - 1]);
    EXPECT_EQ(Guide().toStdString(), state.PageGuide[c.Pages - 1]);
    window.NextCmd->click();
    EXPECT_EQ(state.PageNo, 0) << c.Topic;
    window.NextCmd->click();
    EXPECT_EQ(state.PageNo, 1) << c.Topic;
    EXPECT_EQ(window.ExplainPic->Image(), picture) << "paging redrew lesson " << c.Topic;
    EXPECT_TRUE(testing::UnnamedControls(window).isEmpty());
  }
}

// Every page keeps the numbers the student works with.
TEST_F(InstructTest, PagesCarryTheirWorkedNumbers) {
  Open(2);
  EXPECT_NE(state.PageText[4].find("2400"), std::string::npos);
  EXPECT_NE(state.PageText[5].find("2400 / 5 = 480"), std::string::npos);
  EXPECT_NE(state.PageText[5].find("21.91"), std::string::npos);
  EXPECT_EQ(state.PageGuide[5], "Click any button to go on.");
  Open(1);
  EXPECT_NE(state.PageText[3].find("600 / 10 = 60"), std::string::npos);
  EXPECT_EQ(state.PageGuide[3], "Click the Animation button.");
}

// Bars and blocks show 60, 40, 40, 50, 70, 80, 90, 60, 50, 60; the animation levels them all.
TEST_F(InstructTest, MeanAnimationLevelsEveryBarAtSixty) {
  Open(1);
  const double unitX = 4095.0 / 13;
  const double unitY = 3855.0 / 15;
  auto top = [&](int student) {  // the score in tens where the column of the student ends
    const double x = (student + 2) * unitX + 40;
    int tens = 0;
    while (tens < 10 && Seen(x, (11 - tens) * unitY - 30) != kWhite) ++tens;
    return tens;
  };
  const int before[] = {6, 4, 4, 5, 7, 8, 9, 6, 5, 6};
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(top(k), before[k - 1]) << "student " << k;
  EXPECT_EQ(lesson->ExplainLbl->text(), "Mean = Total Score / Number");

  Animate();
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(top(k), 6) << "student " << k;
  EXPECT_EQ(Drawn(2 * unitX + 100, 5 * unitY), kBlack);  // the mean line
  struct Target {
    double Left, Top;
  };
  const Target targets[] = {{4, 6}, {4, 5}, {5, 6}, {5, 5}, {6, 5}, {11, 5}};
  for (int i = 0; i < Instruct::DotCount; ++i) {
    EXPECT_DOUBLE_EQ(lesson->DotPlace(i).left(), targets[i].Left * unitX - 75) << i;
    EXPECT_DOUBLE_EQ(lesson->DotPlace(i).top(), targets[i].Top * unitY) << i;
    EXPECT_EQ(lesson->Dot[i]->palette().color(QPalette::Window), kGreen);
  }
  EXPECT_EQ(Guide(), "Click any button to go on.");

  lesson->NextCmd->click();
  Animate();
  for (int i = 0; i < Instruct::DotCount; ++i) {
    EXPECT_DOUBLE_EQ(lesson->DotPlace(i).left(), targets[i].Left * unitX - 75) << i;
  }
  EXPECT_EQ(Guide(), "Click any button to go on.");
}

// The five scores as bars ending at 30, 70, 90, 40 and 70 on the score axis (a score s at
// x = (2 + s / 10) X), each with its deviation from the mean 60 as a block beside the bar's end.
TEST_F(InstructTest, StandardDeviationBarsShowTheScoresOfTheText) {
  Open(2);
  const double unitX = 4095.0 / 13;
  const double unitY = 3855.0 / 9;
  const int scores[] = {30, 70, 90, 40, 70};
  for (int k = 1; k <= 5; ++k) {
    const double end = (2 + scores[k - 1] / 10.0) * unitX;
    EXPECT_EQ(Seen(end - 20, k * unitY + 100), kRed) << "score " << k;
    EXPECT_EQ(Seen(end + 20, k * unitY + 100), kWhite) << "score " << k;
    const QRectF block = lesson->DotPlace(k);
    EXPECT_NEAR(std::min(block.left(), block.right()), std::min(end, 8 * unitX), 1e-9) << k;
    EXPECT_NEAR(std::max(block.left(), block.right()), std::max(end, 8 * unitX), 1e-9) << k;
  }
  EXPECT_NE(state.PageText[0].find("the first is 30, the second is 70"), std::string::npos);
}

// Presses draw steps 1, 2, 0: the deviations beside the mean line, their squares over it, the
// scores again.
TEST_F(InstructTest, StandardDeviationStepsRunOneTwoNought) {
  Open(2);
  const double unitX = 4095.0 / 13;
  const double unitY = 3855.0 / 9;
  const double betweenRows = 1.5 * unitY + 120;
  auto redBar = [&] { return Drawn(2 * unitX + 100, unitY + 100) == kRed; };
  auto meanLine = [&] { return Seen(8 * unitX, betweenRows) == kBlack; };
  EXPECT_TRUE(redBar());
  EXPECT_FALSE(meanLine());
  EXPECT_TRUE(lesson->Dot[0]->isHidden());

  struct Step {
    bool Bars, Line;
    bool Blocks;  // the deviations as blocks (red at step 0, green at 1); else squares
  };
  const Step steps[] = {{false, true, true}, {false, true, false}, {true, false, true}};
  for (const Step& step : steps) {
    Animate();
    EXPECT_EQ(redBar(), step.Bars) << state.AnimStep;
    EXPECT_EQ(meanLine(), step.Line) << state.AnimStep;
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(lesson->Dot[i]->isHidden(), !step.Blocks) << state.AnimStep;
      if (!step.Blocks) continue;
      EXPECT_EQ(lesson->Dot[i]->autoFillBackground(), state.AnimStep != 0);  // an open box at 0
      if (state.AnimStep != 0) EXPECT_EQ(lesson->Dot[i]->palette().color(QPalette::Window), kGreen);
      EXPECT_DOUBLE_EQ(lesson->DotPlace(i).height(), 250.0) << i;
    }
  }
  // The third score's block runs from the mean 60 to 90.
  EXPECT_DOUBLE_EQ(lesson->DotPlace(3).left(), 8 * unitX);
  EXPECT_DOUBLE_EQ(lesson->DotPlace(3).width(), 3 * unitX);
}

// Step 2: five green squares, each with its own outline, side = deviation, and the mean line
// drawn over them wherever they meet it.
TEST_F(InstructTest, TheSquaresOfTheDeviationsCanBeToldApart) {
  Open(2);
  Animate();
  Animate();
  ASSERT_EQ(state.AnimStep, 2);
  const double unitX = 4095.0 / 13;
  const double unitY = 3855.0 / 9;
  const QColor outline(0, 128, 0);
  struct Square {
    double Left, Row, Side;  // in units; the side is the deviation in tens
  };
  const Square squares[] = {{5, 1, 3}, {8, 2, 1}, {8, 3, 3}, {6, 4, 2}, {8, 5, 1}};
  for (const Square& q : squares) {
    const double left = q.Left * unitX;
    const double top = q.Row * unitY;
    const double side = q.Side * unitX;
    const double middle = left + side / 2;
    EXPECT_EQ(Drawn(middle, top), outline) << q.Row;             // the top edge
    EXPECT_EQ(Drawn(middle, top + side), outline) << q.Row;      // the bottom edge
    EXPECT_EQ(Drawn(middle, top + side / 2), kGreen) << q.Row;   // inside
    EXPECT_EQ(Drawn(8 * unitX, top + std::min(side, unitY) / 2), kBlack) << "the mean line at row " << q.Row;
  }
  EXPECT_EQ(Guide(), "Click the Next button.");
}

TEST_F(InstructTest, PercentileStepsColourTheAreaBelowAboveAndBetween) {
  Open(6);
  const double unitX = 4095.0 / 10;
  const double unitY = 3855.0 / 8;
  auto at = [&](double z) { return Drawn((5 + z + 0.1) * unitX, 5 * unitY - 30); };
  struct Step {
    QColor Minus2, Zero, Plus2;
    const char* Guide;
    const char* Words;  // what the picture's description and its printed label say
  };
  // The label stands above the curve's top: some of its points are black.
  auto labelled = [&] {
    for (double x = unitX; x < unitX + 2000; x += 15) {
      for (double y = 60; y < 300; y += 15) {
        if (Drawn(x, y) == kBlack) return true;
      }
    }
    return false;
  };
  EXPECT_EQ(at(0), kRed);
  EXPECT_FALSE(labelled());
  EXPECT_EQ(AccessibleDescriptionOf(lesson->ExplainPic), "A red normal curve over z from -3 to 3 with a line at each whole z");
  const Step steps[] = {{kGreen, kGreen, kRed, "Click the Next button.", "green: the area below z = 1, .8413"},
                        {kRed, kRed, kGreen, "Click any button to go on.", "green: the area above z = 1, .1587"},
                        {kRed, kGreen, kRed, "Click the Next button.", "green: the area between z = -1 and z = 1, .6826"}};
  for (const Step& step : steps) {
    Animate();
    EXPECT_EQ(at(-2), step.Minus2) << state.AnimStep;
    EXPECT_EQ(at(0), step.Zero) << state.AnimStep;
    EXPECT_EQ(at(2), step.Plus2) << state.AnimStep;
    EXPECT_EQ(Guide(), step.Guide);
    EXPECT_EQ(AccessibleDescriptionOf(lesson->ExplainPic), step.Words);
    EXPECT_TRUE(labelled()) << step.Words;
  }
  // The curve's top is the density at 0, drawn with the lessons' constants.
  const double peak = (5 - 10 * LessonDensity(0)) * unitY;
  EXPECT_EQ(Drawn(5.1 * unitX, peak + 20), kGreen);
  EXPECT_EQ(Drawn(5.1 * unitX, peak - 20), kWhite);
}

TEST_F(InstructTest, ZScoreCaptionSlidesOneUnitToTheScore) {
  Open(4);
  const double unitX = 4095.0 / 10;
  EXPECT_EQ(lesson->Dot[3]->text(), "40");
  EXPECT_DOUBLE_EQ(lesson->DotPlace(3).left(), 5 * unitX - 100);
  Animate();
  EXPECT_EQ(lesson->Dot[3]->text(), "46");
  EXPECT_NEAR(lesson->DotPlace(3).left(), 6 * unitX - 100, 1e-9);
  EXPECT_EQ(lesson->Dot[3]->geometry(), lesson->Dot[1]->geometry());
  EXPECT_EQ(Guide(), "Click the Next button.");
}

// A click on Animation returns at once while the motion goes on, painted step by step; a second
// press meanwhile changes nothing; Exit ends the window and its motion at once.
TEST_F(InstructTest, AnimationsRunBehindTheClickAndEndWithTheWindow) {
  testing::RealPace pace;
  for (int topic : {1, 4}) {
    Instruct& window = Open(topic);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int moving = topic == 1 ? 0 : 3;
    const std::array<QRectF, Instruct::DotCount> before = {window.DotPlace(0), window.DotPlace(1),
                                                           window.DotPlace(2), window.DotPlace(3),
                                                           window.DotPlace(4), window.DotPlace(5)};
    QElapsedTimer clock;
    clock.start();
    window.AnimateCmd->click();
    EXPECT_LT(clock.elapsed(), 16) << "lesson " << topic;
    EXPECT_TRUE(window.Motion().Running()) << topic;
    testing::RunFor(150);
    ASSERT_TRUE(window.Motion().Running()) << topic;
    const QRectF midway = window.DotPlace(moving);
    EXPECT_NE(midway, before[moving]) << "nothing moved in lesson " << topic;
    // The screen shows the block (or the caption) where it is now.
    auto itsColour = [topic](QColor c) { return topic == 1 ? c == kRed : c.lightness() < 128; };
    EXPECT_GT(testing::PixelsSeen(testing::OnScreen(window), window, *window.Dot[moving], itsColour), 10)
        << "lesson " << topic << ": the moving block is not seen";

    window.AnimateCmd->click();  // not counted: the caption does not start again
    EXPECT_EQ(window.DotPlace(moving), midway) << topic;
    EXPECT_EQ(state.AnimStep, 0);
    window.NextCmd->click();  // the pages turn meanwhile
    EXPECT_EQ(state.PageNo, 1);
    EXPECT_TRUE(window.Motion().Running());

    clock.restart();
    window.ExerciseCmd->click();
    EXPECT_LT(clock.elapsed(), 16) << topic;
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Motion().Running());
    const QRectF left = window.DotPlace(moving);
    testing::RunFor(50);
    EXPECT_EQ(window.DotPlace(moving), left) << "lesson " << topic << " moved on after Exit";
  }
}

// Minimising a lesson while it moves drops none of its steps: restored, it has ended as it would
// have, every block in place and the guide line shown.
TEST_F(InstructTest, AnAnimationGoesOnWhileTheLessonIsMinimised) {
  Open(1);
  Animate();
  std::array<QRectF, Instruct::DotCount> ends;
  for (int i = 0; i < Instruct::DotCount; ++i) ends[i] = lesson->DotPlace(i);
  const QString guide = Guide();

  testing::RealPace pace;
  Instruct& window = Open(1);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.AnimateCmd->click();
  testing::RunFor(50);
  ASSERT_TRUE(window.Motion().Running());
  window.showMinimized();
  testing::RunFor(50);
  window.showNormal();
  ASSERT_TRUE(testing::FinishAnimations(window));
  for (int i = 0; i < Instruct::DotCount; ++i) EXPECT_EQ(window.DotPlace(i), ends[i]) << i;
  EXPECT_EQ(Guide(), guide);
}

// Escape closes a lesson in the middle of its animation as Exit does.
TEST_F(InstructTest, EscapeEndsALessonWhileItMoves) {
  testing::RealPace pace;
  Instruct& window = Open(4);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.AnimateCmd->click();
  testing::RunFor(30);
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.Motion().Running());
}

TEST_F(InstructTest, ScaleCaptionsTurnFromTScoreToIQToGREAndBack) {
  Open(5);
  for (const char* caption : {"T-score = 50 + 10 * Z-score", "IQ = 100 + 15 * Z-score",
                              "GRE = 500 + 100 * Z-score", "T-score = 50 + 10 * Z-score"}) {
    Animate();
    EXPECT_EQ(lesson->Dot[0]->text(), caption);
    EXPECT_FALSE(lesson->Dot[0]->isHidden());
    EXPECT_GE(lesson->Dot[0]->width(), lesson->Dot[0]->sizeHint().width());
  }
}

// The exercise button closes the lesson with its blocks put away.
TEST_F(InstructTest, ExerciseClosesTheLesson) {
  Instruct& window = Open(1);
  window.show();
  window.ExerciseCmd->click();
  EXPECT_FALSE(window.isVisible());
  for (QLabel* dot : window.Dot) EXPECT_TRUE(dot->isHidden());
}

// The workspace's Tutor > Instruction items run the explain actions, which log themselves and
// open the lesson of their topic over the frame.
TEST_F(InstructTest, InstructionItemsOpenTheirLessonModally) {
  frame.show();
  windows.OpenProblemWindows();
  QApplication::processEvents();  // the frame lays itself out with the workspace's menus
  struct Case {
    const char* Item;
    int Code;
    const char* Lesson;
    const char* Formula;
  };
  for (const Case& c : {Case{"MeanItem", 1, "Mean", "Mean = Total Score / Number"},
                        Case{"SDItem", 2, "SD", "SD = sqr(Sum-of-Square/Number)"},
                        Case{"ZSItem", 4, "Z-score", "Z-Score = (Score - Mean) / SD"},
                        Case{"SSItem", 5, "S-score", "Score = Mean + SD * Z-Score"},
                        Case{"ItemPercentile", 6, "Percent", "Z-Score = (Score - Mean) / SD"}}) {
    QString opened, formula;
    int offCentre = -1;
    QTimer::singleShot(0, [&] {
      auto* window = qobject_cast<Instruct*>(QApplication::activeModalWidget());
      ASSERT_NE(window, nullptr);
      opened = window->objectName();
      formula = window->ExplainLbl->text();
      offCentre = OffCentre(*window, frame);
      window->ExerciseCmd->click();
    });
    frame.findChild<QAction*>(c.Item)->trigger();
    EXPECT_EQ(opened, "Instruct") << c.Code;
    EXPECT_EQ(formula, c.Formula);
    EXPECT_LE(offCentre, 1) << "the lesson opens centred over the frame";
    EXPECT_EQ(state.LessonTopic, c.Code);
    const ActivityEntry& logged = state.ActivityLog[state.ActivityCount];
    EXPECT_EQ(logged.Category.Trimmed(), "Explain");
    EXPECT_EQ(logged.Lesson.Trimmed(), c.Lesson);
  }
}

}  // namespace
}  // namespace lumetra
