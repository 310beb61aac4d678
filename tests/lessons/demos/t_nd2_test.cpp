#include "lessons/demos/t_nd2.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QAccessible>
#include <QScrollBar>
#include <QTest>

#include "app/window_hub.h"
#include "core/lesson_curve.h"
#include "core/tutor_state.h"
#include "tests/support/curve_tops.h"
#include "tests/support/fake_ports.h"
#include "tests/support/named_controls.h"
#include "widgets/controls/twips.h"
#include "widgets/drawing/drawing_surface.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

const QColor kRed(255, 0, 0);

class T_ND2Test : public ::testing::Test {
 protected:
  void Update(int mean, int sd, int step) {
    curve.NewMean->setValue(mean);
    curve.NewDeviation->setValue(sd);
    curve.NewStep->setValue(step);
    curve.ChangeCmd->click();
  }
  // The strips as the picture shows them: the top row of red in every pixel column, left to
  // right, for the columns that hold any red above the axis.
  std::vector<int> StripTops() {
    const QImage& image = curve.CurvePic->Image();
    const int axis = 2500 / TwipsPerPixel;
    std::vector<int> tops;
    for (int x = 0; x < image.width(); ++x) {
      for (int y = 0; y <= axis; ++y) {
        if (image.pixelColor(x, y) == kRed) {
          tops.push_back(y);
          break;
        }
      }
    }
    return tops;
  }
  QColor At(double x, double y) { return curve.CurvePic->ColourAt(x, y); }

  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
  T_ND2 curve{windows};
};

TEST_F(T_ND2Test, OpensWithTheStandardCurveAndItsFeatures) {
  EXPECT_EQ(curve.windowTitle(), "Instrution:  Normal Distribution");
  EXPECT_EQ(curve.CurvePic->size(), TwipsSize(5000, 3000));
  EXPECT_EQ(curve.MeanLable->text(), " 0");
  EXPECT_EQ(curve.DeviationLable->text(), " 1");
  EXPECT_EQ(curve.StepLable->text(), " .05");
  EXPECT_EQ(curve.GuideLbl->text(), "Press the Updata button.");
  EXPECT_EQ(curve.RulesLbl->text(),
            "Important Features of Normal Distribution: Symmetrical, Unimodel, and an infinite "
            "range");
  const double peak = 2500 - 5000 * LessonDensity(0);
  EXPECT_EQ(At(2510, peak + 20), kRed);
  EXPECT_NE(At(2510, peak - 20), kRed);
  EXPECT_TRUE(testing::UnnamedControls(curve).isEmpty());
}

// A strip a whole unit wide for each z from -4 to 4, side by side, centred on z: from half a unit
// left of z = -4 to half a unit right of z = 4.
TEST_F(T_ND2Test, AStepOfOneDrawsNineStrips) {
  Update(0, 1, 100);
  EXPECT_EQ(curve.StepLable->text(), " 1");
  const std::vector<int> tops = StripTops();
  int strips = tops.empty() ? 0 : 1;
  for (std::size_t i = 1; i < tops.size(); ++i) strips += tops[i] != tops[i - 1] ? 1 : 0;
  EXPECT_EQ(strips, 9);
  EXPECT_EQ(tops.size(), static_cast<std::size_t>((4750 - 250) / TwipsPerPixel) + 1);
  EXPECT_EQ(curve.GuideLbl->text(), "Try each scrollbar, then press Update button.");
}

// The strips stay between z = -4 and 4: a mean of 10 leaves the peak outside, and the curve
// rises to the right end at the density six units from the mean.
TEST_F(T_ND2Test, AMeanOfTenIsCutOffAtTheRightEnd) {
  Update(10, 5, 5);
  const double rightTop = 2500 - 5000 * LessonDensity(4, 10, 5);
  EXPECT_EQ(At(9 * 500 + 10, rightTop + 20), kRed);
  EXPECT_NE(At(9 * 500 + 10, rightTop - 20), kRed);
  EXPECT_NE(At(5 * 500 + 10, rightTop + 20), kRed);  // lower at z = 0
  const std::vector<int> tops = StripTops();
  ASSERT_FALSE(tops.empty());
  EXPECT_EQ(*std::min_element(tops.begin(), tops.end()), tops.back());
}

// Strips centred on their z: at a step of 1.00 the picture mirrors about the mean, column for
// column, as the text says a normal curve does.
TEST_F(T_ND2Test, AtAStepOfOneTheCurveMirrorsAboutTheMean) {
  for (int mean : {0, 1}) {
    Update(mean, 1, 100);
    const double centre = 500.0 * (5 + mean);
    const double reach = 500.0 * (4 - mean);  // the strips end at z = 4
    for (double offset = 0; offset <= reach; offset += 100) {
      EXPECT_EQ(testing::CurveTop(*curve.CurvePic, centre - offset, kRed, 2480),
                testing::CurveTop(*curve.CurvePic, centre + offset, kRed, 2480))
          << "mean " << mean << ", " << offset << " twips from it";
    }
    EXPECT_NE(testing::CurveTop(*curve.CurvePic, centre, kRed, 2480), -1);
  }
}

// A mean beyond the scale's end leaves the peak out of the picture: the guide line says so.
TEST_F(T_ND2Test, AMeanOffTheScaleIsNamedInTheGuideLine) {
  struct Case {
    int Mean;
    const char* Guide;
  };
  for (const Case& c : {Case{10, "The mean 10 is off the scale: set a mean of 4 or less."},
                        Case{5, "The mean 5 is off the scale: set a mean of 4 or less."},
                        Case{4, "Try each scrollbar, then press Update button."}}) {
    Update(c.Mean, 1, 5);
    EXPECT_EQ(curve.GuideLbl->text(), c.Guide);
  }
}

TEST_F(T_ND2Test, ScrollBarsShowTheirValuesAndNextTellsTheFeaturesInTurn) {
  curve.NewMean->setValue(7);
  curve.NewDeviation->setValue(3);
  curve.NewStep->setValue(25);
  EXPECT_EQ(curve.MeanLable->text(), " 7");
  EXPECT_EQ(curve.DeviationLable->text(), " 3");
  EXPECT_EQ(curve.StepLable->text(), " .25");
  EXPECT_EQ(curve.RulesLbl->text(),
            "The Change of the mean does does not change the nature of the distribution.");
  struct Press {
    const char* Explanation;
    const char* Guide;
  };
  for (const Press& press :
       {Press{"3) It has an infinite range", "Press the button 'Features'."},
        Press{"The shape of the curve", "Move the tongue in any scrollbar and press 'Change' button."},
        Press{"The shape of the curve", "Move the tongue in any scrollbar and press 'Change' button."}}) {
    curve.FeaturesCmd->click();
    EXPECT_TRUE(curve.ExplainLbl->text().startsWith(press.Explanation));
    EXPECT_EQ(curve.GuideLbl->text(), press.Guide);
  }
}

// The scroll bars set their numbers as they read: Right and Up raise them, Left and Down lower
// them; a screen reader reads the Step bar as the step it sets, .05, not as its 5.
TEST_F(T_ND2Test, TheScrollBarsKeysGoTheirNumbersWayAndStepReadsAsItsStep) {
  struct Press {
    Qt::Key Key;
    int Change;
  };
  for (const Press& press : {Press{Qt::Key_Right, 1}, Press{Qt::Key_Up, 1}, Press{Qt::Key_Left, -1},
                             Press{Qt::Key_Down, -1}}) {
    curve.NewMean->setValue(5);
    QTest::keyClick(curve.NewMean, press.Key);
    EXPECT_EQ(curve.NewMean->value(), 5 + press.Change) << press.Key;
  }
  EXPECT_TRUE(curve.NewStep->focusPolicy() & Qt::TabFocus);
  QAccessibleValueInterface* step = QAccessible::queryAccessibleInterface(curve.NewStep)->valueInterface();
  ASSERT_NE(step, nullptr);
  curve.NewStep->setValue(5);
  EXPECT_DOUBLE_EQ(step->currentValue().toDouble(), 0.05);
  EXPECT_EQ(curve.StepLable->text(), " .05");
  EXPECT_DOUBLE_EQ(step->maximumValue().toDouble(), 1.0);
}

}  // namespace
}  // namespace lumetra
