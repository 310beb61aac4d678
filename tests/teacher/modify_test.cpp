#include "teacher/modify.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "app/window_hub.h"
#include "core/problem_file.h"
#include "core/tutor_state.h"
#include "teacher/problem_grid.h"
#include "tests/support/fake_ports.h"
#include "tests/support/modal_student.h"
#include "tests/support/named_controls.h"
#include "tests/support/temporary_folder.h"
#include "widgets/problem_bank_setting.h"
#include "widgets/twips.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

// The cells of a grid's rows 1 to n, row by row.
QStringList Rows(const ProblemGrid* grid, int n) {
  QStringList rows;
  for (int row = 1; row <= n; ++row) rows << grid->CellText(row, 0) + "|" + grid->CellText(row, 1);
  return rows;
}

// A teacher with the built-in bank, as the situation window leaves it.
class ModifyTest : public ::testing::Test {
 protected:
  ModifyTest() {
    state.UserMode = TeacherMode;
    InitProblemBank(state);
  }
  ~ModifyTest() override { RememberProblemFile({}); }

  void ClickCell(ProblemGrid* grid, int row, int column) {
    const QRect cell = grid->visualItemRect(grid->item(row - 1, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  }
  void ClickTopic(const char* name) {
    QListWidgetItem* item = modify.TopicList->findItems(name, Qt::MatchExactly).at(0);
    QTest::mouseClick(modify.TopicList->viewport(), Qt::LeftButton, {},
                      modify.TopicList->visualItemRect(item).center());
  }
  // Writes the fields of a percent problem that the tutor can solve.
  void TypeProblem(const QString& query, const QString& score) {
    modify.Clean();
    modify.TypeLbl->setText("P1");
    modify.QueryText->setPlainText(query);
    modify.GoalText->setText("percent-below");
    const QStringList given{"mean", "100", "sd", "15", "score", score};
    for (int i = 0; i < given.size(); ++i) modify.GivenGrid->SetCellText(1 + i / 2, i % 2, given[i]);
  }

  testing::InTemporaryFolder folder;
  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
  Modify modify{windows};
};

TEST_F(ModifyTest, OpensOnProblemSeventeen) {
  EXPECT_EQ(modify.windowTitle(), "Problem Bank Modification Utility");
  EXPECT_EQ(modify.NumLbl->text(), "17");
  EXPECT_EQ(modify.NumHScroll->value(), 17);
  EXPECT_EQ(modify.TypeLbl->text(), "P1");
  EXPECT_EQ(modify.GoalText->text(), "percent-above");
  EXPECT_EQ(Rows(modify.GivenGrid, 4), (QStringList{"mean|50", "sd|10", "score|60", "|"}));
  EXPECT_EQ(modify.DataGrid->Tokens(), "");
  EXPECT_EQ(modify.TopicList->count(), 7);
  EXPECT_EQ(modify.TopicList->item(4)->text(), "Percentile");
  // Two thirds of the grid's width for the first column.
  EXPECT_NEAR(modify.GivenGrid->columnWidth(0), 2 * modify.GivenGrid->columnWidth(1), 2);
  EXPECT_TRUE(testing::UnnamedControls(modify).isEmpty()) << testing::UnnamedControls(modify).join(", ").toStdString();
}

TEST_F(ModifyTest, TheScrollBarStopsAtTheLastProblem) {
  modify.NumHScroll->setValue(40);
  EXPECT_EQ(modify.NumHScroll->value(), 38);
  EXPECT_EQ(modify.NumLbl->text(), "38");
  EXPECT_EQ(modify.TypeLbl->text(), "P1");  // still problem 17 until Load
  QTest::mouseClick(modify.LoadCmd, Qt::LeftButton);
  EXPECT_EQ(modify.ShownProblem(), 38);
  EXPECT_EQ(modify.QueryText->toPlainText().toStdString(), state.ProblemBank[38].Query);
}

TEST_F(ModifyTest, ShowsTheDataAndGivenPairsRowByRow) {
  modify.ShowProblem(2);
  EXPECT_EQ(Rows(modify.DataGrid, 6),
            (QStringList{"217|216", "215|214", "219|210", "227|259", "263|200", "|"}));
  modify.ShowProblem(4);
  EXPECT_EQ(Rows(modify.DataGrid, 1), QStringList{"45-49|1"});
  EXPECT_EQ(Rows(modify.GivenGrid, 2), (QStringList{"number|28", "|"}));
  // A problem with fewer rows leaves none of the one before.
  modify.ShowProblem(1);
  EXPECT_EQ(modify.DataGrid->Tokens(), "");
  EXPECT_EQ(modify.GivenGrid->Tokens(), "number 12 total-scores 960");
  modify.ItemClean->trigger();
  EXPECT_EQ(modify.NumLbl->text(), "");
  EXPECT_EQ(modify.GivenGrid->Tokens(), "");
  EXPECT_EQ(modify.SituateText->toPlainText(), "");
}

TEST_F(ModifyTest, ATypeAndAFormatMakeTheTypeCode) {
  ClickTopic("Transform");
  EXPECT_EQ(modify.TypeLbl->text(), "");
  QTest::mouseClick(modify.ModeOpt[3], Qt::LeftButton);
  EXPECT_EQ(modify.TypeLbl->text(), "T4");
  ClickTopic("Percentile");
  EXPECT_FALSE(modify.ModeOpt[3]->isChecked());
  QTest::mouseClick(modify.ModeOpt[2], Qt::LeftButton);
  EXPECT_EQ(modify.TypeLbl->text(), "P3");
}

TEST_F(ModifyTest, TypingIntoAGridStartsFreshAfterAClickAndAfterEnter) {
  ClickCell(modify.GivenGrid, 1, 1);
  QTest::keyClicks(modify.GivenGrid, "55");
  EXPECT_EQ(modify.GivenGrid->CellText(1, 1), "55");
  QTest::keyClick(modify.GivenGrid, Qt::Key_Backspace);
  QTest::keyClicks(modify.GivenGrid, "2");
  EXPECT_EQ(modify.GivenGrid->CellText(1, 1), "52");
  QTest::keyClick(modify.GivenGrid, Qt::Key_Return);
  QTest::keyClicks(modify.GivenGrid, "7");
  EXPECT_EQ(modify.GivenGrid->CellText(1, 1), "7");
  // Typing into the last row makes room for one more.
  const int rows = modify.GivenGrid->rowCount();
  ClickCell(modify.GivenGrid, rows, 0);
  QTest::keyClicks(modify.GivenGrid, "z");
  EXPECT_EQ(modify.GivenGrid->rowCount(), rows + 1);
}

TEST_F(ModifyTest, SaveStoresTheEditedProblemAndRefusesOneTheTutorCannotSolve) {
  modify.GivenGrid->SetCellText(3, 1, "70");
  QTest::mouseClick(modify.SaveCmd, Qt::LeftButton);
  EXPECT_EQ(state.ProblemBank[17].Given.Trimmed(), "mean 50 sd 10 score 70");
  EXPECT_TRUE(dialogs.shown.empty());

  // A row without its value is named by its row, wherever it stands: an empty value in the
  // middle used to shift the pairs after it and blame the wrong topic.
  const struct {
    const char* goal;
    int row;
    const char* value;
    const char* reason;
  } cases[] = {
      {"", 3, "70", "\nThe problem has no goal."},
      {"median", 3, "70", "\nThe goal \"median\" is not a topic the tutor knows."},
      {"percent-above", 3, "", "\nRow 3 of the given information needs both a topic and its value."},
      {"percent-above", 2, "", "\nRow 2 of the given information needs both a topic and its value."},
      {"percent-above", 3, "seventy", "\nThe value \"seventy\" of \"score\" is not a number."},
      // The form is right, but the tutor would divide by an sd of 0.
      {"percent-above", 2, "0", " the tutor cannot solve it.\nThe given sd is 0; it must be above 0."},
  };
  for (const auto& c : cases) {
    modify.ShowProblem(17);
    modify.GoalText->setText(c.goal);
    modify.GivenGrid->SetCellText(c.row, 1, c.value);
    modify.ItemSaveP->trigger();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().Title, "Problem Bank");
    EXPECT_EQ(dialogs.shown.back().Text, std::string("The problem is not saved:") + c.reason);
    EXPECT_EQ(state.ProblemBank[17].Given.Trimmed(), "mean 50 sd 10 score 70");
    EXPECT_EQ(state.ProblemBank[17].Goal.Trimmed(), "percent-above");
  }
}

TEST_F(ModifyTest, AddInsertAndDeleteChangeTheBankInUse) {
  TypeProblem("Added?", "115");
  modify.ItemAddP->trigger();
  EXPECT_EQ(state.ProblemCount, 39);
  EXPECT_EQ(modify.ShownProblem(), 39);
  EXPECT_EQ(state.ProblemBank[39].Query, "Added?");

  modify.ShowProblem(2);
  TypeProblem("Inserted?", "85");
  modify.ItemInsert->trigger();
  EXPECT_EQ(state.ProblemCount, 40);
  EXPECT_EQ(state.ProblemBank[2].Query, "Inserted?");
  EXPECT_EQ(state.ProblemBank[3].ProbType.Trimmed(), "M2");

  dialogs.answers = {DialogAnswer::No, DialogAnswer::Yes};
  modify.ItemDelete->trigger();
  EXPECT_EQ(state.ProblemCount, 40);
  modify.ItemDelete->trigger();
  EXPECT_EQ(state.ProblemCount, 39);
  EXPECT_EQ(state.ProblemBank[2].ProbType.Trimmed(), "M2");
  EXPECT_EQ(dialogs.shown.back().Text, "Delete problem 2 from the bank?");
  EXPECT_EQ(modify.TypeLbl->text(), "M2");
}

TEST_F(ModifyTest, TheBankKeepsBetweenOneAndFiftyProblems) {
  ReplaceProblemBank(state, {state.ProblemBank[17]});
  modify.ShowProblem(1);
  modify.ItemDelete->trigger();
  EXPECT_EQ(dialogs.shown.back().Text, "The bank keeps at least one problem.");
  EXPECT_EQ(state.ProblemCount, 1);
  while (state.ProblemCount < ProblemBankSize) modify.ItemAddP->trigger();
  modify.ItemInsert->trigger();
  EXPECT_EQ(dialogs.shown.back().Text, "The bank is full: it holds 50 problems.");
  EXPECT_EQ(state.ProblemCount, ProblemBankSize);
}

TEST_F(ModifyTest, ABankSavedAndLoadedIsRemembered) {
  modify.GivenGrid->SetCellText(3, 1, "65");
  modify.SaveProblem();
  const QString path = QString::fromStdString((folder.Folder() / "mine.dat").string());
  ASSERT_TRUE(modify.SaveBankTo(path));
  EXPECT_EQ(RememberedProblemFile(), path);

  InitProblemBank(state);
  RememberProblemFile({});
  ASSERT_TRUE(modify.LoadBankFrom(path));
  EXPECT_EQ(state.ProblemBank[17].Given.Trimmed(), "mean 50 sd 10 score 65");
  EXPECT_EQ(modify.GivenGrid->CellText(3, 1), "65");
  EXPECT_EQ(RememberedProblemFile(), path);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ModifyTest, ABrokenFileIsReportedWithItsLineAndChangesNothing) {
  const QString path = QString::fromStdString((folder.Folder() / "broken.dat").string());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Lumetra problems, version 1\ntype P1\nsituation\nquery Q\ndata\ngiven mean 5 sd\ngoal sd\nend\n");
  file.close();
  EXPECT_FALSE(modify.LoadBankFrom(path));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].Title, "Problem File");
  EXPECT_EQ(dialogs.shown[0].Text, "The problem file \"" + path.toStdString() +
                                       "\", line 6:\nThe given \"sd\" has no value.");
  EXPECT_EQ(state.ProblemCount, 38);
  EXPECT_EQ(RememberedProblemFile(), "");
  EXPECT_FALSE(modify.SaveBankTo(path + "/inside.dat"));
  EXPECT_EQ(dialogs.shown.back().Text.substr(0, 18), "The problem file \"");
}

// File > Save offers the record file in the "*.dat" list: choosing it is refused before any
// question, saying what the file is, and the records stay as they were.
TEST_F(ModifyTest, SaveRefusesTheRecordFileInUse) {
  const std::string records(2 * UserRecordSize, 'r');
  QFile file(UserRecordFile);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(records.data(), static_cast<qint64>(records.size()));
  file.close();
  modify.show();
  testing::Student teacher({{"SaveFile", "OKCmd", [](QWidget& dialog) {
                               dialog.findChild<QLineEdit*>("FileNametext")->setText(UserRecordFile);
                             }}});
  modify.ItemSave->trigger();
  EXPECT_EQ(teacher.Seen(), QStringList{"SaveFile"});
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_FALSE(dialogs.shown[0].Question);
  EXPECT_NE(dialogs.shown[0].Text.find("This is the user record file in use"), std::string::npos);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), records);
  EXPECT_EQ(RememberedProblemFile(), "");
}

}  // namespace
}  // namespace lumetra
