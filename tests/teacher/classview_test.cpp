#include "teacher/classview.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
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

// A teacher's run in a folder that holds the given record file.
class ClassViewTest : public ::testing::Test, public testing::ProgramRun {
 protected:
  void SetUp() override {
    state.UserMode = TeacherMode;
    Start();
  }

  QStringList Column(const ClassView& view, int column) const {
    QStringList texts;
    for (int row = 0; row < view.ClassTable->rowCount(); ++row) {
      texts << view.ClassTable->item(row, column)->text();
    }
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
// file's Latin-1, a damaged status without a name.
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
      const QTableWidgetItem* cell = view.ClassTable->item(row, i + 1);
      EXPECT_EQ(cell->text(), StatusWord(student.Statuses[i])) << i;
      EXPECT_EQ(cell->background().color(), StatusColour(student.Statuses[i])) << i;
    }
  }
  EXPECT_EQ(view.ClassTable->item(2, 1)->text(), "");
  EXPECT_EQ(view.ClassTable->item(2, 11)->toolTip(), "Range: not a status the tutor knows (stored as -3)");
  EXPECT_EQ(view.ClassTable->horizontalHeaderItem(5)->text(), "Percent");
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
  EXPECT_EQ(view.ClassTable->item(0, 1)->text(), "Applied");
  EXPECT_EQ(view.ClassTable->item(3, 11)->toolTip(), "Range: not a status the tutor knows (stored as -3)");
}

TEST_F(ClassViewTest, AnEmptyOrMissingFileShowsNoRowsAndNoError) {
  ClassView view(*windows);
  EXPECT_EQ(view.ClassTable->rowCount(), 0);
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
                               EXPECT_EQ(view.ClassTable->rowCount(), 4);
                               EXPECT_EQ(view.ClassTable->item(1, 0)->text(), "Ann");
                             }}});
  frame.findChild<QAction*>("ItemClass")->trigger();
  EXPECT_EQ(teacher.Seen(), QStringList{"ClassView"});
}

}  // namespace
}  // namespace lumetra
