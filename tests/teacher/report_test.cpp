#include "teacher/report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "app/window_hub.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "core/user_record.h"
#include "tests/support/fake_ports.h"
#include "tests/support/list_lines.h"
#include "tests/support/named_controls.h"
#include "tests/support/temporary_folder.h"
#include "widgets/twips.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

using testing::ListLines;

// A teacher signed in, with a record file in an empty folder.
class ReportTest : public ::testing::Test {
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

  testing::InTemporaryFolder folder;
  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
};

TEST_F(ReportTest, ShowsTheCurrentUserAndTenStatusLines) {
  Report report(windows);
  EXPECT_EQ(report.windowTitle(), "Users'  Report");
  EXPECT_EQ(report.size(), TwipsSize(7935, 3345));
  EXPECT_EQ(report.PInfoText[0]->text(), "Teacher Tom");
  EXPECT_EQ(report.PInfoText[1]->text(), "2");
  EXPECT_EQ(report.PInfoText[2]->text(), "no");
  EXPECT_EQ(report.PInfoText[3]->text(), "03-15-2024");
  EXPECT_EQ(ListLines(report.KnowList),
            (QStringList{"    Mean: \tApplied", "        SD: \tNil", " Z-score: \tNil", " S-Score: \tNil",
                         " Percent: \tNil", "     Value: \tNil", "   Score: \tNil", "      Freq: \tNil",
                         "   Range: \tNil", " Compare: \tNil"}));
  // A missing file is made empty and lists nobody, without an error.
  EXPECT_EQ(report.StudentList->count(), 0);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(testing::UnnamedControls(report).isEmpty()) << testing::UnnamedControls(report).join(", ").toStdString();
}

TEST_F(ReportTest, AClickedNameShowsTheFirstRecordOfThatName) {
  AddUser("Ann", "01-02-2023", Known);
  AddUser("Bob", "02-03-2023", Fail);
  AddUser("Bob", "09-09-2023", Applied);  // a second record of that name

  Report report(windows);
  EXPECT_EQ(ListLines(report.StudentList), (QStringList{"Ann", "Bob", "Bob"}));
  QListWidgetItem* second = report.StudentList->item(2);
  QTest::mouseClick(report.StudentList->viewport(), Qt::LeftButton, {},
                    report.StudentList->visualItemRect(second).center());
  EXPECT_EQ(report.PInfoText[0]->text(), "Bob");
  EXPECT_EQ(report.PInfoText[3]->text(), "02-03-2023");
  EXPECT_EQ(report.KnowList->item(0)->text(), "    Mean: \tFail");
  EXPECT_EQ(report.KnowList->count(), 10);
  // Mode and course stay those of the signed-in user.
  EXPECT_EQ(report.PInfoText[1]->text(), "2");
  EXPECT_EQ(report.PInfoText[2]->text(), "no");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ReportTest, AFileThatCannotBeReadIsReportedAsAFileError) {
  std::filesystem::create_directory(UserRecordFile);  // a folder where the file should be
  Report report(windows);
  EXPECT_EQ(report.StudentList->count(), 0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].Title, "User Record");
  EXPECT_EQ(dialogs.shown[0].Text, "File Error");
  report.StudentClicked("Ann");
  EXPECT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(report.PInfoText[0]->text(), "Teacher Tom");
}

}  // namespace
}  // namespace lumetra
