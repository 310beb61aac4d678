#include "workspace/progress.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>

#include "core/user_record.h"
#include "tests/support/modal_student.h"
#include "tests/support/named_controls.h"
#include "tests/support/program_run.h"
#include "tests/support/record_bytes.h"
#include "tests/support/workspace_boxes.h"
#include "tutor/diagnosis.h"
#include "widgets/panels/status_cells.h"

namespace lumetra {
namespace {

using testing::ClassOfFour;
using testing::FixtureStudent;

// One run of the program in a folder holding the class's record file, signed in as a student.
struct ProgressRun : testing::ProgramRun {
  explicit ProgressRun(const std::string& name) {
    testing::WriteRecordFile(ClassOfFour());
    state.UserName = name;
    state.TodayDate = "04-01-2024";
    state.UserMode = StudentMode;
    if (!LoadUserRecord(state, dialogs)) {
      state.RecordCount += 1;
      InitUserRecord(state);
    }
    Start();
    windows->OpenProblemWindows();
  }

  // Opens Program > My Progress, lets the test look at it, closes it.
  void LookAtProgress(const std::function<void(Progress&)>& look) {
    testing::Student student({{"Progress", "CloseCmd", [&](QWidget& window) {
                                 look(static_cast<Progress&>(window));
                               }}});
    frame.findChild<QAction*>("ItemProgress")->trigger();
    EXPECT_EQ(student.Seen(), QStringList{"Progress"});
  }
};

QStringList Items(const QListWidget& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
  return items;
}

TEST(Progress, EachStudentOfTheFileSeesTheirOwnModel) {
  for (const FixtureStudent& student : ClassOfFour()) {
    SCOPED_TRACE(student.Typed);
    ProgressRun run(student.Typed);
    run.LookAtProgress([&](Progress& progress) {
      EXPECT_EQ(progress.windowTitle(), "My Progress");
      EXPECT_EQ(progress.NameLbl->text(),
                QString::fromStdString(student.Typed) + ", on record since " +
                    QString::fromStdString(student.Date));
      for (int i = 0; i < StatusFieldCount; ++i) {
        const QLabel* cell = progress.ModelCells->StatusLbl[i];
        EXPECT_EQ(cell->text(), StatusWord(student.Statuses[i])) << i;
        EXPECT_EQ(cell->palette().color(QPalette::Window), StatusColour(student.Statuses[i]));
      }
      EXPECT_EQ(progress.SolvedLbl->text(), "No problem solved yet in this run.");
      EXPECT_EQ(progress.SolvedList->count(), 0);
      EXPECT_EQ(testing::UnnamedControls(progress).join(" ").toStdString(), "");
    });
  }
  // A damaged status reads "Damaged", with what is stored in its tip, and the window says which
  // of the student's statuses are damaged; a sound record says nothing of damage.
  ProgressRun run("Cl\u00e9o");
  run.LookAtProgress([](Progress& progress) {
    EXPECT_EQ(progress.ModelCells->StatusLbl[0]->text(), "Damaged");
    EXPECT_EQ(progress.ModelCells->StatusLbl[0]->toolTip(),
              "Mean: not a status the tutor knows (stored as 77)");
    EXPECT_TRUE(progress.DamageLbl->isVisible());
    EXPECT_EQ(progress.DamageLbl->text(), "This record is damaged: Mean and Range hold values the tutor does not "
                                          "know (77, -3); they are kept as stored.");
  });
  EXPECT_EQ(run.state.UserRec.MeanSkill, 77);  // kept as stored
  ProgressRun sound("Ann");
  sound.LookAtProgress([](Progress& progress) { EXPECT_FALSE(progress.DamageLbl->isVisible()); });
}

// A new student solves problem 17 and takes another one: the model shows the percent skill and
// the value form applied, and the list names the problem.
TEST(Progress, ShowsTheModelAsItStandsAndTheProblemsSolvedThisRun) {
  ProgressRun run("Eve");
  run.state.CurProblem = 16;
  run.frame.findChild<QAction*>("NextProbItem")->trigger();
  run.dialogs.answers = {DialogAnswer::Yes};
  CheckWork(run.state,
            testing::Boxes("percent-above", ".1587",
                           {{"mean", "50"}, {"sd", "10"}, {"score", "60"}},
                           {{"z-score", "1"}, {"percent-below", ".8413"}}),
            run.windows->Ports());
  ASSERT_NE(run.state.CurProblem, 17);
  run.LookAtProgress([&](Progress& progress) {
    EXPECT_EQ(progress.ModelCells->StatusLbl[4]->text(), "Applied");  // Percent
    EXPECT_EQ(progress.ModelCells->StatusLbl[7]->text(), "Applied");  // Value
    EXPECT_EQ(progress.ModelCells->StatusLbl[0]->text(), "Nil");  // Mean
    EXPECT_EQ(progress.SolvedLbl->text(), "Problems solved in this run:");
    EXPECT_EQ(Items(*progress.SolvedList),
              QStringList{"17  P1  What proportion of the seniors scored above 60?"});
  });
}

}  // namespace
}  // namespace lumetra
