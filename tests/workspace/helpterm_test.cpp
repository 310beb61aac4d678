/*
 * Checks the label dictionary dialog, whose two lists run in parallel: row N of one holds a term
 * and row N of the other its explanation. One test samples rows for their text, screen reader text
 * and flags; the other checks that the lists keep separate selections and that the OK button
 * closes the dialog.
 */
#include "workspace/helpterm.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace lumetra {
namespace {

TEST(HelpTerm, ListsTwelveTermsBesideTheirExplanations) {
  HelpTerm dialog;
  EXPECT_EQ(dialog.windowTitle(), "Help:  On-line Label Dictionary");
  // Asserted, not just expected: item() returns null for a row past the end, and the loop below
  // dereferences it up to row 11.
  ASSERT_EQ(dialog.TermList->count(), 12);
  ASSERT_EQ(dialog.ExplainList->count(), 12);
  struct Row {
    int Index;
    const char* Term;
    const char* Explanation;
  };
  for (const Row& row : {Row{0, "mean", "average of the individual scores"},
                         Row{6, "total-squares", "sum of the squared scores"},
                         Row{8, "", ""},
                         Row{10, "Sqrt", "squared root "},
                         Row{11, "ZtoA", "converting z-score to area-below"}}) {
    EXPECT_EQ(dialog.TermList->item(row.Index)->text(), row.Term) << row.Index;
    EXPECT_EQ(dialog.ExplainList->item(row.Index)->text(), row.Explanation) << row.Index;
    // A screen reader reads a row as its term with the explanation, in either list; the arrows
    // pass over the empty row.
    for (const QListWidget* list : {dialog.TermList, dialog.ExplainList}) {
      const QListWidgetItem* item = list->item(row.Index);
      if (row.Term[0] == '\0') {
        EXPECT_EQ(item->flags(), Qt::NoItemFlags);
      } else {
        EXPECT_EQ(item->data(Qt::AccessibleTextRole).toString(), QString("%1: %2").arg(row.Term, row.Explanation));
      }
    }
  }
}

TEST(HelpTerm, ListsSelectIndependentlyAndOkCloses) {
  HelpTerm dialog;
  dialog.show();
  // Cleared first, so that a selection carried over from row 3 of the terms would show as
  // something other than -1.
  dialog.ExplainList->setCurrentRow(-1);
  dialog.TermList->setCurrentRow(3);
  EXPECT_EQ(dialog.ExplainList->currentRow(), -1);
  dialog.ExplainList->setCurrentRow(7);
  EXPECT_EQ(dialog.TermList->currentRow(), 3);
  QTest::mouseClick(dialog.OKCmd, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace lumetra
