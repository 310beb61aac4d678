/*
 * Steps the percentile tutors through their lessons, which turn a z-score into an area under the
 * normal curve, an area into a z-score, or two z-scores into the area between them. TutorTest
 * gives each test a new state and tutor, and StepTo presses Next until AnimStep has the wanted
 * value. Tests of a single step set AnimStep to the step before it, fill the boxes and press once,
 * so many inputs can run in one window. The last tests open the tutors through WindowHub as the
 * program does, and check that a curve drawn in a later round equals the first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "lessons/computation/cp_atoz.h"
#include "lessons/computation/cp_compare.h"
#include "lessons/computation/cp_ztoa.h"
#include "lessons/computation/cz_value.h"
#include "lessons/computation/drag_text_box.h"
#include "lessons/computation/speech_bubble.h"
#include "lessons/computation/tutor_curve.h"
#include "tests/support/drop_events.h"
#include "tests/support/fake_ports.h"
#include "tests/support/named_controls.h"
#include "tests/support/window_places.h"
#include "widgets/controls/accessible_text.h"
#include "widgets/controls/twips.h"
#include "widgets/drawing/drawing_surface.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

// StepTo reaches a lower step by going on past the last one and round through 0, and it presses
// nothing if the step is already there. It ends only for a step that the tutor really has.
template <typename Tutor>
class TutorTest : public ::testing::Test {
 protected:
  // Presses Next until the step is reached.
  void StepTo(int step) {
    while (state.AnimStep != step) QTest::mouseClick(tutor.NextCmd, Qt::LeftButton);
  }
  std::string Explanation() const { return tutor.ExplainLbl->text().toStdString(); }
  QString Guide() const { return tutor.GuideLbl->text(); }

  // The order of these members matters: windows is built from the four above it and tutor from
  // windows. On destruction the tutor goes first, while everything it works with still exists.
  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
  Tutor tutor{windows};
};

// The one message box of a refused value: an exclamation titled "Error".
void ExpectOneError(const testing::RecordingDialogs& dialogs, const std::string& text) {
  // Ends this helper when there is no box, because the next lines read shown[0]. Callers clear the
  // list before each case, so that the count of 1 belongs to that case alone.
  ASSERT_EQ(dialogs.shown.size(), 1u) << text;
  EXPECT_EQ(dialogs.shown[0].Text, text);
  EXPECT_EQ(dialogs.shown[0].Title, "Error");
  EXPECT_EQ(dialogs.shown[0].Icon, DialogIcon::Exclamation);
}

using CP_ZtoATest = TutorTest<CP_ZtoA>;
using CP_AtoZTest = TutorTest<CP_AtoZ>;
using CP_CompareTest = TutorTest<CP_Compare>;

// Walks steps 0 to 5 in a single window, so each block relies on what the earlier steps left on
// the screen.
TEST_F(CP_ZtoATest, TheCurveThenTheTableThenTheLookUp) {
  EXPECT_EQ(testing::UnnamedControls(tutor), QStringList{});
  // The rows run from 0.01 to 3.00 in steps of 0.01, which makes 300; row i belongs to z = (i + 1)
  // / 100.
  ASSERT_EQ(tutor.ZTableList->count(), 300);
  EXPECT_EQ(tutor.ZTableList->item(0)->text(), "0.01    .5040");
  EXPECT_EQ(tutor.ZTableList->item(299)->text(), "3.00    .9987");
  EXPECT_FALSE(tutor.SituationLbl->isHidden());
  for (QWidget* hidden : std::vector<QWidget*>{tutor.PicLbl, tutor.ExplainPic, tutor.ZTableList, tutor.ZTLbl1,
                                               tutor.GuidePic1, tutor.GuidePic2}) {
    EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
  }
  EXPECT_EQ(Guide(), "Click the Next button to see the red portion.");

  StepTo(1);
  EXPECT_TRUE(tutor.SituationLbl->isHidden());
  EXPECT_FALSE(tutor.ExplainPic->isHidden());
  EXPECT_EQ(Explanation(), state.PageText[1]);
  EXPECT_EQ(Guide(), "Click the Next button.");
  // Green below z = 2, red above it, the background beyond the curve.
  const double unitX = tutor.ExplainPic->ScaleWidth() / 10;
  // The points are given in tenths of the width and sixths of the height, so they do not depend on
  // the size of the picture. y grows downwards: 4.5 and 4.9 lie near the base of the curve, 0.5
  // above its top.
  const double unitY = tutor.ExplainPic->ScaleHeight() / 6;
  EXPECT_EQ(tutor.ExplainPic->ColourAt(5 * unitX, 4.5 * unitY), CurveGreen);
  EXPECT_EQ(tutor.ExplainPic->ColourAt(7.5 * unitX, 4.9 * unitY), CurveRed);
  EXPECT_EQ(tutor.ExplainPic->ColourAt(5 * unitX, 0.5 * unitY), QColor(Qt::white));
  EXPECT_EQ(AccessibleDescriptionOf(tutor.ExplainPic), "green: the area below z = 2, .9772; red: above it");

  StepTo(2);
  EXPECT_TRUE(tutor.ExplainPic->isHidden());
  EXPECT_FALSE(tutor.ZTableList->isHidden());
  EXPECT_FALSE(tutor.GuidePic1->isHidden());
  EXPECT_EQ(Explanation(), state.PageText[2]);

  // A text left over from before, to show that step 3 empties the area box and does not just find
  // it empty.
  tutor.AreaText->setText("old");
  StepTo(3);
  // The blank in front belongs to the text. Step 4 reads this box and must accept it, giving .9772
  // for z = 2.
  EXPECT_EQ(tutor.ZScoreText->text(), " 2");
  EXPECT_EQ(tutor.AreaText->text(), "");
  EXPECT_FALSE(tutor.GuidePic2->isHidden());
  EXPECT_EQ(Guide(), "Click the Next button.");  // the guide of step 2 stays

  StepTo(4);
  EXPECT_EQ(tutor.AreaText->text(), ".9772");
  EXPECT_EQ(Explanation(), state.PageText[3]);
  EXPECT_EQ(Guide(), "Click the Next button.");
  EXPECT_TRUE(dialogs.shown.empty());

  // The question asks for the share above 130: the last step takes the area below from 1.
  const double above = 0.5 * std::erfc(2 / std::sqrt(2.0));
  // Half of erfc(2 / sqrt(2)) is the upper tail of the normal curve beyond z = 2, about 0.02275.
  // Rounded to four places the two parts are 0.9772 and 0.0228, which still add up to 1, so the
  // tutor's subtraction agrees with the tail computed directly.
  EXPECT_EQ(QString::number(1 - above, 'f', 4), "0.9772");
  EXPECT_EQ(QString::number(above, 'f', 4), "0.0228");
  StepTo(5);
  EXPECT_EQ(tutor.AboveText->text(), ".0228");
  EXPECT_FALSE(tutor.AbovePic->isHidden());
  EXPECT_TRUE(tutor.DemoPic->isHidden());
  EXPECT_NE(Explanation().find("1 - .9772 = .0228"), std::string::npos);
  EXPECT_EQ(Guide(), "Click any button to go on.");
  EXPECT_TRUE(dialogs.shown.empty());
}

// Two checks follow each other. The first digit found in the text must not be above 3, or the
// value is refused and the area box left alone. What passes is then converted as a whole: "39"
// gets by with its 3, but the number 39 is out of range, so the box shows .0000 along with another
// message. "abc" has no digit and counts as 0, with half the area below it.
TEST_F(CP_ZtoATest, StepFourLooksAtTheFirstDigitOnly) {
  const struct {
    const char* z;
    const char* area;     // the area box afterwards
    const char* message;  // shown, or nullptr
  } cases[] = {
      {"-2.5", ".0062", nullptr},  // the sign is skipped, the digit 2 passes
      {"1", ".8413", nullptr},
      {"2x", ".9772", nullptr},
      {"3.5", ".9997", nullptr},  // a first digit 3 is converted
      {"abc", ".5000", nullptr},
      {"5", "kept", "The Z number is too big."},
      {"-4.5", "kept", "The Z number is too big."},
      {"39", ".0000", "The Z-score is Out of Range."},
  };
  for (const auto& c : cases) {
    dialogs.shown.clear();
    // Puts the tutor just before step 4, so one press runs that step without walking through the
    // others.
    state.AnimStep = 3;
    tutor.ZScoreText->setText(c.z);
    // If this word is still there afterwards, the step did not write to the box.
    tutor.AreaText->setText("kept");
    QTest::mouseClick(tutor.NextCmd, Qt::LeftButton);
    EXPECT_EQ(tutor.AreaText->text(), c.area) << c.z;
    // The step counts as done even when the value was refused, and its guide is shown as well.
    EXPECT_EQ(state.AnimStep, 4);
    EXPECT_EQ(Guide(), "Click the Next button.");
    if (c.message == nullptr) {
      EXPECT_TRUE(dialogs.shown.empty()) << c.z;
    } else {
      ExpectOneError(dialogs, c.message);
    }
  }
}

// An area of 0 or 1 has no finite z-score, so both limits are refused like values outside them.
// Empty and non-numeric texts get the same message. A leading blank must be accepted, as a click
// on the table writes the area with one.
TEST_F(CP_AtoZTest, StepTwoConvertsAPercentileStrictlyBetweenZeroAndOne) {
  const struct {
    const char* area;
    const char* z;  // the z-score box afterwards
    bool refused;
  } cases[] = {
      {".95", "1.64", false}, {" .975", "1.96", false}, {".025", "-1.96", false},
      {"1.5", "kept", true},  {"-0.2", "kept", true},   {"0", "kept", true},
      {"1", "kept", true},    {"", "kept", true},       {"abc", "kept", true},
  };
  for (const auto& c : cases) {
    dialogs.shown.clear();
    state.AnimStep = 1;
    // Lets a refusal be told from a conversion: a refused area must leave this text in place.
    tutor.ZScoreText->setText("kept");
    tutor.AreaText->setText(c.area);
    QTest::mouseClick(tutor.NextCmd, Qt::LeftButton);
    EXPECT_EQ(tutor.ZScoreText->text(), c.z) << c.area;
    // The step's text and guide show in either case.
    EXPECT_EQ(Explanation(), state.PageText[2]) << c.area;
    EXPECT_EQ(Guide(), "Click the Z-score box, press down the button and drag it to empty z-score box.");
    if (c.refused) {
      ExpectOneError(dialogs, "Add .95 to the Percentile box.");
    } else {
      EXPECT_TRUE(dialogs.shown.empty()) << c.area;
    }
  }
}

TEST_F(CP_AtoZTest, TheTableFillsBothBoxesAndTheZScoreIsDroppedIntoTheFormula) {
  EXPECT_EQ(testing::UnnamedControls(tutor), QStringList{});
  EXPECT_EQ(Guide(), "Click the text box 'Percentile' and then type '.95' in.");
  // Any typing in the box is enough to move the guide on; here the text is not yet .95.
  QTest::keyClicks(tutor.AreaText, ".9");
  EXPECT_EQ(Guide(), "Click the Next button.");

  StepTo(1);
  EXPECT_EQ(Guide(), "Find .95 on the right column of the z-table and then click it.");
  tutor.show();
  // Row 163 is z = 1.64, since row 0 is 0.01. Its area .9495 is the entry next to .95 that this
  // test picks.
  QListWidgetItem* row = tutor.ZTableList->item(163);
  tutor.ZTableList->scrollToItem(row);
  // A list receives its mouse events in the viewport, and visualItemRect is in the coordinates of
  // the viewport. The row has to be scrolled into view first, or its centre would lie outside the
  // part that can be clicked.
  QTest::mouseClick(tutor.ZTableList->viewport(), Qt::LeftButton, {},
                    tutor.ZTableList->visualItemRect(row).center());
  EXPECT_EQ(tutor.ZScoreText->text(), "1.64");
  EXPECT_EQ(tutor.AreaText->text(), " .9495");
  EXPECT_EQ(Explanation(), state.PageText[3]);  // the z-score box changed
  EXPECT_EQ(Guide(), "Click the Next button.");

  StepTo(2);
  // Step 2 converts the area " .9495" once more and arrives at the same 1.64 that the click had
  // written.
  EXPECT_EQ(tutor.ZScoreText->text(), "1.64");
  testing::Drop(tutor.ZscoreNewText, tutor.ZScoreText->text());
  EXPECT_EQ(tutor.ZscoreNewText->text(), "1.64");
  testing::Drop(tutor.ZscoreNewText, "-0.5");
  EXPECT_EQ(tutor.ZscoreNewText->text(), "-0.5");  // replaced, not inserted

  StepTo(3);
  for (QWidget* hidden : std::vector<QWidget*>{tutor.ZTableList, tutor.AreaText, tutor.ZScoreText}) {
    EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
  }
  EXPECT_FALSE(tutor.FormulaPic->isHidden());
  EXPECT_TRUE(tutor.DemoPic->isHidden());
  StepTo(4);
  EXPECT_FALSE(tutor.DemoPic->isHidden());
  EXPECT_EQ(tutor.ScoreText->text(), "8.62");
  EXPECT_EQ(Guide(), "Press any button to go on.");

  // Round again: step 1 brings the table back for another try.
  StepTo(0);
  StepTo(1);
  EXPECT_FALSE(tutor.ZTableList->isHidden());
  EXPECT_FALSE(tutor.AreaText->isHidden());
  EXPECT_TRUE(tutor.FormulaPic->isHidden());
  EXPECT_TRUE(dialogs.shown.empty());
}

// The curve is sampled on both sides of the middle, because the area asked for has two limits and
// red must appear beyond each of them.
TEST_F(CP_CompareTest, StepsDrawTheMiddleThenWorkTheZScoresAndTheDifference) {
  EXPECT_EQ(testing::UnnamedControls(tutor), QStringList{});
  EXPECT_FALSE(tutor.PicLbl->isHidden());
  EXPECT_EQ(tutor.PicLbl->text(), "The graph  for this problem :");
  StepTo(1);
  const double unitX = tutor.ExplainPic->ScaleWidth() / 10;
  const double unitY = tutor.ExplainPic->ScaleHeight() / 6;
  EXPECT_EQ(tutor.ExplainPic->ColourAt(3.5 * unitX, 4.9 * unitY), CurveRed);
  EXPECT_EQ(tutor.ExplainPic->ColourAt(5 * unitX, 4.5 * unitY), CurveGreen);
  EXPECT_EQ(tutor.ExplainPic->ColourAt(6.5 * unitX, 4.9 * unitY), CurveRed);
  // Colour is not alone: the picture says the same, and so does its description.
  EXPECT_EQ(AccessibleDescriptionOf(tutor.ExplainPic), "green: the area between z = -1 and z = 1, .6826; red: outside it");
  EXPECT_EQ(Guide(), "Click the Next button.");
  StepTo(2);
  EXPECT_TRUE(tutor.ExplainPic->isHidden());
  EXPECT_FALSE(tutor.FormulaPic->isHidden());
  EXPECT_FALSE(tutor.DemoPic1->isHidden());
  EXPECT_EQ(Explanation(), state.PageText[2]);
  StepTo(3);
  // The difference of the two areas that step 4 shows: 0.8413 - 0.1587 = 0.6826.
  EXPECT_EQ(tutor.AreaBetweenText->text(), "0.6826");
  EXPECT_TRUE(tutor.FormulaPic->isHidden());
  EXPECT_FALSE(tutor.DemoPic2->isHidden());
  EXPECT_EQ(Guide(), "Click any button to go on.");
}

// Blanks around the numbers are ignored, then the first text must begin with -1 and the second
// with 1. That lets "-1.5" and "1.5" through, while "1" and "1" fail on the first box and "-1" and
// "-1" on the second. A refusal is silent: no message, no areas, no new guide.
TEST_F(CP_CompareTest, StepFourComparesTheBeginningsOfTheZScores) {
  const struct {
    const char* z1;
    const char* z2;
    bool passes;
  } cases[] = {
      {"-1", "1", true}, {"-1.5", "1.5", true}, {" -1.00 ", " 1.00", true}, {"", "", false},
      {"1", "1", false}, {"-1", "-1", false},   {"-2", "2", false},
  };
  for (const auto& c : cases) {
    state.AnimStep = 3;
    tutor.GuideLbl->setText("before");
    tutor.ZScore1Text->setText(c.z1);
    tutor.ZScore2Text->setText(c.z2);
    tutor.AreaBelow1Text->clear();
    tutor.AreaBelow2Text->clear();
    QTest::mouseClick(tutor.NextCmd, Qt::LeftButton);
    EXPECT_EQ(tutor.AreaBelow1Text->text(), c.passes ? "0.1587" : "") << c.z1;
    EXPECT_EQ(tutor.AreaBelow2Text->text(), c.passes ? "0.8413" : "") << c.z1;
    EXPECT_EQ(Guide(), c.passes ? "Click the Next button." : "before") << c.z1;
  }
  tutor.show();
  // The last case above was a refusal, so both area boxes are empty and the guide still reads
  // "before". A click writes the value without the leading 0 that step 4 uses, and only the second
  // box moves the guide on.
  QTest::mouseClick(tutor.AreaBelow1Text, Qt::LeftButton);
  EXPECT_EQ(tutor.AreaBelow1Text->text(), ".1587");
  EXPECT_EQ(Guide(), "before");
  QTest::mouseClick(tutor.AreaBelow2Text, Qt::LeftButton);
  EXPECT_EQ(tutor.AreaBelow2Text->text(), ".8413");
  EXPECT_EQ(Guide(), "Click the Next button.");
  EXPECT_TRUE(dialogs.shown.empty());
}

// In the running program the Tutor > Computation items of the workspace and the tutor's
// remedies open each tutor modally over the frame, at its place, and log the action.
TEST(ComputationTutorsInTheProgram, EachCodeOpensItsTutorModallyAndIsLogged) {
  const struct {
    const char* item;
    int code;
    const char* window;
    const char* lesson;
    const char* detail;
  } rows[] = {
      {"ItemCM_Score", 12, "CM_Score", "Mean", "Score"},      {"ItemCM_Freq", 13, "CM_Freq", "Mean", "Freq"},
      {"ItemCM_Range", 14, "CM_Range", "Mean", "Range"},      {"ItemCD_Value", 15, "CD_Score", "SD", "Value"},
      {"ItemCD_Range", 16, "CD_Range", "SD", "Range"},        {"ItemCZ_Value", 17, "CZ_Value", "Z-score", "Value"},
      {"ItemCS_ZtoS", 18, "CS_ZtoS", "S-score", "Value"},     {"ItemCP_ZtoA", 110, "CP_ZtoA", "Percent", "ZtoA"},
      {"ItemCP_AtoZ", 111, "CP_AtoZ", "Percent", "AtoZ"},     {"ItemCP_Compare", 112, "CP_Compare", "Percent", "Compare"},
  };
  TutorState state;
  state.UserMode = StudentMode;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
  frame.show();
  windows.ShowGeneric();
  // The frame needs its final layout before the loop, since the place of each tutor is measured
  // against it.
  QCoreApplication::processEvents();  // the frame lays out its menu bar
  for (const auto& row : rows) {
    // Both ways must open the same window and write the same entry, so each row runs twice.
    for (bool fromMenu : {true, false}) {
      QString opened;
      int offCentre = -1;
      // The timer is set before the tutor is opened because a modal window keeps the caller
      // waiting in an event loop of its own. The callback runs inside that loop, notes what it
      // finds and presses Cancel, which lets the call below return. If no modal window is up,
      // opened stays empty and the comparison with the expected name fails.
      QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        opened = modal->objectName();
        offCentre = OffCentre(*modal, frame);
        modal->findChild<QPushButton*>("CancelCmd")->click();
      });
      const int logged = state.ActivityCount;
      if (fromMenu) {
        frame.findChild<QAction*>(row.item)->trigger();
      } else {
        windows.RunTutorAction(row.code);
      }
      EXPECT_EQ(opened, row.window) << row.code;
      EXPECT_LE(offCentre, 1) << row.code;
      // Exactly one entry for each opening. It stops the test if there is none, as the lines below
      // would otherwise read the entry of the previous opening.
      ASSERT_EQ(state.ActivityCount, logged + 1) << row.code;
      // The count after logging is itself the index of the newest entry.
      const ActivityEntry& entry = state.ActivityLog[state.ActivityCount];
      EXPECT_EQ(entry.Category.Trimmed(), "Compute");
      EXPECT_EQ(entry.Lesson.Trimmed(), row.lesson);
      EXPECT_EQ(entry.Detail.Trimmed(), row.detail);
    }
  }
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Next after the last step starts another round; the curve drawn again at step 1 is the same
// picture, with its caption printed once, not over the first round's.
template <typename Tutor>
using CurveRoundTest = TutorTest<Tutor>;
using CurveTutors = ::testing::Types<CZ_Value, CP_ZtoA, CP_Compare>;
// Runs the test below once for each of the three tutors. Their rounds differ in length, CZ_Value
// having three steps and CP_ZtoA six, which is why the test moves with StepTo and not with a fixed
// number of presses.
TYPED_TEST_SUITE(CurveRoundTest, CurveTutors);

// Inside a typed test the fixture is a dependent base class, so its members are found only through
// this.
TYPED_TEST(CurveRoundTest, ASecondRoundDrawsTheSameCurve) {
  this->StepTo(1);
  // A deep copy, so that drawing on the surface in later rounds cannot change the picture used for
  // comparison.
  const QImage first = this->tutor.ExplainPic->Image().copy();
  // Each pass presses on from step 1, through the end of the round to 0, and back to 1, where the
  // curve is drawn again. Several rounds are run because text printed over itself with smoothed
  // edges gets darker each time.
  for (int round = 0; round < 3; ++round) {
    QTest::mouseClick(this->tutor.NextCmd, Qt::LeftButton);
    this->StepTo(0);
    this->StepTo(1);
  }
  // Every pixel has to match, so a caption shifted or printed twice fails as surely as a wrong
  // area.
  EXPECT_TRUE(this->tutor.ExplainPic->Image() == first);
}

}  // namespace
}  // namespace lumetra
