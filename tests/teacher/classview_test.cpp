#include "teacher/classview.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include "tests/support/modal_student.h"
#include "tests/support/named_controls.h"
#include "tests/support/program_run.h"
#include "tests/support/record_bytes.h"
#include "widgets/panels/status_cells.h"

namespace lumetra {
namespace {

using testing::ClassOfFour;
using testing::FixtureStudent;

int Rows(const ClassView& view) { return view.ClassTable->model()->rowCount(); }
QModelIndex Cell(const ClassView& view, int row, int column) { return view.ClassTable->model()->index(row, column); }
QString Tip(const ClassView& view, int row, int column) { return Cell(view, row, column).data(Qt::ToolTipRole).toString(); }
QColor Face(const QModelIndex& cell) { return cell.data(Qt::BackgroundRole).value<QBrush>().color(); }

// A teacher's run in a folder that holds the given record file.
class ClassViewTest : public ::testing::Test, public testing::ProgramRun {
 protected:
  void SetUp() override {
    state.UserMode = TeacherMode;
    Start();
  }

  QStringList Column(const ClassView& view, int column) const {
    QStringList texts;
    for (int row = 0; row < Rows(view); ++row) texts << Cell(view, row, column).data().toString();
    return texts;
  }

  void ClickHeading(ClassView& view, int column) {
    QHeaderView* header = view.ClassTable->horizontalHeader();
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
  }
};

// Every record is a row, in file order, each status a cell in its colour; names are read as the
// file's Latin-1, a damaged status reads "Damaged" and the window names the damaged record.
TEST_F(ClassViewTest, EveryStudentOfTheFileIsARowOfColouredCells) {
  testing::WriteRecordFile(ClassOfFour());
  ClassView view(*windows);
  EXPECT_EQ(view.windowTitle(), "Class");
  EXPECT_EQ(view.CountLbl->text(), "4 students in the record file");
  EXPECT_EQ(Column(view, 0), (QStringList{"Dan", "Ann", "Cl\u00e9o", "bob"}));
  for (int row = 0; row < 4; ++row) {
    const FixtureStudent& student = ClassOfFour()[row];
    SCOPED_TRACE(student.Typed);
    for (int i = 0; i < StatusFieldCount; ++i) {
      const QModelIndex cell = Cell(view, row, i + 1);
      EXPECT_EQ(cell.data().toString(), StatusWord(student.Statuses[i])) << i;
      EXPECT_EQ(Face(cell), StatusColour(student.Statuses[i])) << i;
    }
  }
  EXPECT_EQ(Cell(view, 2, 1).data().toString(), "Damaged");
  EXPECT_EQ(Tip(view, 2, 11), "Range: not a status the tutor knows (stored as -3)");
  EXPECT_EQ(view.ClassTable->model()->headerData(5, Qt::Horizontal).toString(), "Percent");
  EXPECT_EQ(view.DamageLbl->text(), "A damaged record (kept as stored): Cl\u00e9o.");
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(testing::UnnamedControls(view).join(" ").toStdString(), "");
}

// A click on a heading sorts by it, a second click reverses; names sort without regard to
// letter case, statuses from no progress to applied.
TEST_F(ClassViewTest, HeadingsSortByNameAndBySkill) {
  testing::WriteRecordFile(ClassOfFour());
  ClassView view(*windows);
  const struct {
    int column;
    QStringList names;
  } clicks[] = {
      {0, {"Ann", "bob", "Cl\u00e9o", "Dan"}},
      {0, {"Dan", "Cl\u00e9o", "bob", "Ann"}},
      {1, {"Cl\u00e9o", "bob", "Dan", "Ann"}},  // Mean: 77, Fail, Known, Applied
      {1, {"Ann", "Dan", "bob", "Cl\u00e9o"}},
      {5, {"Ann", "Dan", "bob", "Cl\u00e9o"}},  // Percent: Start before Applied, ties as they were
  };
  for (const auto& click : clicks) {
    ClickHeading(view, click.column);
    EXPECT_EQ(Column(view, 0), click.names) << click.column;
  }
  // The cells go with their row.
  EXPECT_EQ(Cell(view, 0, 1).data().toString(), "Applied");
  EXPECT_EQ(Tip(view, 3, 11), "Range: not a status the tutor knows (stored as -3)");
}

// A teacher's own record stays in the file but is no student of the class.
TEST_F(ClassViewTest, ATeachersRecordIsNoStudent) {
  testing::SaveSignedInUser("Ann", StudentMode, "yes");
  testing::SaveSignedInUser("Teacher Tom", TeacherMode, "no");
  testing::SaveSignedInUser("Bob", StudentMode, "no");
  ClassView view(*windows);
  EXPECT_EQ(view.CountLbl->text(), "2 students in the record file");
  EXPECT_EQ(Column(view, 0), (QStringList{"Ann", "Bob"}));
  EXPECT_FALSE(view.DamageLbl->isVisibleTo(&view));
  EXPECT_EQ(std::filesystem::file_size(UserRecordFile), 3u * UserRecordSize);
}

// Tab leaves the table for "Export..." and "Close" and comes back round; Shift+Tab goes back the
// same way; the arrows move among the cells.
TEST_F(ClassViewTest, TabAndShiftTabLeaveTheTable) {
  testing::WriteRecordFile(ClassOfFour());
  ClassView view(*windows);
  view.show();
  view.ClassTable->setFocus();
  view.ClassTable->setCurrentIndex(Cell(view, 0, 0));
  QTest::keyClick(view.ClassTable, Qt::Key_Right);
  EXPECT_EQ(view.ClassTable->currentIndex().column(), 1);
  QStringList forwards;
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(view.focusWidget(), Qt::Key_Tab);
    forwards << view.focusWidget()->objectName();
  }
  EXPECT_EQ(forwards, (QStringList{"ExportCmd", "CloseCmd", "ClassTable"}));
  QStringList backwards;
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(view.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    backwards << view.focusWidget()->objectName();
  }
  EXPECT_EQ(backwards, (QStringList{"CloseCmd", "ExportCmd", "ClassTable"}));
}

TEST_F(ClassViewTest, AnEmptyOrMissingFileShowsNoRowsAndNoError) {
  ClassView view(*windows);
  EXPECT_EQ(Rows(view), 0);
  EXPECT_EQ(view.CountLbl->text(), "No student in the record file yet.");
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(std::filesystem::exists(UserRecordFile));
}

// The teacher opens it from the System menu and sees the class.
TEST_F(ClassViewTest, ATeacherOpensItFromTheSystemMenu) {
  testing::WriteRecordFile(ClassOfFour());
  windows->OpenProblemWindows();
  testing::Student teacher({{"ClassView", "CloseCmd", [&](QWidget& window) {
                               const auto& view = static_cast<ClassView&>(window);
                               EXPECT_EQ(Rows(view), 4);
                               EXPECT_EQ(Cell(view, 1, 0).data().toString(), "Ann");
                             }}});
  frame.findChild<QAction*>("ItemClass")->trigger();
  EXPECT_EQ(teacher.Seen(), QStringList{"ClassView"});
}

}  // namespace
}  // namespace lumetra
