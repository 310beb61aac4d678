#include "teacher/systeminfo.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <vector>

#include "app/window_hub.h"
#include "core/normal_table.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "tests/support/fake_ports.h"
#include "tests/support/list_lines.h"
#include "tests/support/named_controls.h"
#include "tests/support/workspace_boxes.h"
#include "tutor/calculation.h"
#include "tutor/evaluation.h"
#include "widgets/drawing_surface.h"
#include "widgets/twips.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

using testing::ListLines;

// A student on problem 17, solved by the tutor, with two activities logged.
class SystemInfoTest : public ::testing::Test {
 protected:
  SystemInfoTest() {
    state.UserName = "Ann";
    state.UserMode = StudentMode;
    state.InClass = "yes";
    state.TodayDate = "03-15-2024";
    state.UserRec.PercentSkill = Start;
    state.UserRec.TransformSkill = Known;
    InitProblemBank(state);
    InitNormalTable(state);
    state.CurProblem = 17;
    ResetSolution(state);
    SolveProblem(state, 17, dialogs);
    LogActivity(state, "Problem", "P1", "17");
    LogActivity(state, "Explain", "Percent-Between", "ZtoA");
  }

  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
};

TEST_F(SystemInfoTest, ShowsTheUserTheProblemAndElevenStatuses) {
  SystemInfo info(windows);
  EXPECT_EQ(info.windowTitle(), "System Information");
  EXPECT_EQ(info.size(), TwipsSize(9465, 6570));
  EXPECT_EQ(info.PInfoText[0]->text(), "Ann");
  EXPECT_EQ(info.PInfoText[1]->text(), "1");
  EXPECT_EQ(info.PInfoText[2]->text(), "yes");
  EXPECT_EQ(info.ProbText[0]->text(), "17");
  EXPECT_EQ(info.ProbText[1]->text(), "P1");
  EXPECT_EQ(info.InstrText[0]->text(), "explain");
  EXPECT_EQ(info.KnowledgeText(),
            (QStringList{"Mean:\tNil", "SD:\tNil", "Z-score:\tNil", "S-Score:\tNil", "Percent:\tStart",
                         "Compare:\tNil", "Transform:\tKnown", "Value:\tNil", "Score:\tNil", "Freq:\tNil",
                         "Range:\tNil"}));
  // The lines are printed in white on the black picture.
  EXPECT_EQ(info.Picture1->BackColor(), QColor(Qt::black));
  EXPECT_EQ(info.Picture1->ColourAt(5, 5), QColor(Qt::black));
  bool printed = false;
  const QImage& image = info.Picture1->Image();
  for (int y = 0; y < image.height() && !printed; ++y) {
    for (int x = 0; x < image.width() && !printed; ++x) printed = image.pixelColor(x, y).lightness() > 128;
  }
  EXPECT_TRUE(printed);
  EXPECT_TRUE(testing::UnnamedControls(info).isEmpty()) << testing::UnnamedControls(info).join(", ").toStdString();
}

TEST_F(SystemInfoTest, ListsTheSolutionAndTheHistoryAtFullWidths) {
  SystemInfo info(windows);
  EXPECT_EQ(ListLines(info.SoluList[0]), (QStringList{"mean", "sd", "score", "percent-above", "z-score", "percent-below"}));
  EXPECT_EQ(ListLines(info.SoluList[1]), (QStringList{" 50", " 10", " 60", " .1587", " 1", " .8413"}));
  EXPECT_EQ(ListLines(info.SoluList[2]), (QStringList{"given", "given", "given", "goal", "calc", "calc"}));
  EXPECT_EQ(ListLines(info.SoluList[3]), (QStringList{"0", "0", "0", "10", "6", "9"}));
  EXPECT_EQ(ListLines(info.ExList), (QStringList{"Problem     P1      17        ", "Explain     Percent-ZtoA      "}));
  // Before any check: one empty goal row.
  EXPECT_EQ(ListLines(info.PerfList[0]), QStringList{""});
  EXPECT_EQ(info.PerfList[3]->count(), 1);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SystemInfoTest, ThePerformanceRecordHoldsTheGoalAndTheFilledRows) {
  const WorkspaceBoxes boxes = testing::Boxes("percent-above", ".1587", {{"mean", "50"}, {"sd", "x"}},
                                              {{"", ""}, {"z-score", "1"}});
  ReadWorkspace(state, boxes);
  EvaluateWorkspace(state, boxes);
  SystemInfo info(windows);
  EXPECT_EQ(ListLines(info.PerfList[0]), (QStringList{"percent-above", "mean", "sd", "z-score"}));
  EXPECT_EQ(ListLines(info.PerfList[1]), (QStringList{" .1587", " 50", " 0", " 1"}));
  EXPECT_EQ(ListLines(info.PerfList[2]), (QStringList{"goal", "given", "given", "calc"}));
  EXPECT_EQ(info.PerfList[3]->item(0)->text(), "Goal_Value_Right");
}

// Problem 24's long values and the longest state names read whole: each record column takes a
// smaller type where its lines are long, and a scroll bar where even that is not enough; the
// knowledge picture's status names end inside the picture.
TEST_F(SystemInfoTest, LongRecordLinesAndStatusNamesAreNeverCut) {
  state.CurProblem = 24;
  ResetSolution(state);
  SolveProblem(state, 24, dialogs);
  for (int c = 1; c <= state.SolutionCount; ++c) state.Solution[c].State = 22;  // Subgoal_Value_Wrong
  state.UserRec.MeanSkill = Applied;
  SystemInfo info(windows);
  info.show();
  for (const auto& lists : {std::vector<QListWidget*>(info.SoluList.begin(), info.SoluList.end()),
                            std::vector<QListWidget*>(info.PerfList.begin(), info.PerfList.end())}) {
    for (QListWidget* list : lists) {
      int widest = 0;
      for (int i = 0; i < list->count(); ++i) {
        widest = std::max(widest, QFontMetrics(list->font()).horizontalAdvance(list->item(i)->text()));
      }
      const bool fits = widest <= list->viewport()->width();
      EXPECT_TRUE(fits || list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
          << list->objectName().toStdString();
      EXPECT_EQ(list->textElideMode(), Qt::ElideNone) << list->objectName().toStdString();
    }
  }
  // The right end of the picture stays black behind the longest status name's end.
  const QImage& picture = info.Picture1->Image();
  for (int y = 0; y < picture.height(); ++y) {
    EXPECT_EQ(picture.pixelColor(picture.width() - 1, y), QColor(Qt::black)) << y;
  }
}

}  // namespace
}  // namespace lumetra
