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
#include <QStyle>
#include <QTest>

#include "app/window_hub.h"
#include "core/problem_file.h"
#include "core/text.h"
#include "core/tutor_state.h"
#include "teacher/problem_grid.h"
#include "teacher/systeminfo.h"
#include "tests/support/fake_ports.h"
#include "tests/support/in_language.h"
#include "tests/support/list_lines.h"
#include "tests/support/modal_student.h"
#include "tests/support/named_controls.h"
#include "tests/support/program_run.h"
#include "tests/support/temporary_folder.h"
#include "tutor/evaluation.h"
#include "tutor/guidance.h"
#include "widgets/controls/twips.h"
#include "widgets/settings/problem_bank_setting.h"
#include "widgets/settings/program_settings.h"
#include "workspace/generic.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

// The cells of a grid's rows 1 to n, row by row.
QStringList Rows(const ProblemGrid* grid, int n) {
  // Rows count from 1 and columns from 0, as CellText takes them. A blank row comes out as "|",
  // which is how the tests check that the pairs end where they should.
  QStringList rows;
  for (int row = 1; row <= n; ++row) rows << grid->CellText(row, 0) + "|" + grid->CellText(row, 1);
  return rows;
}

// The problems in use, in order.
std::vector<ProblemRec> Problems(const TutorState& state) {
  // Slot 0 of the bank is skipped: with 38 problems this copies slots 1 to 38. The result is a
  // copy, so a test can keep it and compare it with the bank after later changes.
  return {state.ProblemBank.begin() + 1, state.ProblemBank.begin() + 1 + state.ProblemCount};
}

// A teacher with the built-in bank, as the situation window leaves it.
class ModifyTest : public ::testing::Test, protected testing::HubRun {
 protected:
  // The members are built before this body runs, so the fixture's editor already exists when the
  // mode and the bank are set. A test that needs an editor opened on a state it has prepared makes
  // its own Modify.
  ModifyTest() {
    state.UserMode = TeacherMode;
    InitProblemBank(state);
  }
  // The remembered file is not part of state, so it would otherwise carry over into the next test.
  // This body runs before the members are destroyed, while the temporary folder still exists.
  ~ModifyTest() override { RememberProblemFile({}); }

  void ClickCell(ProblemGrid* grid, int row, int column) {
    // The helper's row counts from 1, but the table widget's items count from 0. The rectangle is
    // in viewport coordinates, so the click has to go to the viewport rather than to the grid
    // itself.
    const QRect cell = grid->visualItemRect(grid->item(row - 1, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  }
  void ClickTopic(const char* name) {
    // The name must match a topic exactly; with no match, at(0) has nothing to return.
    QListWidgetItem* item = modify.TopicList->findItems(name, Qt::MatchExactly).at(0);
    QTest::mouseClick(modify.TopicList->viewport(), Qt::LeftButton, {},
                      modify.TopicList->visualItemRect(item).center());
  }
  // Writes the fields of a percent problem that the tutor can solve.
  void TypeProblem(const QString& query, const QString& score) {
    // Emptying the fields first keeps rows of the problem shown before from mixing with the three
    // pairs written below.
    modify.Clean();
    modify.TypeLbl->setText("P1");
    modify.QueryText->setPlainText(query);
    modify.GoalText->setText("percent-below");
    const QStringList given{"mean", "100", "sd", "15", "score", score};
    // Two entries fill one row: i = 3, the "15", goes to row 1 + 3 / 2 = 2, column 3 % 2 = 1,
    // beside "sd".
    for (int i = 0; i < given.size(); ++i) modify.GivenGrid->SetCellText(1 + i / 2, i % 2, given[i]);
  }

  Modify modify{windows};
};

TEST_F(ModifyTest, OpensOnProblemSeventeen) {
  EXPECT_EQ(modify.windowTitle(), "Problem Bank Modification Utility");
  EXPECT_EQ(modify.NumLbl->text(), "17");
  EXPECT_EQ(modify.NumHScroll->value(), 17);
  EXPECT_EQ(modify.TypeLbl->text(), "P1");
  EXPECT_EQ(modify.GoalText->text(), "percent-above");
  // Problem 17 has three given pairs; the fourth row is the blank one left for typing.
  EXPECT_EQ(Rows(modify.GivenGrid, 4), (QStringList{"mean|50", "sd|10", "score|60", "|"}));
  EXPECT_EQ(modify.DataGrid->Tokens(), "");
  EXPECT_EQ(modify.TopicList->count(), 7);
  EXPECT_EQ(modify.TopicList->item(4)->text(), "Percentile");
  // Two thirds of the grid's width for the first column.
  EXPECT_NEAR(modify.GivenGrid->columnWidth(0), 2 * modify.GivenGrid->columnWidth(1), 2);
  EXPECT_TRUE(testing::UnnamedControls(modify).isEmpty()) << testing::UnnamedControls(modify).join(", ").toStdString();
}

TEST_F(ModifyTest, TheScrollBarStopsAtTheLastProblem) {
  // 40 lies beyond the built-in bank's 38 problems, so the bar has to clamp it.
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
  // Five pairs fill five rows, and the sixth is blank.
  EXPECT_EQ(Rows(modify.DataGrid, 6),
            (QStringList{"217|216", "215|214", "219|210", "227|259", "263|200", "|"}));
  modify.ShowProblem(4);
  EXPECT_EQ(Rows(modify.DataGrid, 1), QStringList{"45-49|1"});
  EXPECT_EQ(Rows(modify.GivenGrid, 2), (QStringList{"number|28", "|"}));
  // A problem with fewer rows leaves none of the one before.
  modify.ShowProblem(1);
  EXPECT_EQ(modify.DataGrid->Tokens(), "");
  // Tokens reads the filled cells row by row, joined by single blanks, and leaves out the empty
  // row at the end.
  EXPECT_EQ(modify.GivenGrid->Tokens(), "number 12 total-scores 960");
  modify.ItemClean->trigger();
  EXPECT_EQ(modify.NumLbl->text(), "");
  EXPECT_EQ(modify.GivenGrid->Tokens(), "");
  EXPECT_EQ(modify.SituateText->toPlainText(), "");
}

TEST_F(ModifyTest, ATypeAndAFormatMakeTheTypeCode) {
  ClickTopic("Transform");
  // A topic alone gives no code: the letter waits for a format to supply the digit.
  EXPECT_EQ(modify.TypeLbl->text(), "");
  QTest::mouseClick(modify.ModeOpt[3], Qt::LeftButton);
  // The code is the topic's letter and the option's index plus one, so ModeOpt[3] under Transform
  // gives T4 and ModeOpt[2] under Percentile gives P3.
  EXPECT_EQ(modify.TypeLbl->text(), "T4");
  ClickTopic("Percentile");
  // Choosing another topic clears the format, so the digit must be chosen again for the new
  // letter.
  EXPECT_FALSE(modify.ModeOpt[3]->isChecked());
  QTest::mouseClick(modify.ModeOpt[2], Qt::LeftButton);
  EXPECT_EQ(modify.TypeLbl->text(), "P3");
}

// The type list and the format options show the problem's type, so a format chosen next keeps
// the problem's type letter.
TEST_F(ModifyTest, TheTypeListAndTheFormatFollowTheProblemShown) {
  const struct {
    int problem;
    const char* topic;
    int mode;
    const char* withScores;
  } cases[] = {{9, "Z-score", 0, "Z2"}, {24, "Comparison", 3, "C2"}, {2, "Mean", 1, "M2"}, {19, "Percentile", 2, "P2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    modify.ShowProblem(c.problem);
    ASSERT_NE(modify.TopicList->currentItem(), nullptr);
    EXPECT_EQ(modify.TopicList->currentItem()->text(), c.topic);
    EXPECT_TRUE(modify.TopicList->currentItem()->isSelected());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(modify.ModeOpt[i]->isChecked(), i == c.mode) << i;
    // For problem 2 this option is checked already, and the click must leave M2 as it is.
    QTest::mouseClick(modify.ModeOpt[1], Qt::LeftButton);
    EXPECT_EQ(modify.TypeLbl->text(), c.withScores);
  }
  modify.ItemClean->trigger();
  EXPECT_TRUE(modify.TopicList->selectedItems().isEmpty());
  // The last pass of the loop left option 1 checked, so this shows that the menu's clean action
  // clears the format as well as the topic.
  EXPECT_FALSE(modify.ModeOpt[1]->isChecked());
}

// No name or value of the bank is cut or ends in an ellipsis: each column is as wide as its
// widest text, and a long name typed in widens its column.
TEST_F(ModifyTest, TheGridsShowEveryTextWhole) {
  modify.show();
  // Returns the first text that is too wide for its column, or an empty string if all fit, so a
  // failed check prints the text at fault.
  const auto fits = [](const ProblemGrid* grid) {
    // Qt's item delegate pads text on both sides by the focus frame margin plus one pixel. With a
    // frame margin of 2 that makes 2 * (2 + 1) = 6 pixels on top of the text's own width.
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    for (int row = 1; row <= grid->rowCount(); ++row) {
      for (int column = 0; column < 2; ++column) {
        const QString text = grid->CellText(row, column);
        if (grid->fontMetrics().horizontalAdvance(text) + margin > grid->columnWidth(column)) return text;
      }
    }
    return QString();
  };
  for (int n = 1; n <= state.ProblemCount; ++n) {
    modify.ShowProblem(n);
    EXPECT_EQ(fits(modify.GivenGrid), "") << n;
    EXPECT_EQ(fits(modify.DataGrid), "") << n;
    EXPECT_EQ(modify.GivenGrid->textElideMode(), Qt::ElideNone);
  }
  modify.ShowProblem(17);
  ClickCell(modify.GivenGrid, 1, 0);
  // The cell held "mean"; the first key after the click replaces it, and the column has to grow
  // with the longer name.
  QTest::keyClicks(modify.GivenGrid, "percent-between");
  EXPECT_EQ(fits(modify.GivenGrid), "");
  // The text must fit through wider columns, not through a font shrunk until it is hard to read.
  EXPECT_GE(modify.GivenGrid->fontInfo().pointSizeF(), 7.0);
}

TEST_F(ModifyTest, TypingIntoAGridStartsFreshAfterAClickAndAfterEnter) {
  ClickCell(modify.GivenGrid, 1, 1);
  QTest::keyClicks(modify.GivenGrid, "55");
  EXPECT_EQ(modify.GivenGrid->CellText(1, 1), "55");
  // Backspace edits what has been typed instead of starting over: "55" becomes "5", and the "2"
  // makes it "52".
  QTest::keyClick(modify.GivenGrid, Qt::Key_Backspace);
  QTest::keyClicks(modify.GivenGrid, "2");
  EXPECT_EQ(modify.GivenGrid->CellText(1, 1), "52");
  // Enter ends the entry, so the next key replaces "52" rather than making it "527".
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
  // The bank keeps the grid as one line of topic and value pairs; Trimmed drops the padding before
  // the comparison.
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
    // Showing the problem again reads it from the bank and drops the refused edit of the case
    // before. The bank now holds a score of 70, so the cases that write "70" to row 3 change
    // nothing but the goal.
    modify.ShowProblem(17);
    modify.GoalText->setText(c.goal);
    modify.GivenGrid->SetCellText(c.row, 1, c.value);
    modify.ItemSaveP->trigger();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().Title, "Problem Bank");
    // A reason about the form starts on a new line, while the one about solving continues the
    // sentence, which is why each case carries its own leading blank or line break.
    EXPECT_EQ(dialogs.shown.back().Text, std::string("The problem is not saved:") + c.reason);
    // A refused save must leave the stored problem whole, with neither the given pairs nor the
    // goal partly replaced.
    EXPECT_EQ(state.ProblemBank[17].Given.Trimmed(), "mean 50 sd 10 score 70");
    EXPECT_EQ(state.ProblemBank[17].Goal.Trimmed(), "percent-above");
  }
}

// In German the editor shows a built-in problem in German, its topics under their names and its
// numbers with a decimal comma; saved unchanged or with a German value, the bank keeps what files
// hold: the English texts, the topics' identities and the point.
TEST_F(ModifyTest, InGermanTheBankKeepsWhatFilesHold) {
  testing::InLanguage german("de");
  Modify editor(windows);
  const ProblemRec before = state.ProblemBank[17];
  EXPECT_NE(editor.SituateText->toPlainText().toStdString(), before.Situation);
  EXPECT_EQ(editor.GoalText->text(), "Anteil-über");
  EXPECT_EQ(Rows(editor.GivenGrid, 3), (QStringList{"Mittelwert|50", "SD|10", "Rohwert|60"}));
  editor.ItemSaveP->trigger();
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(state.ProblemBank[17] == before);
  editor.GivenGrid->SetCellText(3, 1, "60,5");
  editor.ItemSaveP->trigger();
  EXPECT_EQ(state.ProblemBank[17].Given.Trimmed(), "mean 50 sd 10 score 60.5");
  EXPECT_EQ(state.ProblemBank[17].Situation, before.Situation);
  EXPECT_EQ(state.ProblemBank[17].Goal.Trimmed(), "percent-above");
}

TEST_F(ModifyTest, AddInsertAndDeleteChangeTheBankInUse) {
  TypeProblem("Added?", "115");
  modify.ItemAddP->trigger();
  EXPECT_EQ(state.ProblemCount, 39);
  // The editor moves on to the problem it has just added after the last one.
  EXPECT_EQ(modify.ShownProblem(), 39);
  EXPECT_EQ(state.ProblemBank[39].Query, "Added?");

  // Insert works at the problem shown. TypeProblem empties the fields afterwards, yet the place is
  // kept and the new problem still lands at 2.
  modify.ShowProblem(2);
  TypeProblem("Inserted?", "85");
  modify.ItemInsert->trigger();
  EXPECT_EQ(state.ProblemCount, 40);
  EXPECT_EQ(state.ProblemBank[2].Query, "Inserted?");
  // The former problem 2, of type M2, has moved up one slot to make room.
  EXPECT_EQ(state.ProblemBank[3].ProbType.Trimmed(), "M2");

  // The answers are used in order: the first delete is declined and leaves 40 problems, the second
  // is confirmed and leaves 39.
  dialogs.answers = {DialogAnswer::No, DialogAnswer::Yes};
  modify.ItemDelete->trigger();
  EXPECT_EQ(state.ProblemCount, 40);
  modify.ItemDelete->trigger();
  EXPECT_EQ(state.ProblemCount, 39);
  EXPECT_EQ(state.ProblemBank[2].ProbType.Trimmed(), "M2");
  EXPECT_EQ(dialogs.shown.back().Text, "Delete problem 2 from the bank?");
  EXPECT_EQ(modify.TypeLbl->text(), "M2");
}

// Each change says what it did in the status line; Cancel then gives back the bank, the problem
// the student is on and the file remembered as the editor found them, asking nothing.
TEST_F(ModifyTest, CancelUndoesEveryChangeEachOneReported) {
  const std::vector<ProblemRec> found = Problems(state);
  state.CurProblem = 17;
  Modify editor(windows);
  editor.GivenGrid->SetCellText(3, 1, "70");
  editor.ItemSaveP->trigger();
  EXPECT_EQ(editor.StatusLbl->text(), "Saved problem 17 in the bank.");
  editor.ItemAddP->trigger();
  EXPECT_EQ(editor.StatusLbl->text(), "Added problem 39 after the last; the bank holds 39 problems.");
  editor.ShowProblem(2);
  editor.Clean();
  editor.TypeLbl->setText("P1");
  editor.QueryText->setPlainText("Inserted?");
  editor.GoalText->setText("percent-below");
  for (int i = 0; i < 6; ++i) {
    editor.GivenGrid->SetCellText(1 + i / 2, i % 2, QStringList{"mean", "100", "sd", "15", "score", "85"}[i]);
  }
  editor.ItemInsert->trigger();
  EXPECT_EQ(editor.StatusLbl->text(), "Inserted problem 2; the bank holds 40 problems.");
  EXPECT_EQ(state.CurProblem, 18);  // the student's problem moved one down
  dialogs.answers = {DialogAnswer::Yes};
  editor.ShowProblem(20);
  editor.ItemDelete->trigger();
  EXPECT_EQ(editor.StatusLbl->text(), "Deleted problem 20; the bank holds 39 problems.");
  const std::string path = (folder.Folder() / "bank.dat").string();
  ASSERT_TRUE(editor.SaveBankTo(path));
  EXPECT_EQ(editor.StatusLbl->text(), "Saved 39 problems to bank.dat");
  ASSERT_NE(Problems(state), found);

  const std::size_t asked = dialogs.shown.size();
  QTest::mouseClick(editor.CancelCmd, Qt::LeftButton);
  EXPECT_EQ(editor.result(), QDialog::Rejected);
  EXPECT_EQ(dialogs.shown.size(), asked);
  EXPECT_TRUE(Problems(state) == found);
  EXPECT_EQ(state.CurProblem, 17);
  EXPECT_EQ(RememberedProblemFile(), "");
}

// Done and closing keep the changes, first asking about those no problem file holds: Cancel
// stays in the editor, Discard gives back the bank as the file last held it, Save writes a file.
TEST_F(ModifyTest, DoneAndClosingAskBeforeChangesNotInAFileAreLost) {
  const std::vector<ProblemRec> found = Problems(state);
  modify.show();
  QTest::mouseClick(modify.DoneCmd, Qt::LeftButton);  // nothing changed: nothing asked
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(modify.isVisible());

  const auto change = [&](const char* score) {
    modify.show();
    modify.ShowProblem(17);
    modify.GivenGrid->SetCellText(3, 1, score);
    modify.SaveProblem();
  };
  change("70");
  dialogs.answers = {DialogAnswer::Cancel};
  QTest::mouseClick(modify.DoneCmd, Qt::LeftButton);
  EXPECT_TRUE(modify.isVisible());
  EXPECT_EQ(dialogs.shown.back().Text,
            "The problem bank has changes that no problem file holds yet.\n\nSave them to a file?");
  EXPECT_EQ(dialogs.shown.back().Buttons, DialogButtons::SaveDiscardCancel);
  dialogs.answers = {DialogAnswer::No};
  QTest::keyClick(&modify, Qt::Key_Escape);
  EXPECT_FALSE(modify.isVisible());
  EXPECT_TRUE(Problems(state) == found);

  const std::string saved = (folder.Folder() / "mine.dat").string();
  change("75");
  ASSERT_TRUE(modify.SaveBankTo(saved));
  change("80");
  dialogs.answers = {DialogAnswer::Yes};
  const std::string chosen = (folder.Folder() / "later.dat").string();
  testing::Student teacher({{"SaveFile", "OKCmd", [&](QWidget& window) {
                               window.findChild<QLineEdit*>("FileNametext")->setText(QString::fromStdString(chosen));
                             }}});
  modify.close();
  EXPECT_EQ(teacher.Seen(), QStringList{"SaveFile"});
  EXPECT_FALSE(modify.isVisible());
  EXPECT_EQ(state.ProblemBank[17].Given.Trimmed(), "mean 50 sd 10 score 80");
  const ProblemFileResult read = ReadProblemFile(chosen);
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.Problems[16].Given.Trimmed(), "mean 50 sd 10 score 80");
  EXPECT_EQ(RememberedProblemFile(), chosen);
}

// A change to the problem the student is on applies at once: the situation window shows it,
// the tutor's solution (Edit > Solution, System Show) is worked out from it, and Cancel brings
// the old one back the same way. So does File > Load.
TEST_F(ModifyTest, AChangeToTheCurrentProblemReachesTheTutorAtOnce) {
  windows.OpenProblemWindows();
  state.CurProblem = 16;
  NextProblem(state, windows.Ports());
  ASSERT_EQ(state.CurProblem, 17);
  auto* situation = frame.findChild<QLabel*>("SituationLbl");
  auto* generic = frame.findChild<Generic*>("Generic");
  ASSERT_NE(situation, nullptr);
  ASSERT_NE(generic, nullptr);
  const QString before = situation->text();
  const auto answerShown = [&] {
    frame.findChild<QAction*>("ItemSolution")->trigger();
    return generic->Boxes().AnswerText;
  };
  EXPECT_EQ(answerShown(), " .1587");

  Modify editor(windows);
  editor.ShowProblem(17);
  editor.SituateText->setPlainText("A new situation.");
  editor.GivenGrid->SetCellText(3, 1, "70");
  editor.SaveProblem();
  EXPECT_EQ(situation->text(), "A new situation.");
  EXPECT_EQ(answerShown(), " .0228");
  {
    SystemInfo info(windows);
    EXPECT_TRUE(testing::ListLines(info.SoluList[1]).contains(" 70"));
  }
  editor.CancelChanges();
  EXPECT_EQ(situation->text(), before);
  EXPECT_EQ(answerShown(), " .1587");

  // A file whose problem 17 tells another story.
  TutorState other;
  InitProblemBank(other);
  other.ProblemBank[17].Situation = "From the file.";
  const std::string path = (folder.Folder() / "other.dat").string();
  ASSERT_TRUE(WriteProblemFile(other, path).Ok());
  Modify loader(windows);
  ASSERT_TRUE(loader.LoadBankFrom(path));
  EXPECT_EQ(loader.StatusLbl->text(), "Loaded 38 problems from other.dat");
  EXPECT_EQ(situation->text(), "From the file.");
}

// The variant is a copy kept apart from the bank: a file loaded, or a Cancel, leaves the student on
// it, whatever number the new bank ends at.
TEST_F(ModifyTest, AStudentOnAVariantStaysOnItWhenABankIsLoaded) {
  windows.OpenProblemWindows();
  state.CurProblem = 16;
  NextProblem(state, windows.Ports());
  PracticeVariant(state, windows.Ports());
  ASSERT_EQ(state.CurProblem, VariantSlot);
  auto* itemNo = frame.findChild<QLabel*>("ItemNoLbl");
  auto* question = frame.findChild<QLabel*>("QuestionLbl");
  ASSERT_NE(itemNo, nullptr);
  ASSERT_NE(question, nullptr);
  const QString asked = question->text();

  TutorState other;
  InitProblemBank(other);
  ReplaceProblemBank(other, {other.ProblemBank[1], other.ProblemBank[9]});
  const std::string path = (folder.Folder() / "short.dat").string();
  ASSERT_TRUE(WriteProblemFile(other, path).Ok());
  Modify editor(windows);
  ASSERT_TRUE(editor.LoadBankFrom(path));
  EXPECT_EQ(state.CurProblem, VariantSlot);
  EXPECT_EQ(itemNo->text(), "Variant of problem 17");
  EXPECT_EQ(question->text(), asked);

  editor.CancelChanges();
  EXPECT_EQ(state.CurProblem, VariantSlot);
  EXPECT_EQ(itemNo->text(), "Variant of problem 17");
  EXPECT_EQ(question->text(), asked);
}

TEST_F(ModifyTest, TheBankKeepsBetweenOneAndFiftyProblems) {
  // Cuts the bank down to a single problem, one that the tutor can solve, so that the repeated
  // adding below is not refused.
  ReplaceProblemBank(state, {state.ProblemBank[17]});
  modify.ShowProblem(1);
  modify.ItemDelete->trigger();
  EXPECT_EQ(dialogs.shown.back().Text, "The bank keeps at least one problem.");
  EXPECT_EQ(state.ProblemCount, 1);
  while (state.ProblemCount < ProblemBankSize) modify.ItemAddP->trigger();
  // At 50 problems there is no room to shift the others up, so Insert is refused and the count
  // stays.
  modify.ItemInsert->trigger();
  EXPECT_EQ(dialogs.shown.back().Text, "The bank is full: it holds 50 problems.");
  EXPECT_EQ(state.ProblemCount, ProblemBankSize);
}

TEST_F(ModifyTest, ABankSavedAndLoadedIsRemembered) {
  modify.GivenGrid->SetCellText(3, 1, "65");
  modify.SaveProblem();
  const std::string path = (folder.Folder() / "mine.dat").string();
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

// While the system settings set a problem file (a school's), a teacher's Load still loads for
// this run and is remembered as the teacher's own, and a box says that the next start uses the
// school's bank.
TEST_F(ModifyTest, ALoadSaysWhenTheNextStartUsesTheSchoolsBank) {
  const std::string path = (folder.Folder() / "mine.dat").string();
  ASSERT_TRUE(WriteProblemFile(state, path).Ok());
  ASSERT_TRUE(ProgramSettings::Store("ProblemFile", "/school/bank.txt", SettingsScope::System));
  const bool loaded = modify.LoadBankFrom(path);
  ProgramSettings::Remove("ProblemFile", SettingsScope::System);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(modify.StatusLbl->text(), "Loaded 38 problems from mine.dat");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].Icon, DialogIcon::Information);
  EXPECT_EQ(dialogs.shown[0].Text, "The problem bank \"/school/bank.txt\" that " +
                                       ProgramSettings::FileName(SettingsScope::System).toStdString() +
                                       " sets wins over yours: the next start uses it again.");
  EXPECT_EQ(UsersProblemFile(), path);
}

TEST_F(ModifyTest, ABrokenFileIsReportedWithItsLineAndChangesNothing) {
  const std::string path = (folder.Folder() / "broken.dat").string();
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Lumetra problems, version 1\ntype P1\nsituation\nquery Q\ndata\ngiven mean 5 sd\ngoal sd\nend\n");
  file.close();
  EXPECT_FALSE(modify.LoadBankFrom(path));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].Title, "Problem File");
  EXPECT_EQ(dialogs.shown[0].Text, "The problem file \"" + path +
                                       "\", line 6:\nThe given \"sd\" has no value.");
  EXPECT_EQ(state.ProblemCount, 38);
  EXPECT_EQ(RememberedProblemFile(), "");
  EXPECT_FALSE(modify.SaveBankTo(path + "/inside.dat"));
  EXPECT_EQ(dialogs.shown.back().Text.substr(0, 18), "The problem file \"");
}

// File > Save offers the record file in the "*.dat" list: choosing it is refused before any
// question, saying what the file is, and the records stay as they were.
TEST_F(ModifyTest, SaveRefusesTheRecordFileInUse) {
  // Exactly two records long, so the file has the size of a real record file though its content is
  // only filler.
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
  // The refusal is a plain message, so no question about replacing the file came before it.
  EXPECT_FALSE(dialogs.shown[0].Question);
  EXPECT_NE(dialogs.shown[0].Text.find("This is the user record file in use"), std::string::npos);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Compared byte for byte, since even a refused save could have emptied the file by opening it
  // for writing.
  EXPECT_EQ(file.readAll().toStdString(), records);
  EXPECT_EQ(RememberedProblemFile(), "");
}

}  // namespace
}  // namespace lumetra
