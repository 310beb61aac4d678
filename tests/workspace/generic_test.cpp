#include "workspace/generic.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTest>

#include "app/window_hub.h"
#include "core/text.h"
#include "core/tutor_state.h"
#include "tests/support/drop_events.h"
#include "tests/support/fake_ports.h"
#include "tests/support/named_controls.h"
#include "tests/support/template_run.h"
#include "tutor/evaluation.h"
#include "widgets/controls/accessible_text.h"
#include "widgets/controls/drag_label.h"
#include "widgets/controls/mnemonics.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

using testing::Drop;

class GenericTest : public testing::TemplateRun {};

// The subgoals the student agreed to add go into the empty subgoal rows, once each.
TEST_F(GenericTest, AcceptedSubgoalsFillTheEmptySubgoalRows) {
  Open();
  generic->DropOnSubgoal(0, "mean");
  generic->DropOnSubgoal(2, "sum-squares");
  Type("SubgoalText_0", "77.07");
  generic->AddSubgoalTopics({"total-squares", "mean", "variance"});
  QStringList captions;
  for (int row = 0; row < 5; ++row) captions << Caption(QString("SubgoalLbl_%1").arg(row))->text().trimmed();
  EXPECT_EQ(captions, (QStringList{"mean", "total-squares", "sum-squares", "variance", ""}));
  EXPECT_EQ(Box("SubgoalText_0")->text(), "77.07");
  EXPECT_EQ(Box("SubgoalText_1")->text(), "");
}

TEST_F(GenericTest, OpensInTheFrameWithItsMenus) {
  Open();
  EXPECT_EQ(generic->windowTitle(), "Generic Template for Problem Solving");
  EXPECT_NE(frame.findChild<QWidget*>("Situate"), nullptr);
  QStringList titles;
  for (QAction* menu : frame.menuBar()->actions()) titles << WithoutMnemonic(menu->text());
  EXPECT_EQ(titles,
            (QStringList{"Program", "Problem", "Edit", "Tutor", "Tools", "System", "Help"}));
}

TEST_F(GenericTest, MenusHoldEveryItemAndSeparatorInOrder) {
  Open();
  // Name and caption of each entry; "-" is a separator.
  const std::vector<std::pair<QString, QStringList>> expected = {
      {"ProgramMenu",
       {"ItemSituation Situation", "ItemProgress My Progress", "ItemTextSize Text Size",
        "ItemLanguage Language", "SituationDash -", "ExitItem Exit"}},
      {"ProblemMenu",
       {"MenSmartNext Smart Next", "SmartNextDash -", "NextProbItem Next Problem",
        "PreviousProbItem Previous Problem", "VariantDash -", "ItemVariant Practice a Variant"}},
      {"EditMenu",
       {"ItemCopy Copy", "ItemPaste Paste", "PasteDash -", "ItemSolution Solution",
        "SolutionDash -", "CleanWorkItem Clean All Cells"}},
      {"TutorMenu",
       {"ItemInstructionAction Instruction", "ItemComputeAction Computation",
        "ItemProbingAction Probing Exercises"}},
      {"ItemInstruction",
       {"NDItem Normal Distribution", "MeanItem Mean", "SDItem Standard Deviation",
        "ZSItem Z-Score", "SSItem Standard Score", "ItemPercentile Percentile"}},
      {"ItemCompute",
       {"ItemCM_Score Mean from Scores", "ItemCM_Freq Mean from Frequency",
        "ItemCM_Range Mean from Range", "ItemCD_Value SD from Value", "ItemCD_Range SD from Range",
        "ItemCZ_Value Z-score from Value", "ItemCS_ZtoS Z-score to T-score",
        "ItemCP_ZtoA Z-score to Percentile", "ItemCP_AtoZ Percentile to Z-score",
        "ItemCP_Compare Compare Percentiles"}},
      {"ItemProbing",
       {"ItemProbe_1 Mean", "ItemProbe_2 Standard Deviation", "ItemProbe_3 Z-Score",
        "ItemProbe_4 Percent Below", "ItemProbe_5 Score from Percent", "ItemProbe_6 Percent Between"}},
      {"ToolsMenu", {"Spread1Item Spreadsheet", "ZTableItem Z Table", "CalculatorItem Calculator"}},
      {"MenuSystem",
       {"ItemPractice Users' Report", "ItemSystem System Show", "ItemBank Bank Modification",
        "ItemClass Class View", "ItemWorksheets Worksheets..."}},
      {"HelpMenu",
       {"ItemUseTemplate How to Use Generic Template",
        "ItemUseSpread How to Use Working Spreadsheet", "ItemUseZTable How to Use On-line Z-table",
        "TermItem On-line Label Dictionary", "AboutDash -", "AboutItem About"}},
  };
  for (const auto& [menuName, items] : expected) {
    QStringList shown;
    for (QAction* action : Control<QMenu>(menuName)->actions()) {
      shown << action->objectName() + " " + (action->isSeparator() ? "-" : WithoutMnemonic(action->text()));
    }
    EXPECT_EQ(shown, items) << menuName.toStdString();
  }
}

TEST_F(GenericTest, ControlsWithoutTextHaveAccessibleNames) {
  Open();
  EXPECT_EQ(testing::UnnamedControls(*generic).join(" ").toStdString(), "");
  const QWidget* situate = frame.findChild<QWidget*>("Situate");
  EXPECT_EQ(testing::UnnamedControls(*situate).join(" ").toStdString(), "");
}

TEST_F(GenericTest, PaletteHoldsTheEighteenTopics) {
  Open();
  // Three columns of six, from the top down.
  const std::vector<std::pair<QString, QString>> palette = {
      {"Label9", "mean"},        {"ZScoreLbl", "sd"},           {"Score1Lbl", "score"},
      {"Mean2Lbl", "mean2"},     {"SD2Lbl", " sd2"},            {"Score2Lbl", "score2"},
      {"Label12_0", "z-score"},  {"Label5_0", "number"},        {"TScoreLbl", "t-score"},
      {"TotalScoresLbl", "total-scores"}, {"TotalSqauresLbl", "sum-squares"},
      {"Label12_1", "total-squares"},     {"VarianceLbl", "variance"},
      {"Label1", "percent-below"},        {"Label3", "percent-above"},
      {"EmptyLbl", "percent-between"},    {"AreaLbl", "z-score2"},
      {"Label6", "percent-below2"},
  };

  QWidget* frame4 = Control<QWidget>("Frame4");
  for (const auto& [name, caption] : palette) {
    auto* label = frame4->findChild<DragLabel*>(name);
    ASSERT_NE(label, nullptr) << name.toStdString();
    EXPECT_EQ(label->text(), caption);
  }
  EXPECT_EQ(frame4->findChildren<DragLabel*>().size(), 18);
}

// Guide and Done do the same: the tutor gets the goal and answer read from the window.
TEST_F(GenericTest, GuideAndDoneHandTheGoalToTheTutor) {
  Open();
  for (const char* button : {"CueCmd", "DoneCmd"}) {
    response.shown.clear();
    Trigger("CleanWorkItem");
    Drop(Caption("FQLbl"), Caption("EmptyLbl")->text());
    Type("AnswerText", "0.5");
    Click(button);
    EXPECT_EQ(state.Workspace[0].Topic.Trimmed(), "percent-between") << button;
    EXPECT_EQ(state.Workspace[0].Value, 0.5f) << button;
    EXPECT_EQ(response.shown.size(), 1u) << button;
  }
}

TEST_F(GenericTest, EmptyWorkspaceOnProblemOneMissesAGiven) {
  Open();
  GoToProblem(1);
  Click("DoneCmd");
  ASSERT_EQ(response.shown.size(), 1u);
  EXPECT_EQ(response.Last().Headline, "Given information is missing");
  EXPECT_FALSE(response.Last().MoreVisible);
}

// The student drags every topic of the tutor's solution into place and types its value.
TEST_F(GenericTest, SolvingProblemSeventeenOffersTheNextProblem) {
  Open();
  GoToProblem(17);
  const WorkspaceBoxes solution = ShowSolution(state);
  auto enter = [this](const QString& caption, const QString& box, const std::string& topic,
                      const std::string& value) {
    if (topic.empty()) return;
    Drop(Caption(caption), QString::fromStdString(topic));
    Type(box, QString::fromStdString(value));
  };
  for (int i = 0; i < 9; ++i) {
    const QString row = QString::number(i);
    enter("GivenLbl_" + row, "GivenText_" + row, solution.GivenLbl[i], solution.GivenText[i]);
    enter("SubgoalLbl_" + row, "SubgoalText_" + row, solution.SubgoalLbl[i],
          solution.SubgoalText[i]);
  }
  ASSERT_FALSE(solution.SubgoalLbl[0].empty());  // the problem needs steps of its own
  enter("FQLbl", "AnswerText", solution.FQLbl, solution.AnswerText);
  dialogs.answers = {DialogAnswer::Yes};

  Click("DoneCmd");

  EXPECT_TRUE(response.shown.empty());
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.front().Text, "Congratulation! Do you want to try another problem?");
  EXPECT_EQ(dialogs.shown.front().Title, "More");
  EXPECT_NE(state.CurProblem, 17);
  auto* itemNo = frame.findChild<QLabel*>("ItemNoLbl");
  ASSERT_NE(itemNo, nullptr);
  EXPECT_EQ(itemNo->text().trimmed(), QString::number(state.CurProblem));
  EXPECT_TRUE(Caption("FQLbl")->text().isEmpty());
  EXPECT_TRUE(Box("GivenText_0")->text().isEmpty());
}

// A variant reads as one in the situation window and is graded like any problem; a problem whose
// texts name no numbers, or whose every draw is extreme, has the item greyed, with a tip saying
// why.
TEST_F(GenericTest, PractisingAVariantOfTheCurrentProblem) {
  state.VariantRandom.seed(5);
  Open();
  GoToProblem(17);
  auto* problemMenu = Control<QMenu>("ProblemMenu");
  QAction* variant = Control<QAction>("ItemVariant");
  emit problemMenu->aboutToShow();
  EXPECT_TRUE(variant->isEnabled());
  variant->trigger();
  ASSERT_EQ(state.CurProblem, VariantSlot);
  auto* itemNo = frame.findChild<QLabel*>("ItemNoLbl");
  ASSERT_NE(itemNo, nullptr);
  EXPECT_EQ(itemNo->text(), "Variant of problem 17");
  auto* question = frame.findChild<QLabel*>("QuestionLbl");
  ASSERT_NE(question, nullptr);
  EXPECT_FALSE(question->text().contains('{')) << question->text().toStdString();
  EXPECT_GE(itemNo->width(), itemNo->fontMetrics().horizontalAdvance(itemNo->text()));

  state.ProblemBank[18].Situation = "The scores have a mean of 50 and a standard deviation of 10.";
  state.ProblemBank[18].Query = "What share scored above 60?";
  Trigger("NextProbItem");
  ASSERT_EQ(state.CurProblem, 18);
  emit problemMenu->aboutToShow();
  EXPECT_FALSE(variant->isEnabled());
  EXPECT_TRUE(variant->toolTip().contains("markers")) << variant->toolTip().toStdString();

  // Marked, but every draw is extreme: only the mean moves, and 83 stays far above it.
  state.ProblemBank[19] = state.ProblemBank[17];
  state.ProblemBank[19].Situation = "The scores have a mean of {mean} and a standard deviation of 10.";
  state.ProblemBank[19].Query = "What proportion scored above 83?";
  state.ProblemBank[19].Given = "mean 50 sd 10 score 83";
  Trigger("NextProbItem");
  ASSERT_EQ(state.CurProblem, 19);
  emit problemMenu->aboutToShow();
  EXPECT_FALSE(variant->isEnabled());
  EXPECT_TRUE(variant->toolTip().contains("extreme case")) << variant->toolTip().toStdString();
}

TEST_F(GenericTest, TeacherItemsFollowTheMode) {
  for (int mode : {StudentMode, TeacherMode}) {
    TutorState fresh;
    state = fresh;
    Open(mode);
    for (const char* item : {"ItemSolution", "ItemPractice", "ItemBank", "ItemClass", "ItemWorksheets"}) {
      EXPECT_EQ(Control<QAction>(item)->isEnabled(), mode == TeacherMode) << item;
    }
    EXPECT_TRUE(Control<QAction>("ItemSystem")->isEnabled());
    windows.reset();
  }
}

// Without a chosen mode the items are enabled, and running them checks the mode again.
TEST_F(GenericTest, TeacherItemsRefuseWhenTheyRun) {
  Open(0);
  Trigger("ItemSolution");
  EXPECT_TRUE(Caption("FQLbl")->text().isEmpty());
  EXPECT_TRUE(dialogs.shown.empty());
  for (const char* item : {"ItemPractice", "ItemBank", "ItemClass", "ItemWorksheets"}) {
    dialogs.shown.clear();
    Trigger(item);
    ASSERT_EQ(dialogs.shown.size(), 1u) << item;
    EXPECT_EQ(dialogs.shown[0].Text, "Sorry, you are in STUDENT mode. Permission Denied.");
    EXPECT_EQ(dialogs.shown[0].Icon, DialogIcon::Stop);
    EXPECT_FALSE(dialogs.shown[0].Question);
  }
}

// A teacher's Solution fills the rows; double-clicks empty a caption and a box.
TEST_F(GenericTest, SolutionThenDoubleClickEmptiesTheGoal) {
  Open(TeacherMode);
  GoToProblem(1);
  Trigger("ItemSolution");
  const WorkspaceBoxes solution = ShowSolution(state);
  EXPECT_EQ(generic->Boxes().FQLbl, solution.FQLbl);
  EXPECT_EQ(generic->Boxes().GivenText, solution.GivenText);
  ASSERT_FALSE(Box("AnswerText")->text().isEmpty());

  QTest::mouseDClick(Box("AnswerText"), Qt::LeftButton);
  EXPECT_TRUE(Box("AnswerText")->text().isEmpty());
  QTest::mouseDClick(Caption("FQLbl"), Qt::LeftButton);
  EXPECT_TRUE(Caption("FQLbl")->text().isEmpty());
  Click("CueCmd");
  ASSERT_EQ(response.shown.size(), 1u);
  EXPECT_EQ(response.Last().Headline, "The Goal is missing");

  Trigger("CleanWorkItem");
  EXPECT_EQ(generic->Boxes().GivenText, ClearWorkspace().GivenText);
}

// Every problem in use: the teacher's Solution, then Done, is all right, whatever its values.
TEST_F(GenericTest, EveryProblemsOwnSolutionIsRightOnDone) {
  Open(TeacherMode);
  for (int n = 1; n <= state.ProblemCount; ++n) {
    SCOPED_TRACE("problem " + std::to_string(n));
    GoToProblem(n);
    Trigger("ItemSolution");
    response.shown.clear();
    dialogs.shown.clear();
    dialogs.answers = {DialogAnswer::Cancel};
    Click("DoneCmd");
    EXPECT_TRUE(response.shown.empty()) << (response.shown.empty() ? "" : response.Last().Headline);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown.front().Text, "Congratulation! Do you want to try another problem?");
  }
}

// The student's own values over the tutor's solution, as typed in the real boxes, then Done.
// Practice a Variant with seed 1 on problem 25 draws "top 7 %", mean 57, sd 12: .93 lies between
// the table's 1.47 (.9292) and 1.48 (.9306), and 57 + 12 * 1.48 = 74.76. Problem 28's mean 66.42
// and sd 2.41, right to two decimals, give 66.42 + 1.28 * 2.41 = 69.5048.
TEST_F(GenericTest, ACarefulStudentsOwnStepsAreRightOnDone) {
  const struct {
    int problem;
    bool variant;
    std::vector<std::pair<QString, QString>> typed;  // topic, value
  } cases[] = {
      {25, true, {{"z-score", "1.48"}, {"score", "74.76"}}},
      {28, false, {{"mean", "66.42"}, {"sd", "2.41"}, {"score", "69.5048"}}},
  };
  state.VariantRandom.seed(1);
  Open(TeacherMode);
  for (const auto& c : cases) {
    SCOPED_TRACE("problem " + std::to_string(c.problem));
    GoToProblem(c.problem);
    if (c.variant) {
      Trigger("ItemVariant");
      ASSERT_EQ(state.ProblemBank[VariantSlot].Given.Trimmed(), "mean 57 sd 12 percent-above .07");
    }
    Trigger("ItemSolution");
    for (const auto& [topic, value] : c.typed) {
      QString box = Caption("FQLbl")->text() == topic ? "AnswerText" : "";
      for (int i = 0; i < 9 && box.isEmpty(); ++i) {
        if (Caption("SubgoalLbl_" + QString::number(i))->text() == topic) {
          box = "SubgoalText_" + QString::number(i);
        }
      }
      ASSERT_FALSE(box.isEmpty()) << topic.toStdString();
      Box(box)->clear();
      Type(box, value);
    }
    response.shown.clear();
    dialogs.shown.clear();
    dialogs.answers = {DialogAnswer::Cancel};
    Click("DoneCmd");
    EXPECT_TRUE(response.shown.empty()) << (response.shown.empty() ? "" : response.Last().Headline);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown.front().Text, "Congratulation! Do you want to try another problem?");
  }
}

// Problem 24's solution holds values longer than their boxes: each box shows the start of its
// value (a negative z-score shows its minus sign), written with seven digits at most.
TEST_F(GenericTest, FilledBoxesShowTheStartOfTheirValue) {
  Open(TeacherMode);
  GoToProblem(24);
  Trigger("ItemSolution");
  generic->show();
  QStringList values;
  for (QLineEdit* box : generic->findChildren<QLineEdit*>()) {
    if (box->text().isEmpty()) continue;
    values << box->text();
    EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString();
  }
  EXPECT_TRUE(values.contains(" 77.06667")) << values.join("|").toStdString();
  EXPECT_TRUE(values.contains("-.9028169")) << values.join("|").toStdString();

  QGuiApplication::clipboard()->setText("-123456789.123456789");
  Click("AnswerText");
  Trigger("ItemPaste");
  EXPECT_EQ(Box("AnswerText")->cursorPosition(), 0);
}

TEST_F(GenericTest, CopyFromTheThirdSubgoalPasteIntoTheAnswer) {
  Open();
  QGuiApplication::clipboard()->setText("untouched");
  Trigger("ItemCopy");  // no box clicked yet: nothing happens
  Trigger("ItemPaste");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "untouched");
  EXPECT_TRUE(Box("AnswerText")->text().isEmpty());

  generic->DropOnSubgoal(2, "mean");
  Type("SubgoalText_2", "12.5");
  EXPECT_EQ(state.Workspace[12].Topic.Trimmed(), "mean");  // the click read the window
  Trigger("ItemCopy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "12.5");
  Click("AnswerText");
  Trigger("ItemPaste");
  EXPECT_EQ(Box("AnswerText")->text(), "12.5");
  EXPECT_EQ(Box("SubgoalText_2")->text(), "12.5");
}

// Tab follows the layout: caption and value of each given row, then of each subgoal row, then
// the goal, its answer, Guide and Done.
TEST_F(GenericTest, TabFollowsTheRowsOfEachColumnInTurn) {
  Open();
  frame.show();
  frame.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  QStringList expected;
  for (const char* column : {"Given", "Subgoal"}) {
    for (int i = 0; i < 9; ++i) {
      expected << QString("%1Lbl_%2").arg(column).arg(i) << QString("%1Text_%2").arg(column).arg(i);
    }
  }
  expected << "FQLbl" << "AnswerText" << "CueCmd" << "DoneCmd";
  Caption("GivenLbl_0")->setFocus(Qt::TabFocusReason);
  QStringList walked;
  for (int i = 0; i < expected.size(); ++i) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    walked << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(walked, expected);
}

// Chooses the topic at index (palette order, column by column) from the list a key opens on the
// focused caption; a negative index leaves the list with Escape.
void ChooseFromTopicList(QWidget* caption, QKeyCombination key, int index) {
  bool listed = false;
  QTimer::singleShot(0, caption, [&] {
    auto* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr);
    // The list opens on its first topic.
    listed = list->objectName() == "TopicList" && list->count() == 18 && list->currentRow() == 0;
    if (index < 0) {
      QTest::keyClick(list, Qt::Key_Escape);
      return;
    }
    for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
  });
  QTest::keyClick(caption, key.key(), key.keyboardModifiers());
  EXPECT_TRUE(listed);
  // The closed list hands the activation back to the frame, as a window manager does.
  caption->window()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(caption->window()));
}

// Without a mouse: a focused caption takes a topic from the palette's list, which Space, Enter,
// F4 or Alt+Down open; Escape leaves it unchanged and Delete empties it. The status bar says so.
TEST_F(GenericTest, AFocusedCaptionTakesATopicFromTheKeyboard) {
  Open();
  frame.show();
  frame.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  struct Case {
    const char* Caption;
    QKeyCombination Key;
    int Index;
    const char* Expected;
  };
  const Case cases[] = {
      {"GivenLbl_0", Qt::Key_Space, 0, "mean"},
      {"GivenLbl_1", Qt::Key_Return, 4, " sd2"},
      {"SubgoalLbl_8", Qt::Key_F4, 17, "percent-below2"},
      {"FQLbl", QKeyCombination(Qt::AltModifier, Qt::Key_Down), 15, "percent-between"},
      {"FQLbl", Qt::Key_Space, -1, "percent-between"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Caption);
    QLabel* caption = Caption(test.Caption);
    caption->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(frame.statusBar()->currentMessage().contains("press Space"));
    ChooseFromTopicList(caption, test.Key, test.Index);
    EXPECT_EQ(caption->text(), test.Expected);
  }
  QTest::keyClick(Caption("FQLbl"), Qt::Key_Delete);
  EXPECT_EQ(generic->Boxes().FQLbl, "");
}

// A whole row filled from the keyboard reaches the tutor as a dragged one does.
TEST_F(GenericTest, TheTemplateCanBeFilledAndCheckedByKeyboard) {
  Open();
  frame.show();
  frame.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  // Each step goes to the widget that has the focus then, as the keyboard does.
  const auto focused = [] {
    QWidget* widget = QApplication::focusWidget();
    EXPECT_NE(widget, nullptr);
    return widget != nullptr ? widget : QApplication::activeWindow();
  };
  Caption("GivenLbl_0")->setFocus(Qt::TabFocusReason);
  ChooseFromTopicList(focused(), Qt::Key_Space, 0);
  QTest::keyClick(focused(), Qt::Key_Tab);
  QTest::keyClicks(focused(), "50");
  Caption("FQLbl")->setFocus(Qt::TabFocusReason);
  ChooseFromTopicList(focused(), Qt::Key_Space, 6);
  QTest::keyClick(focused(), Qt::Key_Tab);
  QTest::keyClicks(focused(), "1.5");
  const WorkspaceBoxes boxes = generic->Boxes();
  EXPECT_EQ(boxes.GivenLbl[0], "mean");
  EXPECT_EQ(boxes.GivenText[0], "50");
  EXPECT_EQ(boxes.FQLbl, "z-score");
  EXPECT_EQ(boxes.AnswerText, "1.5");
  QTest::keyClick(focused(), Qt::Key_Tab);
  ASSERT_EQ(focused(), Control<QPushButton>("CueCmd"));
  QTest::keyClick(focused(), Qt::Key_Space);
  EXPECT_EQ(response.shown.size(), 1u);
}

// A screen reader reads a row by its place and topic, and its value box as that row's value,
// whichever way the topic came or went.
TEST_F(GenericTest, RowsAreReadByTheirPlaceAndTopic) {
  Open();
  generic->DropOnGiven(0, "mean");
  generic->DropOnSubgoal(1, "z-score");
  generic->DropOnGoal("percent-above");
  Drop(Caption("GivenLbl_2"), " sd2");
  QTest::mouseDClick(Caption("SubgoalLbl_1"), Qt::LeftButton);
  const std::pair<const char*, const char*> read[] = {
      {"GivenLbl_0", "Given 1: mean"},           {"GivenText_0", "Given 1: mean, value"},
      {"GivenLbl_2", "Given 3: sd2"},            {"SubgoalLbl_1", "Subgoal 2: empty"},
      {"SubgoalText_1", "Subgoal 2: empty, value"}, {"FQLbl", "Final goal: percent-above"},
      {"AnswerText", "Final goal: percent-above, answer"}, {"SubgoalLbl_8", "Subgoal 9: empty"},
  };
  for (const auto& [control, words] : read) {
    EXPECT_EQ(AccessibleNameOf(Control<QWidget>(control)), words) << control;
  }
}

// Type-ahead in the topic list: a letter goes to the first topic that starts with it, the first
// topic highlighted at the opening included ("m" is mean, not mean2), and Enter takes it.
TEST_F(GenericTest, TheTopicListTakesTypeAhead) {
  Open();
  frame.show();
  frame.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  struct Case {
    const char* Typed;
    const char* Expected;
  };
  for (const Case& test : {Case{"s", "sd"}, Case{"sc", "score"}, Case{"p", "percent-below"}, Case{"t", "t-score"},
                          Case{"m", "mean"}, Case{"mean", "mean"}, Case{"mean2", "mean2"}, Case{"x", "mean"}}) {
    SCOPED_TRACE(test.Typed);
    QLabel* caption = Caption("GivenLbl_4");
    caption->setFocus(Qt::TabFocusReason);
    QTimer::singleShot(0, caption, [&] {
      QWidget* list = QApplication::focusWidget();
      ASSERT_NE(list, nullptr);
      ASSERT_EQ(list->objectName(), "TopicList");
      // In the accessibility tree: named, with its topics as children, inside the frame's window.
      QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
      EXPECT_EQ(read->text(QAccessible::Name), "Topics of the palette");
      EXPECT_EQ(read->childCount(), 18);
      QAccessibleInterface* up = read;
      while (up != nullptr && up->object() != &frame) up = up->parent();
      EXPECT_NE(up, nullptr);
      for (const char* key = test.Typed; *key != '\0'; ++key) QTest::keyClick(list, *key);
      QTest::keyClick(list, Qt::Key_Return);
    });
    QTest::keyClick(caption, Qt::Key_Space);
    EXPECT_EQ(caption->text().trimmed(), test.Expected);
    caption->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(caption->window()));
  }
}

// An Enter pressed right after Space reaches the list that Space opened, through the window as the
// keyboard sends it, and takes the highlighted first topic; the list does not stay open.
TEST_F(GenericTest, AQuickEnterAfterSpaceChoosesTheFirstTopic) {
  Open();
  frame.show();
  frame.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  QLabel* caption = Caption("SubgoalLbl_3");
  caption->setFocus(Qt::TabFocusReason);
  bool stillOpen = false;
  QTimer::singleShot(0, caption, [&] { QTest::keyClick(frame.windowHandle(), Qt::Key_Return); });
  QTimer::singleShot(200, caption, [&] {
    auto* list = frame.findChild<QWidget*>("TopicList");
    if (list != nullptr && list->isVisible()) {
      stillOpen = true;
      list->hide();
    }
  });
  QTest::keyClick(frame.windowHandle(), Qt::Key_Space);
  EXPECT_FALSE(stillOpen);
  EXPECT_EQ(caption->text(), "mean");
  EXPECT_EQ(frame.findChild<QWidget*>("TopicList"), nullptr);
}

// Enter on a focused Guide or Done checks the work, as a click does.
TEST_F(GenericTest, EnterOnAFocusedGuideOrDoneChecksTheWork) {
  Open();
  frame.show();
  frame.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  for (const char* button : {"CueCmd", "DoneCmd"}) {
    Control<QPushButton>(button)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(frame.windowHandle(), Qt::Key_Return);
  }
  EXPECT_EQ(response.shown.size(), 2u);
}

TEST_F(GenericTest, DropsOnRowsAndOutOfRangeRows) {
  Open();
  Drop(Caption("GivenLbl_8"), "number");
  Drop(Caption("SubgoalLbl_0"), " sd2");
  generic->DropOnGiven(9, "mean");
  generic->DropOnSubgoal(-1, "mean");
  const WorkspaceBoxes boxes = generic->Boxes();
  EXPECT_EQ(boxes.GivenLbl[8], "number");
  EXPECT_EQ(boxes.SubgoalLbl[0], " sd2");
  EXPECT_EQ(boxes.GivenLbl[0], "");
}

// Through the window a caption lands only on a row caption; dropped on a value box or the
// palette it changes nothing.
TEST_F(GenericTest, RealDropsLandOnlyOnRowCaptions) {
  Open();
  frame.show();
  testing::DropThroughWindow(Caption("SubgoalLbl_4"), "z-score");
  testing::DropThroughWindow(Caption("FQLbl"), "mean");
  for (const char* box : {"GivenText_0", "SubgoalText_4", "AnswerText"}) {
    testing::DropThroughWindow(Box(box), "variance");
  }
  testing::DropThroughWindow(Caption("Label1"), "mean");
  const WorkspaceBoxes boxes = generic->Boxes();
  EXPECT_EQ(boxes.SubgoalLbl[4], "z-score");
  EXPECT_EQ(boxes.FQLbl, "mean");
  EXPECT_EQ(boxes.GivenText[0], "");
  EXPECT_EQ(boxes.SubgoalText[4], "");
  EXPECT_EQ(boxes.AnswerText, "");
  EXPECT_EQ(Caption("Label1")->text(), "percent-below");

  // Text from another program is shown as it stands, never as markup.
  testing::DropThroughWindow(Caption("GivenLbl_2"), "<b>mean</b>");
  const QLabel* caption = Caption("GivenLbl_2");
  EXPECT_EQ(caption->text(), "<b>mean</b>");
  EXPECT_GE(caption->sizeHint().width(),
            QFontMetrics(caption->font()).horizontalAdvance("<b>mean</b>"));
}

}  // namespace
}  // namespace lumetra
