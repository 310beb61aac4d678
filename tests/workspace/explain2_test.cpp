#include "workspace/explain2.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

namespace lumetra {
namespace {

// Every line of the explanation reads whole inside the list: long lines wrap instead of running
// past the right edge.
TEST(Explain2, LongLinesWrapInsideTheList) {
  Explain2 explain;
  explain.SetLines({"The given information you extracted from the problem includes: ",
                    "  number =  25  (Given_Value_Right)",
                    std::string(40, ' ') + "percent-between = .6826895  (Subgoal_Value_Wrong)",
                    std::string("Your answer for the final goal, percent-between, is wrong: ") +
                        "check the subgoals that lead to it, one at a time."});
  // Item rectangles depend on the laid-out size, so the window is shown and pending events are run
  // before measuring.
  explain.show();
  QApplication::processEvents();
  QListWidget* list = explain.ExplainList;
  const int width = list->viewport()->width();
  EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
  for (int i = 0; i < list->count(); ++i) {
    const QRect shown = list->visualItemRect(list->item(i));
    // The height of 10000 is just ample room; boundingRect returns the height the text takes when
    // wrapped at the item's width.
    const QRect needed = QFontMetrics(list->font())
                             .boundingRect(QRect(0, 0, shown.width(), 10000),
                                           Qt::TextWordWrap, list->item(i)->text());
    EXPECT_LE(shown.right(), width) << i;
    EXPECT_GE(shown.height(), needed.height()) << i;
  }
}

// The explanation opens focused on its first line, and the arrows pass over the blank lines that
// part its groups, so a screen reader never stops on a silent line.
TEST(Explain2, TheArrowsReadLineAfterLineOverTheGaps) {
  Explain2 explain;
  explain.SetLines({" ", "One of the subgoals is wrong.", " ", "  mean =  50  (Given_Value_Right)", " "});
  explain.show();
  QApplication::processEvents();
  QListWidget* list = explain.ExplainList;
  ASSERT_EQ(list->count(), 5);  // the gaps still show
  EXPECT_EQ(explain.focusWidget(), list);
  QStringList read{list->currentItem()->text()};
  for (int press = 0; press < 3; ++press) {
    QTest::keyClick(list, Qt::Key_Down);
    read << list->currentItem()->text();
  }
  EXPECT_EQ(read, (QStringList{"One of the subgoals is wrong.", "  mean =  50  (Given_Value_Right)",
                               "  mean =  50  (Given_Value_Right)", "  mean =  50  (Given_Value_Right)"}));
}

}  // namespace
}  // namespace lumetra
