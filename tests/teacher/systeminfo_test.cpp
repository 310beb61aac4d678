#include "teacher/systeminfo.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QFontMetrics>
#include <QImage>
#include <QPlainTextEdit>
#include <algorithm>
#include <vector>

#include "app/window_hub.h"
#include "core/normal_table.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "tests/support/fake_ports.h"
#include "tests/support/in_language.h"
#include "tests/support/list_lines.h"
#include "tests/support/named_controls.h"
#include "tests/support/program_run.h"
#include "tests/support/workspace_boxes.h"
#include "tutor/calculation.h"
#include "tutor/evaluation.h"
#include "widgets/controls/twips.h"
#include "widgets/drawing/drawing_surface.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

using testing::ListLines;

// A student on problem 17, solved by the tutor, with two activities logged.
class SystemInfoTest : public ::testing::Test, protected testing::HubRun {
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
};

TEST_F(SystemInfoTest, ShowsTheUserTheProblemAndElevenStatuses) {
  SystemInfo info(windows);
  EXPECT_EQ(info.windowTitle(), "System Information");
  EXPECT_EQ(info.size(), TwipsSize(9465 + 750, 6570));  // wider, so that no type is below 8 points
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
  // A screen reader reads them line by line from the text over the picture, which Tab reaches.
  EXPECT_EQ(info.Picture1Text->toPlainText().split('\n'), info.KnowledgeText());
  EXPECT_EQ(info.Picture1Text->geometry(), info.Picture1->geometry());
  EXPECT_TRUE(info.Picture1Text->focusPolicy() & Qt::TabFocus);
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

// A variant's number is a line longer than the box was drawn for: its type shrinks so that the
// whole line shows, the number of the problem it varies included.
TEST_F(SystemInfoTest, AVariantReadsWholeAsOne) {
  state.ProblemBank[VariantSlot] = state.ProblemBank[17];
  state.VariantOf = 17;
  state.CurProblem = VariantSlot;
  SystemInfo info(windows);
  const QLineEdit* number = info.ProbText[0];
  EXPECT_EQ(number->text(), "Variant of problem 17");
  EXPECT_EQ(info.ProbText[1]->text(), "P1");
  EXPECT_LE(number->fontMetrics().horizontalAdvance(number->text()), number->contentsRect().width() - 4);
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

// In German the records read in German words: topics under their names, values with a decimal
// comma, roles and states in words, the activities' words in columns as wide as the longest.
TEST_F(SystemInfoTest, InGermanTheRecordsReadInGermanWords) {
  testing::InLanguage german("de");
  SystemInfo info(windows);
  EXPECT_EQ(ListLines(info.SoluList[0]).mid(0, 4), (QStringList{"Mittelwert", "SD", "Rohwert", "Anteil-über"}));
  EXPECT_EQ(ListLines(info.SoluList[1]).mid(2, 2), (QStringList{"60", "0,1587"}));
  EXPECT_EQ(ListLines(info.SoluList[2]).mid(2, 3), (QStringList{"gegeben", "Ziel", "berechnet"}));
  EXPECT_EQ(ListLines(info.ExList), (QStringList{"Aufgabe     P1       17        ", "Erklärung   Prozent- ZzuF      "}));
  EXPECT_EQ(info.PInfoText[2]->text(), "ja");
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

// The name of the longest evaluation state.
int LongestState() {
  int longest = 1;
  for (int code = 1; code <= 26; ++code) {
    if (StateName(code).size() > StateName(longest).size()) longest = code;
  }
  return longest;
}

// Where each row of a list stands in the window: its top and height.
std::vector<std::pair<int, int>> RowPlaces(const SystemInfo& info, const QListWidget* list) {
  std::vector<std::pair<int, int>> places;
  for (int r = 0; r < list->count(); ++r) {
    const QRect row = list->visualItemRect(list->item(r));
    places.emplace_back(list->viewport()->mapTo(&info, row.topLeft()).y(), row.height());
  }
  return places;
}

// The lists of a record read as rows, every line whole: one type size for all of them, each row
// at one height across the lists, each line inside its list, and no list with a scroll bar of its
// own; the record's shared scroll bar reaches its last row. After a wrong subgoal on problem 17,
// and with problem 24's long values and the longest state name on every row.
TEST_F(SystemInfoTest, EachRecordReadsAsRowsWithEveryLineWhole) {
  const struct {
    int problem;
    bool longestStates;
  } cases[] = {{17, false}, {24, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    state.CurProblem = c.problem;
    ResetSolution(state);
    SolveProblem(state, c.problem, dialogs);
    const WorkspaceBoxes boxes = testing::Boxes("percent-above", ".1587", {{"mean", "50"}, {"sd", "10"}, {"score", "60"}},
                                                {{"z-score", "2"}, {"percent-below", ".8413"}});
    ReadWorkspace(state, boxes);
    EvaluateWorkspace(state, boxes);
    if (c.longestStates) {
      for (int e = 1; e <= state.SolutionCount; ++e) state.Solution[e].State = static_cast<std::int16_t>(LongestState());
      for (int w = 0; w <= state.WorkspaceCount; ++w) state.Workspace[w].State = static_cast<std::int16_t>(LongestState());
    }
    SystemInfo info(windows);
    info.show();
    for (const auto& lists : {std::vector<QListWidget*>(info.SoluList.begin(), info.SoluList.end()),
                              std::vector<QListWidget*>(info.PerfList.begin(), info.PerfList.end())}) {
      const auto rows = RowPlaces(info, lists[0]);
      ASSERT_GT(rows.size(), 1u);
      for (QListWidget* list : lists) {
        SCOPED_TRACE(list->objectName().toStdString());
        EXPECT_EQ(list->font().pointSizeF(), lists[0]->font().pointSizeF());
        EXPECT_EQ(RowPlaces(info, list), rows);
        EXPECT_FALSE(list->verticalScrollBar()->isVisible());
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        for (int r = 0; r < list->count(); ++r) {
          const QString text = list->item(r)->text();
          EXPECT_LE(list->fontMetrics().horizontalAdvance(text) + 2 * margin,
                    std::min(list->visualItemRect(list->item(r)).width(), list->viewport()->width()))
              << text.toStdString();
        }
      }
      // The shared scroll bar at its end shows the last row.
      auto* record = qobject_cast<QScrollArea*>(lists[0]->parentWidget()->parentWidget()->parentWidget());
      ASSERT_NE(record, nullptr);
      record->verticalScrollBar()->setValue(record->verticalScrollBar()->maximum());
      const QListWidget* last = lists.back();
      const QRect lastRow = last->visualItemRect(last->item(last->count() - 1));
      const QPoint bottom = last->viewport()->mapTo(record->viewport(), lastRow.bottomLeft());
      EXPECT_LE(bottom.y(), record->viewport()->height());
    }
  }
}

// The knowledge picture's longest status name ends inside the picture.
TEST_F(SystemInfoTest, TheStatusNamesEndInsideTheKnowledgePicture) {
  state.UserRec.MeanSkill = Applied;
  SystemInfo info(windows);
  const QImage& picture = info.Picture1->Image();
  for (int y = 0; y < picture.height(); ++y) {
    EXPECT_EQ(picture.pixelColor(picture.width() - 1, y), QColor(Qt::black)) << y;
  }
}

}  // namespace
}  // namespace lumetra
