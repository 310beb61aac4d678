#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "lessons/computation/cd_range.h"
#include "lessons/computation/cd_score.h"
#include "lessons/concept/exercise.h"
#include "lessons/tutorials/tu_template.h"
#include "tests/support/fake_ports.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

class TextFitsTest : public ::testing::Test {
 protected:
  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
};

// Whether the label shows all of its text: on one line when it does not wrap, within its
// height when it does.
bool ShowsAll(const QLabel& label) {
  const QRect room = label.contentsRect();
  const int flags = label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
  const QRect needed = label.fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000), flags, label.text());
  return needed.width() <= room.width() && needed.height() <= room.height();
}

// The cells whose text is wider than their column, in the cell's type, beside the item margins.
QStringList CutCells(const QTableWidget& grid) {
  const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
  QStringList cut;
  for (int row = 0; row < grid.rowCount(); ++row) {
    for (int column = 0; column < grid.columnCount(); ++column) {
      const QTableWidgetItem* item = grid.item(row, column);
      if (item == nullptr) continue;
      const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : grid.font();
      const int width = QFontMetrics(font).horizontalAdvance(item->text());
      if (width > grid.columnWidth(column) - 2 * margin) cut << item->text();
    }
  }
  return cut;
}

// Labels whose text the narrow documented places once cut off: long quantity names of the
// exercises, a box caption of a tutor, the example's problem number in the template tutorial.
TEST_F(TextFitsTest, LongCaptionsShowInFull) {
  struct Case {
    const char* Window;
    std::function<std::unique_ptr<QWidget>()> Open;
    QStringList Labels;
  };
  const std::vector<Case> cases{
      {"exercise 2", [&] { state.ExerciseNo = 2; return std::make_unique<Exercise>(windows); },
       {"AttrLbl_1", "AttrLbl_3"}},
      {"exercise 6", [&] { state.ExerciseNo = 6; return std::make_unique<Exercise>(windows); },
       {"AttrLbl_2", "AttrLbl_3", "AttrLbl_4"}},
      {"CD_Score", [&] { return std::make_unique<CD_Score>(windows); }, {"SDLbl"}},
      {"Tu_Template", [&] {
         auto tutorial = std::make_unique<Tu_Template>(windows);
         QTest::mouseClick(tutorial->ExampleCmd, Qt::LeftButton);
         return tutorial;
       }, {"ExLbl1", "ExLbl2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Window);
    const std::unique_ptr<QWidget> window = c.Open();
    window->show();
    for (const QString& name : c.Labels) {
      const auto* label = window->findChild<QLabel*>(name);
      ASSERT_NE(label, nullptr) << name.toStdString();
      EXPECT_TRUE(ShowsAll(*label)) << label->text().toStdString();
    }
  }
}

// The grouped standard deviation's five narrow columns hold "X^2*F" and its total of 42275.
TEST_F(TextFitsTest, NarrowTutorColumnsShowWholeHeadingsAndSums) {
  CD_Range window(windows);
  window.show();
  for (int press = 0; press < 3; ++press) QTest::mouseClick(window.NextCmd, Qt::LeftButton);
  ASSERT_EQ(window.ScoresGrid->item(11, 4)->text(), "42275");
  EXPECT_EQ(CutCells(*window.ScoresGrid), QStringList{});
}

// The exercise's grid shows every row and both columns without scrolling.
TEST_F(TextFitsTest, ExerciseGridShowsEveryRowAndBothColumns) {
  state.ExerciseNo = 2;
  Exercise window(windows);
  window.show();
  const QTableWidget& grid = *window.ScoresGrid;
  EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
  EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
  EXPECT_LE(grid.rowViewportPosition(grid.rowCount() - 1) + grid.rowHeight(grid.rowCount() - 1),
            grid.viewport()->height());
  EXPECT_EQ(grid.item(0, 1)->text(), "Score");
  EXPECT_EQ(CutCells(grid), QStringList{});
}

}  // namespace
}  // namespace lumetra
