#include "teacher/report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "app/window_hub.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "core/user_record.h"
#include "teacher/classview.h"
#include "tests/support/fake_ports.h"
#include "tests/support/list_lines.h"
#include "tests/support/modal_student.h"
#include "tests/support/named_controls.h"
#include "tests/support/program_run.h"
#include "tests/support/record_bytes.h"
#include "tests/support/temporary_folder.h"
#include "widgets/controls/twips.h"
#include "widgets/panels/status_cells.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

using testing::ClassOfFour;
using testing::FixtureStudent;
using testing::ListLines;

// The words the report's status cells show, field by field.
QStringList CellWords(const Report& report) {
  QStringList words;
  for (const QLabel* cell : report.ModelCells->StatusLbl) words << cell->text();
  return words;
}

QStringList WordsOf(const std::array<int, StatusFieldCount>& statuses) {
  QStringList words;
  for (const int status : statuses) words << StatusWord(status);
  return words;
}

void ClickRow(Report& report, int row) {
  const QModelIndex name = report.StudentList->model()->index(row, 0);
  QTest::mouseClick(report.StudentList->viewport(), Qt::LeftButton, {}, report.StudentList->visualRect(name).center());
}

// A teacher signed in, with a record file in an empty folder.
class ReportTest : public ::testing::Test, protected testing::HubRun {
 protected:
  ReportTest() {
    state.UserName = "Teacher Tom";
    state.UserMode = TeacherMode;
    state.InClass = "no";
    state.TodayDate = "03-15-2024";
    state.UserRec.MeanSkill = Applied;
    state.UserRec.TransformSkill = Fail;
  }

  // Appends a 52-byte record to the file as it lies on the disk: the name and the date
  // blank-padded, then the eleven statuses, the first of them the mean skill.
  static void AddUser(const std::string& name, const std::string& date, SkillState mean) {
    std::string record = (name + std::string(20, ' ')).substr(0, 20) + date;
    record += static_cast<char>(mean);
    record += std::string(21, '\0');
    std::ofstream(UserRecordFile, std::ios::binary | std::ios::app) << record;
  }
};

TEST_F(ReportTest, ShowsTheCurrentUserAndTenStatusLines) {
  Report report(windows);
  EXPECT_EQ(report.windowTitle(), "Users'  Report");
  EXPECT_EQ(report.size(), TwipsSize(10320, 4620));
  EXPECT_EQ(report.PInfoText[0]->text(), "Teacher Tom");
  EXPECT_EQ(report.PInfoText[1]->text(), "2");
  EXPECT_EQ(report.PInfoText[2]->text(), "no");
  EXPECT_EQ(report.PInfoText[3]->text(), "03-15-2024");
  EXPECT_EQ(ListLines(report.KnowList),
            (QStringList{"    Mean: \tApplied", "        SD: \tNil", " Z-score: \tNil", " S-Score: \tNil",
                         " Percent: \tNil", "     Value: \tNil", "   Score: \tNil", "      Freq: \tNil",
                         "   Range: \tNil", " Compare: \tNil"}));
  // The cells show all eleven statuses, the transform skill among them.
  EXPECT_EQ(CellWords(report), WordsOf({Applied, Nil, Nil, Nil, Nil, Nil, Fail, Nil, Nil, Nil, Nil}));
  // A missing file lists nobody, without an error, and is not made.
  EXPECT_EQ(report.StudentList->model()->rowCount(), 0);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(std::filesystem::exists(UserRecordFile));
  EXPECT_TRUE(testing::UnnamedControls(report).isEmpty()) << testing::UnnamedControls(report).join(", ").toStdString();
}

TEST_F(ReportTest, AClickedNameShowsTheFirstRecordOfThatName) {
  AddUser("Ann", "01-02-2023", Known);
  AddUser("Bob", "02-03-2023", Fail);
  AddUser("Bob", "09-09-2023", Applied);  // a second record of that name

  Report report(windows);
  EXPECT_EQ(ListLines(report.StudentList), (QStringList{"Ann", "Bob", "Bob"}));
  ClickRow(report, 2);
  EXPECT_EQ(report.PInfoText[0]->text(), "Bob");
  EXPECT_EQ(report.PInfoText[3]->text(), "02-03-2023");
  EXPECT_EQ(report.KnowList->item(0)->text(), "    Mean: \tFail");
  EXPECT_EQ(report.KnowList->count(), 10);
  // Records saved before the sign-in answers were kept have none: the teacher's own are not lent.
  EXPECT_EQ(report.PInfoText[1]->text(), "not recorded");
  EXPECT_EQ(report.PInfoText[2]->text(), "not recorded");
  EXPECT_TRUE(dialogs.shown.empty());
}

// A clicked student shows their own answers at the sign-in, in words; a teacher's record is in
// the list, marked as a teacher's.
TEST_F(ReportTest, AClickedStudentShowsTheirOwnModeAndCourse) {
  testing::SaveSignedInUser("Ann", StudentMode, "yes");
  testing::SaveSignedInUser("Teacher Tom", TeacherMode, "no");
  testing::SaveSignedInUser("Bob", StudentMode, "no");
  Report report(windows);
  EXPECT_EQ(ListLines(report.StudentList), (QStringList{"Ann", "Teacher Tom", "Bob"}));
  const struct {
    int row;
    const char* mode;
    const char* course;
  } rows[] = {{0, "Student", "in a class: yes"}, {1, "Teacher", "in a class: no"}, {2, "Student", "in a class: no"}};
  for (const auto& row : rows) {
    ClickRow(report, row.row);
    EXPECT_EQ(report.PInfoText[1]->text(), row.mode) << row.row;
    EXPECT_EQ(report.PInfoText[2]->text(), row.course) << row.row;
  }
  const QModelIndex teacher = report.StudentList->model()->index(1, 0);
  EXPECT_TRUE(teacher.data(Qt::FontRole).value<QFont>().italic());
  EXPECT_EQ(teacher.data(Qt::AccessibleTextRole).toString(), "Teacher Tom, teacher");
  EXPECT_EQ(teacher.data(Qt::ToolTipRole).toString(), "Teacher Tom, on record since 03-15-2024; a teacher's record");
  EXPECT_FALSE(report.StudentList->model()->index(0, 0).data(Qt::FontRole).isValid());
  EXPECT_TRUE(dialogs.shown.empty());
}

// From the keyboard: the window opens on the students with none chosen, Down reaches the next
// name and shows its record, Space shows the current one, Return shows it and leaves the window
// open (Return does not also press "Close").
TEST_F(ReportTest, TheKeyboardChoosesAStudentWithoutClosingTheWindow) {
  testing::WriteRecordFile(ClassOfFour());
  Report report(windows);
  report.show();
  QApplication::setActiveWindow(&report);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&report));
  EXPECT_EQ(QApplication::focusWidget(), report.StudentList);
  EXPECT_FALSE(report.StudentList->currentIndex().isValid());  // the signed-in user's record stays
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(report.PInfoText[0]->text(), "Dan");
  QTest::keyClick(report.StudentList, Qt::Key_Down);
  EXPECT_EQ(report.PInfoText[0]->text(), "Ann");
  report.PInfoText[0]->clear();
  QTest::keyClick(report.StudentList, Qt::Key_Space);
  EXPECT_EQ(report.PInfoText[0]->text(), "Ann");
  QTest::keyClick(report.StudentList, Qt::Key_Down);
  QTest::keyClick(report.StudentList, Qt::Key_Return);
  EXPECT_EQ(report.PInfoText[0]->text(), "Cl\u00e9o");
  EXPECT_TRUE(report.isVisible());
  EXPECT_EQ(report.result(), 0);
  EXPECT_EQ(CellWords(report), WordsOf(ClassOfFour()[2].Statuses));
}

// The list is the file as it was when the window opened: a record rewritten, a record added or
// the file cut short by another copy of the program meanwhile changes nothing a click shows, and
// no record is shown torn.
TEST_F(ReportTest, AFileChangedAfterOpeningShowsTheRecordsAsTheyWere) {
  testing::WriteRecordFile(ClassOfFour());
  Report report(windows);
  std::vector<FixtureStudent> changed = ClassOfFour();
  changed[1].Statuses.fill(Applied);
  changed.erase(changed.begin() + 2, changed.end());
  testing::WriteRecordFile(changed);
  std::ofstream(UserRecordFile, std::ios::binary | std::ios::app) << std::string(30, 'x');  // half a record
  ASSERT_EQ(report.StudentList->model()->rowCount(), 4);
  for (int row : {1, 3}) {
    ClickRow(report, row);
    EXPECT_EQ(report.PInfoText[0]->text().toStdString(), ClassOfFour()[row].Typed);
    EXPECT_EQ(CellWords(report), WordsOf(ClassOfFour()[row].Statuses)) << row;
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

// A damaged record says which of its statuses are damaged, and the list marks it.
TEST_F(ReportTest, ADamagedRecordSaysWhatIsDamaged) {
  testing::WriteRecordFile(ClassOfFour());
  Report report(windows);
  EXPECT_FALSE(report.DamageLbl->isVisibleTo(&report));
  ClickRow(report, 2);
  EXPECT_TRUE(report.DamageLbl->isVisibleTo(&report));
  EXPECT_EQ(report.DamageLbl->text(), "This record is damaged: Mean and Range hold values the tutor does not know "
                                      "(77, -3); they are kept as stored.");
  EXPECT_EQ(report.KnowList->item(0)->text(), "    Mean: \tDamaged (77)");
  EXPECT_EQ(report.KnowList->item(8)->text(), "   Range: \tDamaged (-3)");
  EXPECT_EQ(report.StudentList->model()->index(2, 0).data(Qt::AccessibleTextRole).toString(), "Cl\u00e9o, damaged record");
  ClickRow(report, 1);
  EXPECT_FALSE(report.DamageLbl->isVisibleTo(&report));
}

// Each name clicked in turn shows its record in the cells, a damaged status without a name, and a
// name stored in Latin-1 is found as it reads.
TEST_F(ReportTest, AClickedNameShowsThatStudentInTheCells) {
  testing::WriteRecordFile(ClassOfFour());
  Report report(windows);
  ASSERT_EQ(report.StudentList->model()->rowCount(), 4);
  for (int row : {1, 3, 0, 2}) {
    const FixtureStudent& student = ClassOfFour()[row];
    SCOPED_TRACE(student.Typed);
    ClickRow(report, row);
    EXPECT_EQ(report.PInfoText[0]->text(), QString::fromStdString(student.Typed));
    EXPECT_EQ(CellWords(report), WordsOf(student.Statuses));
    for (int i = 0; i < StatusFieldCount; ++i) {
      EXPECT_EQ(report.ModelCells->StatusLbl[i]->palette().color(QPalette::Window),
                StatusColour(student.Statuses[i])) << i;
    }
  }
  EXPECT_EQ(report.ModelCells->StatusLbl[10]->toolTip(), "Range: not a status the tutor knows (stored as -3)");
  EXPECT_TRUE(dialogs.shown.empty());
}

// A status reads as the same word in the list, in its cell and in the legend, whichever it is.
TEST_F(ReportTest, EveryStatusHasOneWordInTheListTheCellsAndTheLegend) {
  state.UserRec = UserRecord{};
  state.UserRec.MeanSkill = Nil;
  state.UserRec.SDSkill = Known;
  state.UserRec.ZScoreSkill = Applied;
  state.UserRec.SScoreSkill = Fail;
  state.UserRec.PercentSkill = Start;
  Report report(windows);
  QStringList legend;
  for (const QLabel* swatch : report.Legend->SwatchLbl) legend << swatch->text();
  // List lines 0 to 4 and cells 0 to 4 are the mean, SD, z-score, S-score and percent skills.
  for (int i = 0; i < 5; ++i) {
    const QString word = report.KnowList->item(i)->text().section('\t', 1);
    SCOPED_TRACE(word.toStdString());
    EXPECT_EQ(report.ModelCells->StatusLbl[i]->text(), word);
    EXPECT_TRUE(legend.contains(word));
  }
  EXPECT_EQ(legend, (QStringList{"Nil", "Start", "Fail", "Known", "Applied"}));
}

// "Class" opens the class's model over the report, and the report stays as it was.
TEST_F(ReportTest, ClassOpensTheClassView) {
  testing::WriteRecordFile(ClassOfFour());
  Report report(windows);
  EXPECT_EQ(report.ClassCmd->text(), "Class");
  testing::Student teacher({{"ClassView", "CloseCmd", [](QWidget& window) {
                               EXPECT_EQ(static_cast<ClassView&>(window).ClassTable->model()->rowCount(), 4);
                             }}});
  QTest::mouseClick(report.ClassCmd, Qt::LeftButton);
  EXPECT_EQ(teacher.Seen(), QStringList{"ClassView"});
  EXPECT_EQ(report.PInfoText[0]->text(), "Teacher Tom");
  EXPECT_TRUE(dialogs.shown.empty());
}

// With the records elsewhere (--records, --data-folder), both teacher's windows read that file,
// and nothing is made in the working folder.
TEST_F(ReportTest, TheReportAndTheClassViewReadTheRecordFileOfTheRun) {
  std::filesystem::create_directory("elsewhere");
  state.RecordPath = (folder.Folder() / "elsewhere" / "class.dat").string();
  testing::WriteRecordFile(ClassOfFour(), state.RecordPath);
  Report report(windows);
  EXPECT_EQ(ListLines(report.StudentList), (QStringList{"Dan", "Ann", "Cl\u00e9o", "bob"}));
  report.StudentClicked("Ann");
  EXPECT_EQ(report.PInfoText[0]->text(), "Ann");
  ClassView view(windows);
  EXPECT_EQ(view.ClassTable->model()->rowCount(), 4);
  EXPECT_EQ(view.CountLbl->text(), "4 students in the record file");
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(std::filesystem::exists(UserRecordFile));
}

TEST_F(ReportTest, AFileThatCannotBeReadIsReportedAsAFileError) {
  std::filesystem::create_directory(UserRecordFile);  // a folder where the file should be
  Report report(windows);
  EXPECT_EQ(report.StudentList->model()->rowCount(), 0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].Title, "User Record");
  EXPECT_EQ(dialogs.shown[0].Text.substr(0, 12), "File Error\n\n");
  report.StudentClicked("Ann");  // the file is not read again
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(report.PInfoText[0]->text(), "Teacher Tom");
}

}  // namespace
}  // namespace lumetra
